// The footballer as the match shows him: dressed from his record, the clash rule for keepers and
// referees, the name tag's fade, size and stacking, and the hit bar's fill.
#include "BallFixture.hpp"
#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "match/graphics/ColorLists.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/PlayerVisualSettings.hpp"
#include "match/players/StandalonePlayerKit.hpp"
#include "match/players/controller/CodeBasedController.hpp"
#include "match/players/controller/PlayerGraphic.hpp"
#include "match/players/controller/PlayerWeight.hpp"
#include "match/players/controller/ShirtClash.hpp"
#include "match/scenes/CrossMarker.hpp"
#include "match/scenes/IMatchScene.hpp"

namespace MatchTests {

using Engine::Color;
using Players::PlayerUI;
using Players::PlayerController::CodeBasedController;
using Players::PlayerController::MatchShirts;
using Players::PlayerController::PlayerGraphic;
using Players::PlayerController::Shirt;
namespace ShirtClash = Players::PlayerController::ShirtClash;

namespace {

const Color Red{0.75f, 0.05f, 0.05f, 1.0f};
const Color White{0.95f, 0.95f, 0.95f, 1.0f};
const Color Black{0.01f, 0.01f, 0.01f, 1.0f};
// Navy differs from Black by at most 0.06 in a channel, so the clash rule counts the two as alike
// although they are not equal.
const Color Navy{0.01f, 0.02f, 0.07f, 1.0f};
const Color Green{0.05f, 0.5f, 0.1f, 1.0f};

// Dresses players on the real body with colour lists made for the tests. The colour at each index
// is computed from that index, so a colour found on a player shows which entry was looked up.
class PlayerVisualDress : public BallScene {
protected:
    void SetUp() override {
        BallScene::SetUp();
        UseTheMatchBody();
        auto boots = std::make_shared<Graphics::BootColors>();
        // Boot colours rise by 0.1 in red and hair colours by 0.05 in green. Boot colour 4
        // therefore reads as red 0.4, and hair colour 12 as green 0.6.
        for (size_t i = 0; i < boots->colors.size(); ++i) boots->colors[i] = Color(0.1f * float(i), 0.0f, 0.0f, 1.0f);
        Graphics::BootColors::SetCurrent(boots);
        auto hair = std::make_shared<Graphics::PlayerHairColors>();
        for (size_t i = 0; i < hair->colors.size(); ++i) hair->colors[i] = Color(0.0f, 0.05f * float(i), 0.0f, 1.0f);
        Graphics::PlayerHairColors::SetCurrent(hair);
    }
    void TearDown() override {
        // The match details and the two colour lists are static and outlive the fixture, so they
        // are cleared here, before the base takes the scene down. Otherwise the next test would
        // dress its players from them.
        MatchManager::CurrentMatchDetails.reset();
        Graphics::BootColors::SetCurrent(nullptr);
        Graphics::PlayerHairColors::SetCurrent(nullptr);
        BallScene::TearDown();
    }

    static std::shared_ptr<Engine::Material> Kit(Color first, Color second) {
        // Works on a clone, because Load hands out a material that others may hold; colouring it
        // directly would change their kit too.
        auto kit = Engine::Material::Load("footballer")->Clone();
        kit->SetColor(PlayerGraphic::FIRST_COLOR, first);
        kit->SetColor(PlayerGraphic::SECOND_COLOR, second);
        return kit;
    }

    /// A player on the real body, dressed from `entry` in `kit`.
    PlayerBase& Dress(std::shared_ptr<Morwick::Database::PlayerEntry> entry, int number,
                      std::shared_ptr<Engine::Material> kit,
                      Morwick::Data::Positions position = Morwick::Data::Positions::CM) {
        MatchPlayer record(number, std::move(entry), position);
        // The player gets no side, which is why the referee test can use the same helper for an
        // official. The vector holds pointers, so a reference returned here stays valid when more
        // players are added.
        players.push_back(std::make_unique<PlayerBase>(nullptr, record, std::move(kit)));
        return *players.back();
    }

