// The shipped tuning files load with every key, and a broken one names its file and key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/CoreTestSupport.hpp"
#include "engine/assets/Assets.hpp"
#include "match/positions/PositionsTable.hpp"
#include "match/settings/EngineOptions_BallDropPrediction.hpp"
#include "match/settings/EngineOptions_BallHitAnimations.hpp"
#include "match/settings/EngineOptions_CrossBallSettings.hpp"
#include "match/settings/EngineOptions_ShootingSettings.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/GKSettings.hpp"
#include "match/settings/PlayerSkillCurves.hpp"
#include "match/tactics/PlayableFormations.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Morwick::MatchEngine;
using FieldPositions::FormalPositioning;

// Builds the path from the type's own ObjectName and goes straight to LoadFrom, so a test names
// only the type. The file is read under whatever asset root is set at that moment. A caller that
// uses the result must check the pointer first.
template <class T>
std::shared_ptr<const T> Fresh() {
    return T::LoadFrom("Singletons/" + T::ObjectName());
}

// The asset root is shared by the whole process. Tests that need a broken file point it at a
// temporary folder holding an edited copy, so the shipped files are only ever read.
class SettingsTest : public CoreTest::WorldTest {
protected:
    // Runs even when a test stops at a fatal assertion. Without it, a test that called
    // UseEditedCopy would leave the following ones reading its temporary folder.
    void TearDown() override {
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        WorldTest::TearDown();
    }

    /// A root holding a copy of one shipped file with `edit` applied to its text.
    static void UseEditedCopy(const std::string& relative, const std::function<void(std::string&)>& edit) {
        // The process id keeps test processes running side by side from wiping each other's
        // folder. Within one process, every call reuses the same folder.
        const fs::path root = fs::temp_directory_path() / ("morwick_match_settings_test_" + std::to_string(::getpid()));
        // Clears the copy made by an earlier call, so that the root holds one file and nothing
        // broken by a previous case.
        fs::remove_all(root);
        // An output stream does not create folders, so the one above the file must exist before
        // the copy is written.
        fs::create_directories((root / relative).parent_path());
        // Reads from MORWICK_ASSETS and not from the current root, which may still be the edited
        // copy of the previous case.
        std::ifstream in(fs::path(MORWICK_ASSETS) / relative);
        std::stringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        edit(body);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything loads it.
        std::ofstream(root / relative) << body;
        Engine::Assets::SetRoot(root);
    }
    // Edits plain text, not parsed JSON: it removes the whole line holding the first mention of
    // the key. The key and its complete value must therefore share a line with nothing else on it.
    // With a line break at 1, the key's quote at 4 and the next break at 11, start is 2 and 10
    // characters go, the second break included.
    static void DropLineWith(std::string& text, const std::string& key) {
        // The quotes make it match the whole name, so a key that is merely the tail of a longer
        // one is not found by mistake.
        const size_t at = text.find("\"" + key + "\"");
        // A fatal assertion leaves only this function. The test goes on with unedited text, so
        // further failures after this one are a consequence of it.
        ASSERT_NE(at, std::string::npos) << key;
        // For a key on the first line rfind returns npos, and adding 1 wraps round to 0, the start
        // of the text.
        const size_t start = text.rfind('\n', at) + 1;
        text.erase(start, text.find('\n', at) + 1 - start);
    }
};

