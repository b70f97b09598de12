// Avatar purchases and what they store, the name, the cash, ball selection and the preview's hops.
#include <climits>
#include "ShellFixture.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextField.hpp"
#include "shell/flow/ElidedText.hpp"
#include "shell/profile/AvatarManager.hpp"
#include "shell/profile/BallBounce.hpp"
#include "shell/profile/BallManager.hpp"
#include "shell/profile/GameplayBallEnabler.hpp"
#include "shell/profile/ProfileStore.hpp"
#include "shell/scenes/ProfileScreen.hpp"

using namespace Morwick::Shell;
using Engine::GameObject;
using Engine::Prefs;

namespace {

// A profile screen with avatars 1 (free), 2 and 3 (300), each with a button, a lock and a highlight.
struct ProfileFixture {
    // Belongs to the world's Profile object, not to this struct, so it must not be used after
    // World::Clear.
    AvatarManager* manager = nullptr;
    // Both lists follow the order of the ids from 0, so locks[2] and highlights[2] belong to
    // avatar 3.
    std::vector<GameObject*> locks, highlights;

    // The screen is built switched off, so the manager wakes only in Open, when its avatars,
    // buttons and texts are all in place. A test can still change the manager or the stored values
    // in between.
    ProfileFixture() {
        GameObject& screen = GameObject::Create("Profile", nullptr, false);
        manager = &screen.AddComponent<AvatarManager>();
        // Indexed by id - 1: avatar 2 costs 100 and avatar 3 costs 300.
        const int prices[] = {0, 100, 300};
        for (int id = 1; id <= 3; ++id) {
            AvatarManager::Avatar avatar;
            avatar.id = id;
            avatar.price = prices[id - 1];
            avatar.avatarButton = &Engine::Ui::Button("Avatar").Get<Engine::Button>();
            locks.push_back(&GameObject::Create("Lock"));
            highlights.push_back(&GameObject::Create("Highlight"));
            avatar.lockedOverlay = locks.back();
            avatar.hoverIndicator = highlights.back();
            manager->avatars.push_back(avatar);
        }
        manager->buyButton = &GameObject::Create("Buy");
        manager->buyButtonText = &GameObject::Create("BuyText").AddComponent<Engine::Text>();
        manager->messageText = &GameObject::Create("Message").AddComponent<Engine::Text>();
    }
    void Open() { manager->Owner().SetActive(true); }
    std::string Message() const { return manager->messageText->GetText(); }
    bool BuyShown() const { return manager->buyButton->ActiveSelf(); }
};

}  // namespace

// Checks the profile from both ends: what ProfileStore writes to Prefs, and what the managers show
// from it. Most screens here are built switched off and then activated, because the components
// take up their fields and the stored values on being enabled. Anything a test wants them to find
// therefore has to be stored first.
class ProfileTest : public ShellTest::ShellTest {};

TEST_F(ProfileTest, BuyingALockedAvatarTakesItsPriceOnceAndSelectsIt) {
    Prefs::SetInt(ProfileStore::kPlayerCash, 500);
    ProfileFixture profile;
    profile.Open();
    Frames(1);
    EXPECT_TRUE(profile.locks[2]->ActiveSelf());
    EXPECT_TRUE(profile.highlights[0]->ActiveSelf());

    profile.manager->OnAvatarButtonClicked(3);
    EXPECT_EQ(profile.Message(), "This avatar is locked.");
    EXPECT_TRUE(profile.BuyShown());
    EXPECT_EQ(profile.manager->buyButtonText->GetText(), "300");
    // The default of 1 is needed because nothing has been chosen yet and the key may be absent.
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kSelectedAvatar, 1), 1) << "a locked avatar is looked at, not chosen";

    profile.manager->BuySelectedAvatar();
    EXPECT_EQ(profile.Message(), "Purchase successful!");
    // 500 - 300 leaves 200. The same call also stores the unlock and makes the avatar the selected
    // one.
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kPlayerCash), 200);
    EXPECT_EQ(Prefs::GetInt("AvatarUnlocked_3"), 1);
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kSelectedAvatar), 3);
    EXPECT_FALSE(profile.BuyShown());
    EXPECT_FALSE(profile.locks[2]->ActiveSelf());
    EXPECT_TRUE(profile.highlights[2]->ActiveSelf());
    EXPECT_FALSE(profile.highlights[0]->ActiveSelf());

    profile.manager->BuySelectedAvatar();
    // The 200 left would not pay for a second one, so this message also shows that ownership is
    // checked before the cash.
    EXPECT_EQ(profile.Message(), "Already unlocked!");
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kPlayerCash), 200);
}