    static PlayerGraphic& Graphic(PlayerBase& player) {
        return *player.PlayerController->BodyObject().GetComponent<PlayerGraphic>();
    }
    static Engine::Material& Worn(PlayerBase& player) { return Graphic(player).mainRenderer->GetMaterial(); }
    static PlayerUI& Tag(PlayerBase& player) { return player.PlayerController->UI(); }
};

std::shared_ptr<Morwick::Database::PlayerEntry> Record(std::string shirtName, int hair, int beard) {
    auto entry = std::make_shared<Morwick::Database::PlayerEntry>();
    entry->RecordName = std::move(shirtName);
    // The display name differs from the record name, so a test can tell which of the two the tag
    // shows.
    entry->Name = "Display " + entry->RecordName;
    entry->HairStyles = static_cast<Morwick::Data::HairStyles>(hair);
    entry->HairColor = Morwick::Data::HairColors::Red;  // 12
    entry->FacialHairStyles = static_cast<Morwick::Data::FacialHairStyles>(beard);
    entry->FacialHairColor = Morwick::Data::HairColors::Gray;  // 5
    entry->BootColor = Morwick::Data::BootColor::Cyan;         // 4
    entry->height = 180;
    entry->weight = 95;
    return entry;
}

// Gives the names of the sets that are switched on, in list order. Empty references are skipped,
// so a gap in the list does no harm. Comparing the whole result also proves that no second set is
// showing.
std::vector<std::string> ShownSets(const std::vector<Engine::Ref<Engine::GameObject>>& sets) {
    std::vector<std::string> shown;
    for (const auto& set : sets) {
        if (set && set->ActiveSelf()) shown.push_back(set->Name());
    }
    return shown;
}

}  // namespace

TEST_F(PlayerVisualDress, TheRecordDressesKitBootsHairBeardPrintAndBuild) {
    auto kit = Kit(Red, White);
    PlayerBase& player = Dress(Record("Okafor", 3, 2), 9, kit);
    PlayerGraphic& graphic = Graphic(player);
    Engine::Material& worn = Worn(player);

    // Compares addresses, not colours: he must wear his own copy, because the boots and the print
    // written to it would otherwise appear on everyone in that kit.
    EXPECT_NE(&worn, kit.get()) << "the side's shared kit is never changed";
    EXPECT_EQ(worn.GetColor(PlayerGraphic::FIRST_COLOR), Red);
    EXPECT_EQ(worn.GetColor(PlayerGraphic::BOOT_COLOR_MATERIAL_PROPERTY), Color(0.4f, 0.0f, 0.0f, 1.0f));
    ASSERT_FALSE(graphic.lodRenderers.empty());
    // The distant body must share the very same material object, not an equal copy; otherwise a
    // later change to the near one would not reach it.
    EXPECT_EQ(graphic.lodRenderers.front()->SharedMaterial().get(), graphic.mainRenderer->SharedMaterial().get())
        << "the distant body wears the same dressed kit";

    EXPECT_EQ(ShownSets(graphic.hairRenderers), std::vector<std::string>{"Hair3"});
    EXPECT_EQ(ShownSets(graphic.facialHairRenderers), std::vector<std::string>{"Beard2"});
    std::vector<Engine::Renderer*> hair;
    // Style 3 sits at index 2, because style 0 means bald and has no set of its own.
    graphic.hairRenderers[2]->GetComponentsInChildren(hair, true);
    ASSERT_FALSE(hair.empty());
    EXPECT_EQ(hair.front()->GetMaterial().GetColor(PlayerGraphic::HAIR_COLOR_MATERIAL_PROPERTY),
              Color(0.0f, 0.6f, 0.0f, 1.0f));

    EXPECT_TRUE(worn.GetTexture(PlayerGraphic::PLAYER_NUMBER_RENDER_TEXTURE));
    EXPECT_TRUE(worn.GetTexture(PlayerGraphic::PLAYER_NAME_RENDER_TEXTURE));
    EXPECT_FLOAT_EQ(graphic.playerWeight->target, 80.0f) << "180 cm gives 80 whatever he weighs";
    // Weight sets the scale of the whole body: 95 * 0.01375 gives about 1.306. Height works
    // separately, through the trunk's build checked just above.
    EXPECT_NEAR(player.PlayerController->BodyObject().GetTransform().LocalScale().x, 95 * 0.01375f, 1e-5f);

    // The tag's text is read after two frames, once its component has had time to start and fill
    // it in.
    RunFrames(2);
    EXPECT_EQ(Tag(player).nameText->GetText(), "Display Okafor") << "the tag shows the display name";
}

TEST_F(PlayerVisualDress, TheBuildWidensTheTrunkOfTallPlayersAndNarrowsShortOnes) {
    // Dresses a new player for each call, so no build carries over from an earlier height. The
    // scale is read from the chest bone, because the build works on the trunk and not on the whole
    // body.
    const auto chestOf = [&](int height) {
        auto entry = Record("Build", 1, 0);
        entry->height = height;
        PlayerBase& player = Dress(entry, 3, Kit(Red, White));
        return player.PlayerController->BodyObject().GetTransform().FindDeep("Chest")->LocalScale();
    };
    const auto& settings = *Players::PlayerVisualSettings::Current();
    EXPECT_NEAR(chestOf(180).x, 1.0f, 1e-5f);
    // 180 cm is the neutral height. Twenty centimetres more add the whole weightEffect to the
    // width, and twenty less take it away: an effect of 0.1 would give 1.1 at 200 cm and 0.9 at
    // 160 cm.
    EXPECT_NEAR(chestOf(200).x, 1.0f + settings.weightEffect, 1e-5f);
    EXPECT_NEAR(chestOf(160).z, 1.0f - settings.weightEffect, 1e-5f);
    EXPECT_NEAR(chestOf(200).y, 1.0f, 1e-5f) << "only across, never taller";
}

TEST_F(PlayerVisualDress, BaldUnnumberedPlayersKeepTheMaterialsPrints) {
    auto kit = Kit(Red, White);
    // A small texture serves as a marker: finding the same one on the player afterwards shows that
    // dressing him left the number print alone.
    const auto print = Engine::RenderTexture::Create(4, 4, false);
    kit->SetTexture(PlayerGraphic::PLAYER_NUMBER_RENDER_TEXTURE, print);
    PlayerBase& player = Dress(Record("Nobody", 0, 0), 0, kit);
    EXPECT_TRUE(ShownSets(Graphic(player).hairRenderers).empty());
    EXPECT_TRUE(ShownSets(Graphic(player).facialHairRenderers).empty());
    EXPECT_EQ(Worn(player).GetTexture(PlayerGraphic::PLAYER_NUMBER_RENDER_TEXTURE), print);
    // His record does have a name, yet with number 0 no name is printed either.
    EXPECT_FALSE(Worn(player).GetTexture(PlayerGraphic::PLAYER_NAME_RENDER_TEXTURE));
}

TEST_F(PlayerVisualDress, GlovesOnlyOnKeepersAndTheFlagOnlyOnLinesmen) {
    PlayerBase& keeper = Dress(Record("Keeper", 1, 0), 1, Kit(Green, Green), Morwick::Data::Positions::GK);
    PlayerBase& outfield = Dress(Record("Back", 1, 0), 2, Kit(Red, White));
    // Read from the loaded material, so the test follows the glove colour set there instead of
    // repeating it.
    const Color gloves =
        Engine::Material::Load("footballer")->GetColor(PlayerGraphic::GK_GLOVES_COLOR_MATERIAL_PROPERTY);
    const auto glovesOf = [](PlayerBase& p) {
        return Worn(p).GetColor(PlayerGraphic::GK_GLOVES_COLOR_MATERIAL_PROPERTY);
    };
    // Dressing changes the alpha alone: 1 for a keeper and 0 for an outfield player, with the red,
    // green and blue left as the material has them.
    EXPECT_EQ(glovesOf(keeper), Color(gloves.r, gloves.g, gloves.b, 1.0f)) << "alpha shows them, the colour stays";
    EXPECT_EQ(glovesOf(outfield).a, 0.0f);

    EXPECT_FALSE(Graphic(outfield).refereeFlag->ActiveSelf());
    outfield.PlayerController->SetAsLineReferee();
    EXPECT_TRUE(Graphic(outfield).refereeFlag->ActiveSelf());
}

TEST(PlayerVisualPrint, NumbersTurnBlackOnlyOnKitsBrighterThanSixTenths) {
    struct Case {
        Color first, second;
        bool black;
    };
    // Brightness is weighted by channel and averaged over both colours. Red counts about 0.3, so
    // red with white gives (0.3 + 1) / 2 = 0.65 and black print. The limit itself still gives
    // white, so the comparison is a strict one.
    const Case cases[] = {
        {Color(0.6f, 0.6f, 0.6f, 1), Color(0.6f, 0.6f, 0.6f, 1), false},  // exactly 0.6: white
        {Color(0.7f, 0.7f, 0.7f, 1), Color(0.5f, 0.5f, 0.52f, 1), true},  // mean just above
        {Color(1, 1, 0, 1), Color(1, 1, 1, 1), true},                     // yellow and white
        {Color(1, 0, 0, 1), Color(1, 1, 1, 1), true},                     // red and white: 0.65
        {Color(1, 0, 0, 1), Color(0, 0, 1, 1), false},                    // red and blue: 0.21
    };
    for (const Case& c : cases) {
        const Color ink = PlayerGraphic::PrintColor(c.first, c.second);
        EXPECT_EQ(ink, c.black ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1)) << c.first.r << "," << c.second.r;
    }
}

