/*
 * Checks the club database from reading files to ratings and match requests. Rating tests build
 * squads and rules in memory, so the expected numbers can be worked out by hand. File tests point
 * the asset root at small fixture files, good and broken, and the last one loads the real clubs.
 * The root, the current colours and rules and the loaded teams are shared by the process, so the
 * fixture sets or forgets them around each test.
 */
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "CoreTestSupport.hpp"
#include "core/data/FormationRules.hpp"
#include "core/database/DatabaseService.hpp"
#include "core/database/KitColors.hpp"
#include "core/database/MatchCreateRequest.hpp"
#include "core/database/PositionSkillRules.hpp"
#include "engine/assets/Assets.hpp"

using namespace Morwick;
using namespace Morwick::Database;
using Morwick::Data::Formations;
using Morwick::Data::Positions;
namespace fs = std::filesystem;

namespace {

const fs::path realAssets = MORWICK_ASSETS;
// Club files made for these tests, most with a single mistake in them.
const fs::path fixtures = fs::path(MORWICK_TESTS_DIR) / "core" / "data";

/// The shipped colour list and rating rules, read once, kept in place while a test points the root elsewhere.
struct Settings {
    std::shared_ptr<const KitColors> colours;
    std::shared_ptr<const Rules::PositionSkillRules> rules;
};
// The static local is filled on the first call only. That call also moves the asset root to the
// real assets, so a test must choose its own root after SetUp.
const Settings& Shipped() {
    static const Settings settings = [] {
        Engine::Assets::SetRoot(realAssets);
        return Settings{KitColors::LoadFrom("Singletons/KitColors"),
                        Rules::PositionSkillRules::LoadFrom("Singletons/PositionSkillRules")};
    }();
    return settings;
}

class DatabaseTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Has to follow the base SetUp, which sets the level to Info.
        Engine::Log::SetLevel(Engine::Log::Level::Warning);
        KitColors::SetCurrent(Shipped().colours);
        Rules::PositionSkillRules::SetCurrent(Shipped().rules);
        // Teams are read once and then kept, so without this a test could be given the clubs
        // loaded by an earlier one.
        DatabaseService::Forget();
    }
    void TearDown() override {
        DatabaseService::Forget();
        // Several tests move the root, and the next fixture to run may expect the real assets.
        Engine::Assets::SetRoot(realAssets);
        WorldTest::TearDown();
    }
};

/// A schema giving these weight bases (every other base 0) to one position.
std::shared_ptr<SkillSchema> Schema(Positions position, std::map<int, int> bases) {
    auto schema = std::make_shared<SkillSchema>();
    // One schema can serve several positions, joined with the or operator.
    schema->position = position;
    // A skill missing from the map gets 0 and drops out of the weighted mean.
    for (int k = 0; k < PlayerEntry::SkillCount; ++k) schema->Skill(k) = bases.count(k) ? bases[k] : 0;
    return schema;
}

/// A 4-3-3 squad whose players all have the given skills.
TeamPtr Squad(std::vector<int> skills) {
    auto team = std::make_shared<TeamEntry>();
    team->Formation = Formations::_4_3_3;
    for (int slot = 0; slot < 11; ++slot) {
        auto player = std::make_shared<PlayerEntry>();
        // The player's link back to its team is weak, so the team and its players do not keep each
        // other alive.
        player->team = team;
        player->RecordName = "Shirt" + std::to_string(slot);
        // The list is indexed without a check, so callers must pass at least SkillCount values.
        for (int k = 0; k < PlayerEntry::SkillCount; ++k) player->Skill(k) = skills[static_cast<size_t>(k)];
        team->Players.push_back(player);
    }
    return team;
}