TEST_F(ProfileTest, TooLittleCashStoresNothing) {
    Prefs::SetInt(ProfileStore::kPlayerCash, 100);
    ProfileFixture profile;
    profile.Open();
    Frames(1);
    profile.manager->OnAvatarButtonClicked(3);
    profile.manager->BuySelectedAvatar();
    EXPECT_EQ(profile.Message(), "Not enough cash!");
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kPlayerCash), 100);
    // HasKey, unlike GetInt, would also notice a zero that had been written. A refused purchase
    // must not touch the keys at all.
    EXPECT_FALSE(Prefs::HasKey("AvatarUnlocked_3"));
    // Opening the screen has fallen back to avatar 1 by now, and that fallback is not stored
    // either.
    EXPECT_FALSE(Prefs::HasKey(ProfileStore::kSelectedAvatar));
}

TEST_F(ProfileTest, PurchaseReachesTheFileWholeInOneFrame) {
    Prefs::SetInt(ProfileStore::kPlayerCash, 400);
    // Puts the starting 400 into the file, so that the purchase is all that is left to write.
    ASSERT_TRUE(Prefs::Save());
    ASSERT_EQ(ProfileStore::Buy(2, 100), ProfileStore::Purchase::Bought);
    Frames(1);  // The frame's end writes everything it changed.
    // No Save is called after the purchase; the end of the frame did it. The cash, the unlock and
    // the selection must then come back together from the reopened file: 400 - 100 = 300, with
    // avatar 2 owned and selected.
    EXPECT_FALSE(Prefs::Pending());
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kPlayerCash), 300);
    EXPECT_TRUE(ProfileStore::IsUnlocked(2));
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kSelectedAvatar), 2);
}

TEST_F(ProfileTest, StoredAvatarThatIsMissingOrLockedFallsBackToTheFreeOne) {
    // 42 matches no avatar, 3 exists but was never bought, and -1 lies below the ids.
    for (int stored : {42, 3, -1}) {
        Prefs::SetInt(ProfileStore::kSelectedAvatar, stored);
        ProfileFixture profile;
        profile.Open();
        Frames(1);
        EXPECT_EQ(profile.manager->selectedAvatarId, 1) << "stored " << stored;
        EXPECT_TRUE(profile.highlights[0]->ActiveSelf()) << "stored " << stored;
        EXPECT_EQ(profile.Message(), "Avatar selected!") << "opening confirms the avatar in use";
        // Removes this round's screen, so the next one opens in an empty world.
        Engine::World::Clear();
    }
}

TEST_F(ProfileTest, CashHoldsBetweenZeroAndTheLargestInt) {
    struct Case {
        int stored;
        long long add;
        int expected;
    };
    // The sums are held at both ends: INT_MAX - 5 + 100 stops at INT_MAX instead of wrapping, and
    // 50 - 80 stops at 0. A negative stored value counts as 0 before the addition, so -20 and 10
    // give 10, not 0.
    for (const Case& c : {Case{0, 100, 100}, Case{INT_MAX - 5, 100, INT_MAX}, Case{50, -80, 0}, Case{-20, 10, 10}}) {
        Prefs::SetInt(ProfileStore::kPlayerCash, c.stored);
        EXPECT_EQ(ProfileStore::AddCash(c.add), c.expected) << c.stored << " + " << c.add;
        EXPECT_EQ(Prefs::GetInt(ProfileStore::kPlayerCash), c.expected);
    }
}