TEST(PlayerVisualClash, KeepersAndRefereesChangeOnlyWhenTheirShirtClashes) {
    // The order of this list matters, because a shirt that has to change takes the first colour
    // that fits.
    const std::vector<Color> palette = {White, Red, Green, Color(0.9f, 0.8f, 0.05f, 1.0f),
                                        Color(0.1f, 0.3f, 0.8f, 1.0f)};
    const Shirt home{Red, White}, away{Navy, Navy}, yellow{palette[3], palette[3]}, black{Black, Black};

    // Nothing clashes: nothing changes.
    const Shirt blue{palette[4], palette[4]};
    // The shirts are given in the order home, away, home keeper, away keeper, referee.
    MatchShirts calm = ShirtClash::ResolveMatch({home, away, Shirt{Green, Green}, yellow, blue}, palette);
    EXPECT_EQ(calm.homeKeeper, (Shirt{Green, Green}));
    EXPECT_EQ(calm.awayKeeper, yellow);
    EXPECT_EQ(calm.referee, blue);
    EXPECT_TRUE(ShirtClash::Clashes(black, away)) << "black and navy look alike from the stands";

    // The home keeper in the away side's red, both keepers in green, the referee in the away side's navy.
    const MatchShirts worn{home, Shirt{Navy, Navy}, Shirt{Green, Green}, Shirt{Green, Green}, Shirt{Navy, Navy}};
    const MatchShirts settled = ShirtClash::ResolveMatch(worn, palette);
    EXPECT_FALSE(ShirtClash::Clashes(settled.homeKeeper, home));
    EXPECT_FALSE(ShirtClash::Clashes(settled.homeKeeper, worn.away));
    // The home keeper is settled before the away keeper, so of two keepers in the same green the
    // home one keeps his shirt.
    EXPECT_EQ(settled.homeKeeper.first, Green) << "no clash for him: the away keeper gives way";
    // White, Red and Green come earlier in the list but are passed over: the home side wears the
    // first two and the home keeper the third. Yellow is the next one.
    EXPECT_EQ(settled.awayKeeper.first, palette[3]) << "the first colour of the list that clashes with nobody";
    EXPECT_FALSE(ShirtClash::Clashes(settled.referee, worn.away));
    // The referee is checked against the away keeper's new shirt, not the one he came in, so the
    // keepers must be settled first.
    EXPECT_FALSE(ShirtClash::Clashes(settled.referee, settled.awayKeeper));
    EXPECT_EQ(ShirtClash::ResolveMatch(worn, palette).referee, settled.referee) << "no dice: the same every time";

    // A list with nothing that fits leaves the shirt as it was.
    EXPECT_EQ(ShirtClash::Resolve(Shirt{Red, Red}, std::vector<Shirt>{Shirt{Red, Red}}, std::vector<Color>{Red}),
              (Shirt{Red, Red}));
}