TEST_F(DatabaseTest, PlayerRatingIsTheWeightedMeanRoundedHalfToEven) {
    Rules::PositionSkillRules rules;
    rules.PreferredSkillsForOverallCalc = {Schema(Positions::GK, {{0, 100}, {1, 0}}),
                                           Schema(Positions::CB | Positions::CB_L | Positions::CB_R, {{0, 1}, {1, 1}})};
    std::vector<int> skills(15, 70);
    // Strength is 60 and everything else 70, so the keeper rates 60 and the centre back (60 + 70)
    // / 2 = 65.
    skills[0] = 60;
    // The keeper weighs only strength (60; acceleration's base of 0 removes it); a centre back weighs
    // strength and acceleration alike.
    TeamPtr team = Squad(skills);
    EXPECT_EQ(team->Players[0]->Overall(rules), 60);
    // Confirms that slot 2 of this formation is a centre back, or the rating below would test
    // another rule.
    EXPECT_EQ(team->Players[2]->Position(), Positions::CB_L);
    EXPECT_EQ(team->Players[2]->Overall(rules), 65);

    struct Case {
        int a, b, expected;
    };
    // Halves show the rounding: 60.5 goes down to 60 and 61.5 goes up to 62, the even neighbour
    // each time. Rounding halves up would give 61 in the first case.
    for (Case c : {Case{60, 61, 60}, Case{61, 62, 62}, Case{70, 70, 70}}) {
        team->Players[2]->Skill(0) = c.a;
        team->Players[2]->Skill(1) = c.b;
        EXPECT_EQ(team->Players[2]->Overall(rules), c.expected) << c.a << " and " << c.b;
    }
}

TEST_F(DatabaseTest, TeamRatingIsTheSumOverElevenRounded) {
    // Ten players at 75 and one at 80 sum to 830: 75.45 rounds to 75.
    Rules::PositionSkillRules rules;
    // Every position weighs skill 3 alone, so a player's rating is simply that skill and the team
    // sum can be done by hand.
    for (Positions base : Data::PositionRules::GetAllPositions()) {
        rules.PreferredSkillsForOverallCalc.push_back(Schema(Data::PositionRules::GetPositions(base), {{3, 50}}));
    }
    TeamPtr team = Squad(std::vector<int>(15, 75));
    team->Players[10]->Skill(3) = 80;
    EXPECT_EQ(team->Overall(rules), 75);
    // Now nine players are at 75, one at 80 and one at 81.
    team->Players[9]->Skill(3) = 81;  // 836 / 11 = 76
    EXPECT_EQ(team->Overall(rules), 76);
}

TEST_F(DatabaseTest, MatchRequestClonesBothTeamsAndNumbersTheirPlayers) {
    TeamPtr home = Squad(std::vector<int>(15, 60));
    TeamPtr away = Squad(std::vector<int>(15, 65));
    // A formation different from the home side's shows that each clone keeps the positions of its
    // own team.
    away->Formation = Formations::_3_4_3;
    Shared::Responses::MatchCreateRequest request(*home, *away);

    // Ids run through both teams, home first: slot 3 is 3 at home and 11 + 3 = 14 away.
    EXPECT_EQ(request.homeTeam->Players[3]->id, 3);
    EXPECT_EQ(request.awayTeam->Players[3]->id, 14);
    EXPECT_EQ(home->Players[3]->id, 0) << "the database records are not changed";
    // Passing true asks for the away team.
    EXPECT_EQ(request.GetTeam(true), request.awayTeam);
    EXPECT_NE(request.awayTeam->Players[9].get(), away->Players[9].get());
    EXPECT_EQ(request.awayTeam->Players[9]->Position(), away->Players[9]->Position());
    EXPECT_EQ(request.awayTeam->Players[9]->Position(), Positions::ST) << "slot 9 of 3-4-3 is ST, before RW";
    EXPECT_EQ(request.awayTeam->Players[9]->RecordName, "Shirt9") << "a clone keeps its record name";
    // The copied player must point to the copied team, not to the record it was cloned from.
    EXPECT_EQ(request.awayTeam->Players[9]->team.lock(), request.awayTeam);
    EXPECT_FALSE(request.awayTeam->IsValid);
    EXPECT_EQ(request.homeTeam->HomeKit, home->HomeKit) << "kits are shared";
}