TEST_F(ProfileTest, NamesOfAnyScriptAreKeptAndBrokenBytesCannotReachTheFile) {
    // The second name shows that 500 letters are stored without being shortened.
    const std::string names[] = {"Zoë 김민준 محمد 🦊", std::string(500, 'W')};
    for (const std::string& name : names) {
        ProfileStore::SetName(name);
        EXPECT_EQ(ProfileStore::Name(), name);
    }
    // \xff can never occur in UTF-8, and \xc3 needs a continuation byte that "(" is not, so each
    // becomes one replacement character and the "(" survives. The line break and the tab are
    // dropped without a replacement.
    EXPECT_EQ(ProfileStore::CleanName("Ab\xff\xc3(\n\tC"), "Ab\xEF\xBF\xBD\xEF\xBF\xBD(C");
    // These three bytes would encode the surrogate U+D800, which UTF-8 forbids. Each byte is
    // replaced separately, and the x after them is kept.
    EXPECT_EQ(ProfileStore::CleanName("\xED\xA0\x80x"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx") << "no surrogates";
    ProfileStore::SetName("Bad\xff");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(folder));
    // The name was cleaned on its way in, so the file already holds the replacement character.
    EXPECT_EQ(ProfileStore::Name(), "Bad\xEF\xBF\xBD");
}

// However long, a name comes back whole into the profile's field (a save from it then keeps it whole), and
// where there is no room to edit it, the menu's chip, it is cut with an ellipsis rather than clipped mid-letter.
TEST_F(ProfileTest, ALongNameStaysWholeInTheFieldAndIsCutOnlyWhereItIsShown) {
    const std::string name = "Aleksandra Wiśniewska-Ødegård 김민준 محمد Konstantinopoulou";
    ProfileStore::SetName(name);
    ProfileScreen screen = BuildProfileScreen(3.0f);
    screen.root.Object().SetActive(true);
    Frames(1);
    auto* field = screen.root.Object().GetTransform().FindDeep("PlayerNameInput");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Owner().GetComponent<Engine::TextField>()->Value(), name);

    Engine::Ui::Node canvas = Engine::Ui::Canvas("Chip");
    Engine::Ui::Node box = Engine::Ui::Box("NameBox").Anchor(Engine::Align::Center).Size(180, 22);
    // With Shrink the text may get smaller before it has to lose letters, so the cut is judged at
    // the least size.
    Engine::Ui::Node label = Engine::Ui::Text("").Bold().Size(17).Stretch().Overflow(Engine::Text::Overflow::Shrink);
    box.Add(label);
    canvas.Add(box);
    auto& text = label.Get<Engine::Text>();
    const std::string ellipsis = "\u2026";
    // The same label takes the short name and then the long one at each screen size, so a cut left
    // over from the round before would show up as a wrong short name.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Engine::Screen::Set(width, height, 1.0f);
        ShowElided(text, "Kasia 김");
        EXPECT_EQ(text.GetText(), "Kasia 김") << "a name that fits is shown as it is";
        ShowElided(text, name);
        const std::string shown = text.GetText();
        ASSERT_GT(shown.size(), ellipsis.size());
        ASSERT_TRUE(shown.ends_with(ellipsis)) << shown;
        // The part before the ellipsis must be an unchanged beginning of the name. Sizes are in
        // bytes, and the ellipsis alone takes three.
        const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
        EXPECT_TRUE(name.starts_with(kept)) << shown;
        // "Aleksandra" is exactly ten bytes, so more than the first word has to survive.
        EXPECT_GT(kept.size(), 10u) << "the room is used";
        // Laid out as drawn, at its least size, the cut name keeps inside its box.
        text.Refresh();
        ASSERT_FALSE(text.Glyphs().empty());
        // The last glyph is the ellipsis, so its right edge is where the text ends. Half a unit is
        // allowed for rounding.
        EXPECT_LE(text.Glyphs().back().rect.max.x, text.Rect().CanvasRect().max.x + 0.5f) << shown;
    }
    // Cutting changes what the label shows and leaves the stored name alone.
    EXPECT_EQ(ProfileStore::Name(), name);
}

TEST_F(ProfileTest, FirstRunNameFieldShowsThePlaceholderName) {
    ProfileFixture profile;
    auto& field = Engine::Ui::TextField("").Get<Engine::TextField>();
    // Assigned before Open, because the manager prepares the field when it is enabled.
    profile.manager->playerNameInput = &field;
    profile.Open();
    Frames(1);
    ASSERT_TRUE(field.placeholder);
    EXPECT_EQ(field.Value(), "");
    EXPECT_EQ(field.placeholder->GetText(), "Your Name");
    EXPECT_EQ(ProfileStore::Name(), "") << "the menu's texts stay empty until a name is saved";
}