// Builds a team whose kits are of one colour each, so a figure's first colour is enough to tell
// which kit it wears. Keepers are green in both kits, and eleven blank players fill the side.
std::shared_ptr<Morwick::Database::TeamEntry> TeamIn(Color home, Color away) {
    auto team = std::make_shared<Morwick::Database::TeamEntry>();
    auto kitIn = [](Color colour) {
        auto kit = std::make_shared<Morwick::Database::KitEntry>();
        kit->Color1 = kit->Color2 = colour;
        kit->GKColor1 = kit->GKColor2 = Green;
        return kit;
    };
    team->HomeKit = kitIn(home);
    team->AwayKit = kitIn(away);
    for (int i = 0; i < 11; ++i) team->Players.push_back(std::make_shared<Morwick::Database::PlayerEntry>());
    return team;
}

TEST_F(PlayerVisualDress, AFigureOutsideTheMatchWearsItsSidesKitAndFollowsTheMatchsKitChoice) {
    Engine::GameObject& figure = Engine::GameObject::Create("Figure");
    auto& body = figure.AddComponent<Engine::SkinnedMeshRenderer>();
    // Kept as a pointer, so the first check below can show that the very same material is still on
    // the model, not just an equal colour.
    const auto plain = Kit(Green, Green);
    body.SetMaterial(plain);
    auto& kit = figure.AddComponent<Players::StandalonePlayerKit>();
    kit.SetTeamType(false);
    kit.SetPlayerModel(&body);

    // The four kits have four different colours, so each expected colour below names one side and
    // one kit: the first team is red or white, the second black or navy.
    const Morwick::Shared::Responses::MatchCreateRequest request(*TeamIn(Red, White), *TeamIn(Black, Navy));
    auto event = std::make_shared<MatchDetails::Event>(request);
    MatchManager::CurrentMatchDetails = std::make_shared<MatchDetails>(event, false, false);
    RunFrames(2);
    EXPECT_EQ(body.SharedMaterial(), plain) << "no match manager: the model stays as it is";

    Engine::GameObject::Create("Match").AddComponent<MatchManager>();
    // The choice of kit changes by putting a new details object in place, not by editing the old
    // one. The figure notices within two frames, without a call to it. The last flag decides
    // whether the away side wears its away kit.
    MatchManager::CurrentMatchDetails = std::make_shared<MatchDetails>(event, false, true);
    RunFrames(2);
    EXPECT_EQ(body.SharedMaterial()->GetColor(PlayerGraphic::FIRST_COLOR), Navy) << "the away side's away kit";
    MatchManager::CurrentMatchDetails = std::make_shared<MatchDetails>(event, false, false);
    RunFrames(2);
    EXPECT_EQ(body.SharedMaterial()->GetColor(PlayerGraphic::FIRST_COLOR), Black) << "its home kit, once chosen";
    // Here no frame runs before the check: changing the side dresses the figure within the call.
    kit.SetTeamType(true);
    EXPECT_EQ(body.SharedMaterial()->GetColor(PlayerGraphic::FIRST_COLOR), Red);
}