TEST_F(SettingsTest, EveryShippedAssetLoadsWithoutADataError) {
    const auto engine = Fresh<EngineSettings>();
    const auto keeper = Fresh<GKSettings>();
    const auto skills = Fresh<PlayerSkillCurves>();
    const auto kicks = Fresh<EngineOptions::EngineOptions_BallHitAnimations>();
    const auto cross = Fresh<EngineOptions::EngineOptions_CrossBallSettings>();
    const auto shooting = Fresh<EngineOptions::EngineOptions_ShootingSettings>();
    const auto drop = Fresh<EngineOptions::EngineOptions_BallDropPrediction>();
    const auto dropCross = Fresh<EngineOptions::EngineOptions_BallDropPredictionForCrosses>();
    const auto formal = Fresh<FormalPositioning>();
    const auto kickOff = Fresh<FieldPositions::KickOffPositioning>();
    const auto starter = Fresh<FieldPositions::KickOffPositioning_Starter>();
    const auto attack = Fresh<FieldPositions::AttackerCornerPositioning>();
    const auto defend = Fresh<FieldPositions::DefenderCornerPositioning>();
    const auto formations = Fresh<Tactics::PlayableFormations>();
    const bool loaded[] = {bool(engine),   bool(keeper), bool(skills),    bool(kicks),     bool(cross),
                           bool(shooting), bool(drop),   bool(dropCross), bool(formal),    bool(kickOff),
                           bool(starter),  bool(attack), bool(defend),    bool(formations)};
    // Fatal because the checks below dereference these pointers. The number printed is the
    // position in the array, so asset 1 is the keeper settings.
    for (size_t i = 0; i < std::size(loaded); ++i) ASSERT_TRUE(loaded[i]) << "asset " << i;
    EXPECT_EQ(Engine::DataErrors::Count(), 0) << ::testing::PrintToString(Lines(Engine::Log::Level::Error));

    // A load without errors does not prove that the values arrived, so a few fields of several
    // assets are sampled as well.
    EXPECT_EQ(engine->RunningForwardCurves.size(), 3u);
    EXPECT_FALSE(engine->ThroughtPassOptions.empty());
    EXPECT_FALSE(engine->AvoidanceCurve.Empty());
    EXPECT_EQ(formal->Places().size(), 22u);
    EXPECT_GE(kickOff->Places().size(), 11u);
    EXPECT_GE(starter->Places().size(), 11u);
    EXPECT_GT(kicks->BlockForVolley, 0.0f);
    // One allowed and one blocked action are both asked for, so an IsAllowed that gave the same
    // answer to everything would fail.
    EXPECT_TRUE(kicks->IsAllowed(EngineOptions::EngineOptions_BallHitAnimations::Variable::Pass_R));
    EXPECT_FALSE(kicks->IsAllowed(EngineOptions::EngineOptions_BallHitAnimations::Variable::Tackling));
    EXPECT_EQ(formations->Formations.Entries.size(), 18u);
}

TEST_F(SettingsTest, EveryFormationHasTacticsWithSixPresetsOfSevenSituations) {
    const auto formations = Fresh<Tactics::PlayableFormations>();
    ASSERT_TRUE(formations);
    for (const auto& entry : formations->Formations.Entries) {
        // The entry's value is itself the asset path of the formation's tactics.
        const auto tactics = Engine::Assets::Load<Tactics::TeamTactics>(entry.Val);
        ASSERT_TRUE(tactics) << entry.Val;
        ASSERT_TRUE(tactics->managerTactics);
        // Covers 6 × 7 = 42 combinations for each formation. The casts rely on the enumerators
        // being numbered from 0 without gaps, so a new preset or situation means raising these
        // limits.
        for (int preset = 0; preset < 6; ++preset) {
            for (int situation = 0; situation < 7; ++situation) {
                const auto& p = tactics->GetTacticSettings(static_cast<Tactics::TacticPresetTypes>(preset),
                                                           static_cast<Tactics::TeamBehaviour>(situation));
                EXPECT_FALSE(p.howManyPlayersWillChaseTheBall.Empty())
                    << entry.Val << " " << preset << "/" << situation;
                // A curve with points could still yield nobody, so it is also evaluated at 0.5.
                EXPECT_GE(p.HowManyPlayersWillChaseTheBall(0.5f), 1);
            }
        }
    }
    EXPECT_EQ(Engine::DataErrors::Count(), 0) << ::testing::PrintToString(Lines(Engine::Log::Level::Error));
    const auto four = Engine::Assets::Load<Tactics::TeamTactics>("Tactics/FourBack");
    const auto three = Engine::Assets::Load<Tactics::TeamTactics>("Tactics/ThreeBack");
    EXPECT_EQ(four->managerTactics, three->managerTactics) << "families share one table of presets";
    const auto& parked =
        four->GetTacticSettings(Tactics::TacticPresetTypes::ParkTheBus, Tactics::TeamBehaviour::Defending);
    const auto& bold =
        four->GetTacticSettings(Tactics::TacticPresetTypes::Offensive, Tactics::TeamBehaviour::Defending);
    // Only the order of the two presets is fixed, which leaves their numbers free to be tuned.
    EXPECT_LT(parked.DefenceAttackSlider, bold.DefenceAttackSlider);
}