TEST_F(DatabaseTest, AGoodClubFileReadsEveryField) {
    Engine::Assets::SetRoot(fixtures);
    TeamPtr team = DatabaseService::ReadTeam("clubs/good");
    ASSERT_TRUE(team);
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
    EXPECT_EQ(team->TeamName, "Fixture Town");
    EXPECT_EQ(team->RecordName, "good");
    EXPECT_EQ(team->Formation, Formations::_4_3_3);
    EXPECT_EQ(team->TeamLogo->TeamLogoMaterial, "textures/crests/crest");
    EXPECT_EQ(team->HomeKit->KitMaterial, "textures/kits/stripes");
    EXPECT_EQ(team->HomeKit->PreviewTexture, "textures/kits/stripes_preview");
    // The expected colour comes from the list installed by SetUp, which was read from the shipped
    // assets before the root moved to the fixtures.
    EXPECT_EQ(team->HomeKit->Color1, *KitColors::Current()->Find("navy"));
    EXPECT_EQ(team->AwayKit->GKColor1, *KitColors::Current()->Find("pink"));
    ASSERT_EQ(team->Players.size(), 11u);
    const PlayerEntry& player = *team->Players[5];
    EXPECT_EQ(player.Name, "Player Number5");
    EXPECT_EQ(player.RecordName, "Number5");
    EXPECT_EQ(player.HairStyles, Data::HairStyles::Ravelocks);
    EXPECT_EQ(player.FacialHairStyles, Data::FacialHairStyles::Mustache);
    EXPECT_EQ(player.height, 175);
    // The fixture's skills follow a formula, here 60 + 19 % 20 = 79, so neighbouring fields differ
    // and a mix-up between them would show.
    EXPECT_EQ(player.ballControl, 60 + (5 + 14) % 20);
    // The link back to the team must be set by the reader too, as positions and ratings depend on
    // it.
    EXPECT_EQ(player.team.lock(), team);
}

TEST_F(DatabaseTest, EachBrokenClubFileGivesOneLineNamingItsFileAndField) {
    Engine::Assets::SetRoot(fixtures);
    struct Case {
        const char* file;
        const char* line;
    };
    // The squad size is tried on both sides of eleven, and the skills just outside both ends of 0
    // to 100. The last case lacks two pictures, yet both are named in a single line.
    const Case cases[] = {
        {"ten_players", "clubs/ten_players.json: players: expected a squad of eleven players, found 10"},
        {"twelve_players", "clubs/twelve_players.json: players: expected a squad of eleven players, found 12"},
        {"skill_above_range",
         "clubs/skill_above_range.json: players[4].skills.tackling: expected a whole number from 0 to 100, found 101"},
        {"skill_below_range",
         "clubs/skill_below_range.json: players[9].skills.shooting: expected a whole number from 0 to 100, found -1"},
        {"zero_height",
         "clubs/zero_height.json: players[2].height: expected a positive height in centimetres, found 0"},
        {"negative_weight",
         "clubs/negative_weight.json: players[7].weight: expected a positive weight in kilograms, found -3"},
        {"unknown_formation",
         "clubs/unknown_formation.json: formation: unknown formation \"4-5-1\"; expected one of 4-4-2, 3-5-2,"},
        {"unknown_colour", "clubs/unknown_colour.json: homeKit.colors[1]: unknown colour \"mauve\""},
        {"unknown_keeper_colour", "clubs/unknown_keeper_colour.json: awayKit.keeper.text: unknown colour \"beige\""},
        {"unknown_hair_colour",
         "clubs/unknown_hair_colour.json: players[5].hairColor: unknown name \"Purple\"; expected one of Brown,"},
        {"missing_crest", "clubs/missing_crest.json: crest: no picture textures/crests/nowhere.png"},
        {"missing_kit_picture",
         "clubs/missing_kit_picture.json: awayKit.pattern: no picture textures/kits/hoops.png, "
         "textures/kits/hoops_preview.png"},
    };
    for (const Case& c : cases) {
        // Both records are cleared for each file, so every count belongs to one file alone.
        Engine::DataErrors::Reset();
        lines.clear();
        EXPECT_FALSE(DatabaseService::ReadTeam(std::string("clubs/") + c.file)) << c.file << " is left out";
        EXPECT_EQ(Engine::DataErrors::Count(), 1) << c.file;
        const auto errors = Lines(Engine::Log::Level::Error);
        // An assertion, because the next line reads the first element.
        ASSERT_EQ(errors.size(), 1u) << c.file;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It lets a case stop partway through a long list of allowed names.
        EXPECT_EQ(errors[0].rfind(c.line, 0), 0u) << errors[0];
    }
}