TEST_F(PlayerVisualDress, AReferesShirtMakesWayForTheKitOfTheMatch) {
    const auto teamIn = [](Color colour) { return TeamIn(colour, colour); };
    const Morwick::Shared::Responses::MatchCreateRequest request(*teamIn(Red), *teamIn(Black));
    auto event = std::make_shared<MatchDetails::Event>(request);
    // The details must be in place before the referee is made. No frame runs between dressing him
    // and reading his shirt, so the kits of the match are looked up while he is being dressed.
    MatchManager::CurrentMatchDetails = std::make_shared<MatchDetails>(event, false, false);

    PlayerBase& referee = Dress(Record("Ref", 0, 0), 0, Kit(Black, Black));  // No side: an official.
    const Shirt worn{Worn(referee).GetColor(PlayerGraphic::FIRST_COLOR),
                     Worn(referee).GetColor(PlayerGraphic::SECOND_COLOR)};
    // He arrives in black, the away side's colour, so his shirt has to change, and the new one
    // must also stay clear of the home side and of the keepers' green.
    EXPECT_FALSE(ShirtClash::Clashes(worn, Shirt{Black, Black}));
    EXPECT_FALSE(ShirtClash::Clashes(worn, Shirt{Red, Red}));
    EXPECT_FALSE(ShirtClash::Clashes(worn, Shirt{Green, Green}));
}