TEST_F(ProfileTest, ClickingABallStoresItAndShowsOnlyItsPreview) {
    // Switched off until the list is filled, so that the manager is enabled with all three balls.
    GameObject& screen = GameObject::Create("Balls", nullptr, false);
    auto& manager = screen.AddComponent<BallManager>();
    for (int id = 1; id <= 3; ++id) {
        BallManager::Balls ball;
        ball.id = id;
        ball.ballButton = &Engine::Ui::Button("Ball").Get<Engine::Button>();
        ball.hoverEffect = &GameObject::Create("Hover");
        ball.lockedOverlay = &GameObject::Create("Lock");
        ball.ballObject = &GameObject::Create("Preview");
        manager.balls.push_back(ball);
    }
    Prefs::SetInt(ProfileStore::kSelectedBall, 9);  // No such ball: the first shows.
    screen.SetActive(true);
    EXPECT_EQ(manager.selectedBallId, 1);
    screen.SetActive(false);
    screen.SetActive(true);  // Enabling again must not hook the buttons twice.
    manager.balls[1].ballButton->Press();
    // balls[1] has id 2, and the id is what gets stored, not the index.
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kSelectedBall), 2);
    for (const auto& ball : manager.balls) {
        EXPECT_EQ(ball.ballObject->ActiveSelf(), ball.id == 2) << ball.id;
        EXPECT_EQ(ball.hoverEffect->ActiveSelf(), ball.id == 2) << ball.id;
        // No ball has to be bought, so the lock is hidden on the unchosen ones as well.
        EXPECT_FALSE(ball.lockedOverlay->ActiveSelf());
    }
}

TEST_F(ProfileTest, PlaySceneShowsTheStoredBallOrElseTheFirst) {
    struct Case {
        std::optional<int> stored;
        int shown;
    };
    // Ids run from 1 to 3, so 3 shows the last ball. No stored value, 0 and 7 all lead to the
    // first.
    for (const Case& c : {Case{3, 3}, Case{std::nullopt, 1}, Case{0, 1}, Case{7, 1}}) {
        if (c.stored)
            Prefs::SetInt(ProfileStore::kSelectedBall, *c.stored);
        else
            Prefs::DeleteKey(ProfileStore::kSelectedBall);
        GameObject& scene = GameObject::Create("Scene", nullptr, false);
        auto& enabler = scene.AddComponent<GameplayBallEnabler>();
        for (int i = 0; i < 3; ++i) enabler.NewBalls.push_back(&GameObject::Create("Ball", nullptr, false));
        scene.SetActive(true);
        // Index i holds ball i + 1, and exactly one of the three may be visible.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(enabler.NewBalls[i]->ActiveSelf(), i + 1 == c.shown) << i;
        Engine::World::Clear();
    }
}

TEST_F(ProfileTest, PreviewHopsLowerAndQuickerAndComesToRest) {
    GameObject& ball = GameObject::Create("Preview", nullptr, false);
    auto& bounce = ball.AddComponent<BallBounce>();
    // Set before the ball is shown, because the hops rise from where it then stands: at a height
    // of 2 its y is 2.5.
    ball.GetTransform().SetLocalPosition(Engine::Vector3(1.0f, 0.5f, 0.0f));
    ball.SetActive(true);
    const auto hops = bounce.Hops();
    ASSERT_EQ(hops.size(), 3u);
    EXPECT_FLOAT_EQ(hops[1].height, 1.0f);
    // Each hop takes 0.7 of the time of the one before and reaches half its height. Half durations
    // of 0.3, 0.21 and 0.147 s put the landings at 0.6, 1.02 and 1.314 s, and the peaks of 2, 1
    // and 0.5 midway between them.
    EXPECT_FLOAT_EQ(hops[2].halfDuration, 0.147f);

    // Peaks at 0.3 s, 0.81 s and 1.167 s of game time; at rest from about 1.31 s.
    struct Sample {
        double at;
        float height;
    };
    double now = 0.0;
    for (const Sample& s : {Sample{0.3, 2.0f}, Sample{0.6, 0.0f}, Sample{0.81, 1.0f}, Sample{1.167, 0.5f}}) {
        // The samples give times since the start, so only the difference is run.
        Seconds(s.at - now);
        now = s.at;
        // Frames seldom fall exactly on a peak or a landing, hence the wide tolerance. The
        // position below must match the reported height much more closely.
        EXPECT_NEAR(bounce.Height(), s.height, 0.06f) << "at " << s.at;
        EXPECT_NEAR(ball.GetTransform().LocalPosition().y, 0.5f + bounce.Height(), 1e-5f);
    }
    // 1.167 + 0.2 = 1.367 s, past the last landing at 1.314 s.
    Seconds(0.2);
    EXPECT_NEAR(bounce.Height(), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ball.GetTransform().LocalPosition().x, 1.0f);

    ball.SetActive(false);
    ball.SetActive(true);
    Seconds(0.3);
    EXPECT_NEAR(bounce.Height(), 2.0f, 0.06f) << "showing it again starts over";
    // Hidden near the top of a hop, so the return to 0.5 cannot be mistaken for an ordinary
    // landing.
    ball.SetActive(false);
    EXPECT_FLOAT_EQ(ball.GetTransform().LocalPosition().y, 0.5f) << "hidden, it is back at its start";
}