TEST_F(DatabaseTest, AnEmptyDatabaseIsAnError) {
    Engine::Assets::SetRoot(fixtures / "clubs");  // A root with no database folder.
    // Having no clubs gives an empty list and one logged error, not an exception.
    EXPECT_TRUE(DatabaseService::LoadTeams().empty());
    EXPECT_EQ(Lines(Engine::Log::Level::Error),
              (std::vector<std::string>{"Database: no club files: the database is empty"}));
}

/// The shipped assets, with placeholder kit pictures until the art provides them.
fs::path ShippedRootWithKits() {
    // The plain kit picture stands for the whole set: if it is there, the real assets are used as
    // they are.
    if (fs::exists(realAssets / "textures/kits/plain.png")) return realAssets;
    const fs::path root = fs::temp_directory_path() / ("morwick_core_assets_" + std::to_string(::getpid()));
    // Leftovers from a process with the same id would make the copies below fail, since existing
    // files are not overwritten.
    fs::remove_all(root);
    fs::create_directories(root / "textures/kits");
    // Copies, not links: resource paths are worked out from real paths.
    for (const char* folder : {"Database", "Singletons", "textures/crests"}) {
        fs::copy(realAssets / folder, root / folder, fs::copy_options::recursive);
    }
    // Each pattern needs a picture and a preview, or the clubs wearing it would be left out as
    // broken. One fixture picture serves for all of them, as only its presence matters here.
    for (std::string_view pattern : KitPatterns) {
        for (const char* suffix : {".png", "_preview.png"})
            fs::copy_file(fixtures / "textures/kits/plain.png",
                          root / "textures/kits" / (std::string(pattern) + suffix));
    }
    return root;
}

TEST_F(DatabaseTest, TheEighteenClubsLoadWithTheirRatings) {
    Engine::Assets::SetRoot(ShippedRootWithKits());
    // Cleared after the root is set, so that the next use reads from the new root.
    Rules::PositionSkillRules::SetCurrent(nullptr);  // Read the shipped rules through the settings path.
    KitColors::SetCurrent(nullptr);
    const auto& teams = DatabaseService::LoadTeams();
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
    // Comparing addresses shows that the second call returns the same list and not a fresh one.
    EXPECT_EQ(&DatabaseService::LoadTeams(), &teams) << "read once";

    const std::map<std::string, int> ratings = {
        {"valmora_athletic", 85},    {"stormhaven_city", 84},   {"port_calder", 82},        {"redmarsh_united", 81},
        {"ashbury_wanderers", 79},   {"kelton_rangers", 78},    {"brightwater_albion", 77}, {"norvale_town", 75},
        {"saltmere_harriers", 74},   {"eastmoor_rovers", 73},   {"lindenhall", 71},         {"corvan_dynamo", 70},
        {"irongate_athletic", 69},   {"westerly_mariners", 67}, {"falkmoor_vale", 66},      {"sunridge_olympic", 65},
        {"thornfield_sporting", 63}, {"emberton_forge", 62}};
    // With equal sizes, a club that was left out or added is noticed before the ratings are
    // compared.
    ASSERT_EQ(teams.size(), ratings.size());
    std::set<Formations> formations;
    for (const TeamPtr& team : teams) {
        // Checked first because at() below throws on an unknown name.
        ASSERT_TRUE(ratings.count(team->RecordName)) << team->RecordName;
        EXPECT_EQ(team->Overall(), ratings.at(team->RecordName)) << team->TeamName;
        formations.insert(team->Formation);
        EXPECT_EQ(team->TeamLogo->TeamLogoMaterial, "textures/crests/" + team->RecordName);
        for (const PlayerPtr& player : team->Players) {
            EXPECT_GE(player->Overall(), 40) << player->Name;
            EXPECT_FALSE(player->RecordName.empty());
        }
        // Slot 0 has to be the goalkeeper whichever formation a club plays.
        EXPECT_EQ(Data::PositionRules::GetBasePosition(team->Players[0]->Position()), Positions::GK);
    }
    // A set drops duplicates, so 18 entries from 18 clubs mean that no two share a formation.
    EXPECT_EQ(formations.size(), 18u) << "one club per formation";
}

}  // namespace