// Adds a camera with a picture of known size, so tag positions and heights can be checked in
// pixels.
class PlayerVisualTags : public PlayerVisualDress {
protected:
    void SetUp() override {
        PlayerVisualDress::SetUp();
        Engine::GameObject& eye = Engine::GameObject::Create("Camera");
        camera = &eye.AddComponent<Engine::Camera>();
        // The camera draws into a 1280 by 720 texture, so the pixel sums do not depend on the
        // window the tests run in.
        camera->targetTexture = Engine::RenderTexture::Create(1280, 720, false);
        camera->fieldOfView = 30.0f;
        Look({40.0f, 6.0f, -10.0f}, {40.0f, 1.0f, 30.0f});
    }
    void Look(Vector3 from, Vector3 at) {
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().LookAt(at);
    }
    // Places the player at once, without travel. The tag's layout still needs a frame and a
    // LayoutAll call before its place can be read.
    PlayerBase& At(Vector3 position) {
        PlayerBase& player = Dress(Record("P" + std::to_string(players.size()), 1, 0), 5, Kit(Red, White));
        player.PlayerController->SetInstantPosition(position);
        return player;
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(PlayerVisualTags, TagsFadeInAndOutOnUnscaledTimeAndIgnoreAnInactiveAnimator) {
    PlayerBase& player = At({40.0f, 0.0f, 20.0f});
    RunFrames(1);
    PlayerUI& tag = Tag(player);
    EXPECT_EQ(tag.NameAlpha(), 0.0f);
    // With the scale at 0 game time stands still, so a fade that moves at all must be running on
    // unscaled time.
    Engine::Time::SetTimeScale(0.0f);  // Paused: overlays still fade.
    player.PlayerController->SetUI(true);
    // Six frames are 0.1 s, which must fall inside the fade: the alpha has left 0 but not yet
    // reached 1.
    RunFrames(6);
    const float part = tag.NameAlpha();
    EXPECT_GT(part, 0.1f);
    EXPECT_LT(part, 0.9f) << "a fade, not a cut";
    RunFrames(30);
    EXPECT_FLOAT_EQ(tag.NameAlpha(), 1.0f);
    EXPECT_EQ(tag.OffsideAlpha(), 0.0f) << "the two layers are apart";
    player.PlayerController->SetUI(false);
    RunFrames(60);
    EXPECT_FLOAT_EQ(tag.NameAlpha(), 0.0f);

    tag.animator->SetEnabled(false);
    tag.ShowOffside(true);
    tag.animator->SetEnabled(true);
    // Thirty frames are enough for a fade to get well under way, so an alpha of exactly 0 means
    // the request was lost, not that it is slow. Switching the animator back on does not replay
    // it.
    RunFrames(30);
    EXPECT_EQ(tag.OffsideAlpha(), 0.0f) << "a bool set while the animator was off is dropped";
    // The time scale is global, so it is put back before the test ends.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(PlayerVisualTags, TagsStayReadableFarAwayAndModestUpCloseAndFaceTheView) {
    // The camera stands at z = -10, so the four players are about 2 m, 18 m and 410 m in front of
    // it and 20 m behind it.
    PlayerBase& nearby = At({40.0f, 0.0f, -8.0f});
    PlayerBase& middle = At({35.0f, 0.0f, 8.0f});
    PlayerBase& far = At({40.0f, 0.0f, 400.0f});
    PlayerBase& behind = At({40.0f, 0.0f, -30.0f});
    RunFrames(1);
    PlayerUI::LayoutAll(*camera);
    EXPECT_EQ(Tag(behind).GetTransform().LossyScale(), Vector3(0.0f)) << "a tag behind the camera is shrunk away";
    const float screen = 720.0f;
    const auto& sizing = Tag(nearby).sizing;
    // Tag height follows distance between two limits, each a share of the picture's height. A
    // share of 0.05, for example, would be 36 of the 720 pixels.
    EXPECT_FLOAT_EQ(Tag(nearby).ScreenHeight(), sizing.maxScreenShare * screen);
    EXPECT_FLOAT_EQ(Tag(far).ScreenHeight(), sizing.minScreenShare * screen);
    EXPECT_GT(Tag(middle).ScreenHeight(), sizing.minScreenShare * screen);
    EXPECT_LT(Tag(middle).ScreenHeight(), sizing.maxScreenShare * screen);

    for (const Vector3 from : {Vector3(40, 6, -10), Vector3(0, 20, 30), Vector3(70, 3, 60)}) {
        // Off the middle of the picture, turning toward the camera's position and lying parallel
        // to the picture give different directions, so the check below can tell them apart. In the
        // middle both would pass.
        Look(from, middle.Position() + Vector3(3.0f, 0.0f, 0.0f));  // He stands off the middle of the picture.
        PlayerUI::LayoutAll(*camera);
        const Engine::Transform& t = Tag(middle).GetTransform();
        // A dot product of 0.9999 allows less than one degree between the tag's forward and the
        // camera's.
        EXPECT_GT(glm::dot(t.Forward(), camera->GetTransform().Forward()), 0.9999f)
            << "lies parallel to the picture seen from " << from.x;
        EXPECT_NEAR(t.Right().y, 0.0f, 1e-4f) << "no roll";
    }
}

TEST_F(PlayerVisualTags, NeighboursTagsStackInsteadOfCoveringEachOther) {
    PlayerBase& front = At({40.0f, 0.0f, 20.0f});
    // Three metres further back and 0.3 m to the side, he is almost hidden behind the first man,
    // so their tags would overlap if both stayed at their anchors.
    PlayerBase& behind = At({40.3f, 0.0f, 23.0f});
    PlayerBase& aside = At({55.0f, 0.0f, 20.0f});
    for (PlayerBase* p : {&front, &behind, &aside}) p->PlayerController->SetUI(true);
    RunFrames(40);
    PlayerUI::LayoutAll(*camera);
    const auto screenY = [&](PlayerBase& p) { return camera->WorldToScreenPoint(Tag(p).GetTransform().Position()).y; };
    // The place a tag would take with no neighbours: its set height above the player's feet,
    // projected to the screen. Comparing it with the real position shows how far the tag was
    // lifted.
    const auto anchorY = [&](PlayerBase& p) {
        return camera->WorldToScreenPoint(p.Position() + Vector3(0.0f, Tag(p).sizing.height, 0.0f)).y;
    };
    EXPECT_NEAR(screenY(front), anchorY(front), 0.5f) << "the nearest keeps his place";
    // Screen y grows upward and a tag's position is its lower edge, so adding the front tag's
    // height gives the lowest place the other may take.
    EXPECT_GE(screenY(behind), screenY(front) + Tag(front).ScreenHeight()) << "the one behind goes above it";
    EXPECT_NEAR(screenY(aside), anchorY(aside), 0.5f) << "a tag well apart stays put";
    for (PlayerBase* p : {&front, &behind, &aside}) EXPECT_FALSE(Tag(*p).IsCrowded());
}

TEST_F(PlayerVisualTags, ALineOfPlayersAwayFromTheCameraShowsOnlyTheTagsThatFit) {
    std::vector<PlayerBase*> line;
    // Eight players 1.5 m apart, from z = 12 to z = 22.5, all in line with the camera, so their
    // tags compete for the same strip of the picture.
    for (int i = 0; i < 8; ++i) line.push_back(&At({40.0f, 0.0f, 12.0f + 1.5f * float(i)}));
    for (PlayerBase* p : line) p->PlayerController->SetUI(true);
    RunFrames(40);
    PlayerUI::LayoutAll(*camera);
    struct Box {
        float x0, x1, y0, y1;
    };
    std::vector<Box> shown;
    for (PlayerBase* p : line) {
        PlayerUI& tag = Tag(*p);
        // A crowded tag found no free place within its allowed lift. It must be invisible although
        // its UI was switched on, and it takes no part in the overlap check.
        if (tag.IsCrowded()) {
            EXPECT_EQ(tag.nameGroup->alpha, 0.0f);
            continue;
        }
        const Vector3 at = camera->WorldToScreenPoint(tag.GetTransform().Position());
        // The tag's position is the middle of its lower edge, so half the width goes to each side
        // and the full height goes upward.
        const float half = tag.ScreenHeight() * tag.Aspect() * 0.5f;
        shown.push_back({at.x - half, at.x + half, at.y, at.y + tag.ScreenHeight()});
        // maxLift is counted in tag heights: with a limit of 2, a tag 20 pixels high may rise 40
        // pixels above its anchor, plus half a pixel for rounding.
        EXPECT_LE(at.y - camera->WorldToScreenPoint(p->Position() + Vector3(0.0f, tag.sizing.height, 0.0f)).y,
                  tag.sizing.maxLift * tag.ScreenHeight() + 0.5f)
            << "a shown tag stays near his player";
    }
    EXPECT_FALSE(Tag(*line.front()).IsCrowded()) << "the nearest always shows";
    EXPECT_LT(shown.size(), line.size()) << "eight tags in one line cannot all show";
    for (size_t a = 0; a < shown.size(); ++a) {
        for (size_t b = a + 1; b < shown.size(); ++b) {
            // Two boxes overlap only if they do so on both axes. The half pixel taken off
            // vertically lets stacked tags touch without counting as covered.
            const bool overlap = shown[a].x0 < shown[b].x1 && shown[b].x0 < shown[a].x1 &&
                                 shown[a].y0 < shown[b].y1 - 0.5f && shown[b].y0 < shown[a].y1 - 0.5f;
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
    }
}

TEST_F(PlayerVisualTags, TheSteeredPlayersTagRestsAboveHisPointerAndOthersMakeWay) {
    // The pointer is placed in screen pixels and the tags in the camera's pixels, so both must
    // have the same size for their positions to be compared.
    Engine::Screen::Set(1280, 720);
    // A nearer man's tag would keep its place; the steered man's goes first all the same.
    PlayerBase& nearer = At({40.0f, 0.0f, 20.0f});
    PlayerBase& steered = At({40.3f, 0.0f, 23.0f});
    for (PlayerBase* p : {&steered, &nearer}) p->PlayerController->SetUI(true);
    RunFrames(40);

    // A pointer as the human side's: a screen mark whose foot is 2 m over the steered player.
    Engine::Ui::Node canvas = Engine::Ui::Canvas("Pointer");
    // With its anchor at the lower left and its pivot at the middle of the lower edge, the arrow's
    // anchored position is its foot, measured from the corner of the screen.
    Engine::Ui::Node arrow =
        Engine::Ui::Box("Arrow").Anchor(Engine::Align::BottomLeft).Pivot({0.5f, 0.0f}).Size(28, 28);
    canvas.Add(arrow);
    Engine::RectTransform& mark = arrow.Rect();
    int placed = 0;
    // Registers a mark that tags must leave free, with a callback that LayoutAll runs first. The
    // callback moves the mark to its place for this camera and returns the body it belongs to,
    // whose tag then goes first. It captures locals by reference, so it must not run after this
    // test has ended.
    PlayerUI::KeepClear(Engine::Ref<Engine::RectTransform>(&mark), [&] {
        ++placed;
        const Vector3 foot = camera->WorldToScreenPoint(steered.Position() + Vector3(0.0f, 2.0f, 0.0f));
        const float scale = canvas.Object().GetComponent<Engine::Canvas>()->ScaleFactor();
        // The projected point is in pixels while the anchored position is in canvas units, hence
        // the division by the canvas scale: at a scale of 2, pixel 640 becomes 320.
        mark.SetAnchoredPosition(Engine::Vector2(foot.x, foot.y) / scale);
        return &steered.PlayerController->BodyObject().GetTransform();
    });
    PlayerUI::LayoutAll(*camera);
    EXPECT_EQ(placed, 1) << "the mark is placed for this frame's camera before the tags";

    const auto bottom = [&](PlayerBase& p) { return camera->WorldToScreenPoint(Tag(p).GetTransform().Position()); };
    const Engine::UiRect pointer = mark.ScreenRect();
    // Guards the checks that follow: with a pointer of no height, a tag resting above it would
    // prove nothing.
    ASSERT_GT(pointer.Height(), 10.0f);
    EXPECT_FALSE(Tag(steered).IsCrowded()) << "the steered player keeps his name";
    EXPECT_GE(bottom(steered).y, pointer.max.y - 0.5f) << "his tag rests above the pointer, not under it";
    EXPECT_LE(bottom(steered).y, pointer.max.y + Tag(steered).ScreenHeight()) << "and just above it";
    EXPECT_NEAR(bottom(steered).x, pointer.Center().x, 1.0f);
    // The other man's tag may find no free place at all, which is allowed; its position counts
    // only if it is shown.
    if (!Tag(nearer).IsCrowded())
        EXPECT_GE(bottom(nearer).y, bottom(steered).y + Tag(steered).ScreenHeight() - 0.5f) << "the other goes above";

    // The pointer gone, the nearer man's tag keeps its place and the steered one's stacks on it.
    Engine::GameObject::Destroy(&canvas.Object());
    RunFrames(1);
    PlayerUI::LayoutAll(*camera);
    const Vector3 anchor =
        camera->WorldToScreenPoint(nearer.Position() + Vector3(0.0f, Tag(nearer).sizing.height, 0.0f));
    EXPECT_NEAR(bottom(nearer).y, anchor.y, 0.5f);
    EXPECT_GE(bottom(steered).y, bottom(nearer).y + Tag(nearer).ScreenHeight() - 0.5f);
    EXPECT_EQ(placed, 1);
}

TEST_F(PlayerVisualDress, TheHitBarEasesFullOverTwoAndAHalfSecondsWhileTheBallIsHeld) {
    PlayerBase& holder = Dress(Record("Holder", 1, 0), 7, Kit(Red, White));
    // The slider is created by this call and starts hidden; holding the ball shows it.
    holder.InitializeHitSlider();
    ASSERT_TRUE(holder.HitSlider);
    EXPECT_FALSE(holder.HitSlider->ActiveSelf());

    holder.OnBallHold();
    EXPECT_TRUE(holder.HitSlider->ActiveSelf());
    EXPECT_TRUE(holder.isFilling);
    EXPECT_EQ(holder.HitSliderValue(), 0.0f);
    RunFrames(75);  // 1.25 s: half-way, where the ease passes 0.5.
    EXPECT_NEAR(holder.HitSliderValue(), 0.5f, 0.03f);
    // 95 frames make about 1.58 s, or 63 percent of the time, and the bar must have passed 0.6 by
    // then.
    RunFrames(20);
    const float later = holder.HitSliderValue();
    EXPECT_GT(later, 0.6f);

    Engine::Time::SetTimeScale(0.0f);
    // Frames still run while paused, but game time does not advance, so the bar must keep its
    // exact value.
    RunFrames(30);
    EXPECT_FLOAT_EQ(holder.HitSliderValue(), later) << "game time: a paused match holds the bar";
    Engine::Time::SetTimeScale(1.0f);
    // Together with the 95 frames before the pause this makes 155 frames, about 2.58 s, just past
    // the full time. The bar then stands at 1 and the fill ends by itself.
    RunFrames(60);
    EXPECT_FLOAT_EQ(holder.HitSliderValue(), 1.0f);
    EXPECT_FALSE(holder.isFilling);

    // He still has a full bar from the first hold, so a value under 0.1 after ten frames shows
    // that the fill began again from zero.
    holder.OnBallHold();  // A fresh hold starts from empty.
    RunFrames(10);
    EXPECT_LT(holder.HitSliderValue(), 0.1f);
    holder.OnBallRelease();
    EXPECT_FALSE(holder.HitSlider->ActiveSelf());
    EXPECT_FALSE(holder.isFilling);
    EXPECT_EQ(holder.HitSliderValue(), 0.0f);
    // Gives a fill that was still running time to write; the value must stay where the release put
    // it.
    RunFrames(30);
    EXPECT_EQ(holder.HitSliderValue(), 0.0f) << "a stopped fill writes nothing more";
}

TEST(PlayerVisualCross, TheLandingRingBeatsOncePerPeriodAndRestsBetween) {
    MatchScenes::CrossMarker marker;
    marker.pulse = 0.25f;
    marker.period = 0.7f;
    EXPECT_FLOAT_EQ(marker.PulseAt(0.0f), 1.0f);
    float top = 1.0f;
    // Samples one whole period in steps of 0.01 s. The highest value must be a visible beat but
    // not exceed 1 + pulse, which is 1.25 here.
    for (int i = 0; i <= 70; ++i) top = std::max(top, marker.PulseAt(0.01f * float(i)));
    EXPECT_GT(top, 1.1f);
    EXPECT_LE(top, 1.25f);
    // Looks just before the period ends, so the ring does not jump in size when the next beat
    // begins.
    EXPECT_NEAR(marker.PulseAt(0.7f - 1e-4f), 1.0f, 1e-3f) << "back to rest before the next beat";
    // 0.8 s is 0.1 s into the second period of 0.7 s, so both calls ask for the same point of the
    // beat.
    EXPECT_FLOAT_EQ(marker.PulseAt(0.1f), marker.PulseAt(0.8f)) << "the same beat every period";
}

}  // namespace MatchTests