TEST_F(SettingsTest, AMissingOrBadKeyIsOneErrorNamingTheFileAndTheKey) {
    struct Case {
        const char* file;
        std::function<void(std::string&)> edit;
        const char* line;  ///< The start of the first error line.
        // Cases leave this out unless the damage is reported more than once, as with the doubled
        // position.
        int errors = 1;
    };
    // Returns an edit to be run later, so the key is captured by value. Only the pointer is
    // copied, which is enough for string literals because they live as long as the program.
    const auto drop = [](const char* key) { return [key](std::string& text) { DropLineWith(text, key); }; };
    const auto replace = [](std::string from, std::string to) {
        return [from, to](std::string& text) {
            const size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        };
    };
    // The replacements match the shipped text exactly, so retuning AvoidanceCurve or reordering
    // the blockers means updating the search text here too. The expected lines are only
    // beginnings, which is why some stop in the middle of a sentence.
    const Case cases[] = {
        {"Singletons/EngineSettings.json", drop("Ball_MinHitVelocity"),
         "Singletons/EngineSettings.json: Ball_MinHitVelocity"},
        {"Singletons/EngineSettings.json",
         replace("\"AvoidanceCurve\": [[0, 1], [5, 0.3], [10, 0]]", "\"AvoidanceCurve\": 3"),
         "Singletons/EngineSettings.json: AvoidanceCurve: expected a curve"},
        {"Singletons/GKSettings.json", drop("shieldForwardRadiusCurve"),
         "Singletons/GKSettings.json: shieldForwardRadiusCurve"},
        {"Singletons/EngineOptions_BallHitAnimations.json",
         replace("\"Throw_R\", \"Tackled\"]", "\"Throw_R\", \"Tumble\"]"),
         "Singletons/EngineOptions_BallHitAnimations.json: BallHitActionBlockers[8]: \"Tumble\" is not one of"},
        {"Singletons/EngineOptions_BallHitAnimations.json", drop("BlockForHeader"),
         "Singletons/EngineOptions_BallHitAnimations.json: BlockForHeader"},
        {"Singletons/FormalPositioning.json", replace("\"Position\": \"RW\"", "\"Position\": \"LW\""),
         "Singletons/FormalPositioning.json: FieldPositions[18].Position: a second place for LW", 2},
        {"Singletons/PlayerSkillCurves.json", drop("TacklingCurve"),
         "Singletons/PlayerSkillCurves.json: TacklingCurve"},
    };
    for (const Case& c : cases) {
        UseEditedCopy(c.file, c.edit);
        // The error count and the captured lines add up over the whole test. Unless both are
        // cleared, the second case would count 2 errors and find the first case's line at the
        // front.
        Engine::DataErrors::Reset();
        lines.clear();
        const std::string stem = fs::path(c.file).stem().string();
        // The type has to be known at compile time, so the file's stem picks the call. A case for
        // another type needs its own line here, or nothing is loaded and the check for an empty
        // list fails. The loaded object is dropped, as only the reported errors matter.
        if (stem == "EngineSettings") Fresh<EngineSettings>();
        if (stem == "GKSettings") Fresh<GKSettings>();
        if (stem == "EngineOptions_BallHitAnimations") Fresh<EngineOptions::EngineOptions_BallHitAnimations>();
        if (stem == "FormalPositioning") Fresh<FormalPositioning>();
        if (stem == "PlayerSkillCurves") Fresh<PlayerSkillCurves>();
        const auto errors = Lines(Engine::Log::Level::Error);
        EXPECT_EQ(Engine::DataErrors::Count(), c.errors) << c.file << ": " << ::testing::PrintToString(errors);
        ASSERT_FALSE(errors.empty()) << c.file;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the line begins with the expected text.
        EXPECT_EQ(errors[0].rfind(c.line, 0), 0u) << errors[0];
    }
}

TEST_F(SettingsTest, ATacticsFieldMissingFromEveryLayerNamesTheSituation) {
    UseEditedCopy("Tactics/ManagerTactics.json",
                  [](std::string& text) { DropLineWith(text, "MarkOpponentByBallProgress"); });
    // Loaded directly and not through a formation's tactics, because the temporary root holds this
    // file alone.
    const auto tactics = Engine::Assets::Load<Tactics::ManagerTactics>("Tactics/ManagerTactics");
    ASSERT_TRUE(tactics);
    const auto errors = Lines(Engine::Log::Level::Error);
    // One removed line gives 6 presets × 7 situations = 42 errors: the check is made for each
    // combination after the layers are merged, not once per file.
    EXPECT_EQ(Engine::DataErrors::Count(), 42) << "every situation of every preset misses it";
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(
        errors[0].rfind("Tactics/ManagerTactics.json: Presets.ParkTheBus.Defending: no MarkOpponentByBallProgress", 0),
        0u)
        << errors[0];
}

}  // namespace
