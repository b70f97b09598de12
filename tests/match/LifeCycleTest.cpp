// The match's life cycle rules: the kick-off counter, pause, restarts and the side's placements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/manager/KickOffCounter.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/manager/MatchRules.hpp"
#include "match/manager/SetPieceRules.hpp"
#include "match/team/TeamRules.hpp"

using namespace Morwick::MatchEngine;
using Morwick::Events::EventManager;
using Tactics::TeamBehaviour;

namespace {

// Writes down every whistle and kick-off record in the order they come.
struct Recorder {
    // Grows over the recorder's whole life and is not emptied between stages, so a later
    // expectation repeats the earlier entries.
    std::vector<std::string> heard;
    std::vector<bool> pauseRecords;  ///< One entry per pause record: true when it carried a record.

    // The bus is handed this object's address, so each subscription here needs its counterpart in
    // the destructor; one left behind would call into a dead object.
    Recorder() {
        EventManager::Subscribe<Events::RefereeShortWhistleEvent>(this, &Recorder::Whistle);
        EventManager::Subscribe<Morwick::UI::Events::ShowScoreboardEvent>(this, &Recorder::Scoreboard);
        EventManager::Subscribe<Events::FirstWhistleEvent>(this, &Recorder::First);
        EventManager::Subscribe<Events::KickOffEvent>(this, &Recorder::KickOff);
        EventManager::Subscribe<Events::MatchPauseEvent>(this, &Recorder::Pause);
    }
    ~Recorder() {
        EventManager::UnSubscribe<Events::RefereeShortWhistleEvent>(this, &Recorder::Whistle);
        EventManager::UnSubscribe<Morwick::UI::Events::ShowScoreboardEvent>(this, &Recorder::Scoreboard);
        EventManager::UnSubscribe<Events::FirstWhistleEvent>(this, &Recorder::First);
        EventManager::UnSubscribe<Events::KickOffEvent>(this, &Recorder::KickOff);
        EventManager::UnSubscribe<Events::MatchPauseEvent>(this, &Recorder::Pause);
    }
    // A copy would not be subscribed itself, yet its destructor would still unsubscribe.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Whistle(const std::shared_ptr<Events::RefereeShortWhistleEvent>& /*record*/) { heard.emplace_back("whistle"); }
    void Scoreboard(const std::shared_ptr<Morwick::UI::Events::ShowScoreboardEvent>& /*record*/) {
        heard.emplace_back("scoreboard");
    }
    void First(const std::shared_ptr<Events::FirstWhistleEvent>& /*record*/) { heard.emplace_back("first"); }
    void KickOff(const std::shared_ptr<Events::KickOffEvent>& /*record*/) { heard.emplace_back("kickoff"); }
    // A null record is a message of its own here, sent when the pause ends, so it is noted as
    // false rather than skipped.
    void Pause(const std::shared_ptr<Events::MatchPauseEvent>& record) { pauseRecords.push_back(record != nullptr); }
};

class LifeCycleTest : public ::testing::Test {
protected:
    // World and time are global to the process, so a test must not start with objects or a time
    // scale left by the one before.
    void SetUp() override {
        Engine::World::Clear();
        Engine::Time::Reset();
    }
    void TearDown() override {
        Engine::World::Clear();
        Engine::Time::SetTimeScale(1.0f);
    }
    // Sixty frames make one second of real time, whatever the time scale is.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Runtime::RunFrame(false);
    }
};

TEST_F(LifeCycleTest, KickOffCounterRunsOnRealTimeAndGivesTheFirstWhistleOnlyAtZero) {
    struct Case {
        const char* name;
        float minutes;
        float timeScale;
        // Turns `current` false between the two stages, as if the match had been cleared while the
        // counter was waiting.
        bool clearedAfterWhistle;
        // Heard after 65 frames, about 1.08 s, once the first wait of 1000 ms is over.
        std::vector<std::string> whistleStage;
        // Heard after 135 frames, 2.25 s, once both waits are over; it includes the entries of the
        // whistle stage.
        std::vector<std::string> kickOffStage;
    };
    const std::vector<Case> cases = {
        {"start of the match",
         0.0f,
         1.5f,
         false,
         {"whistle", "scoreboard"},
         {"whistle", "scoreboard", "first", "kickoff"}},
        {"after a goal", 12.5f, 1.5f, false, {"whistle", "scoreboard"}, {"whistle", "scoreboard", "kickoff"}},
        {"paused", 0.0f, 0.0f, false, {"whistle", "scoreboard"}, {"whistle", "scoreboard", "first", "kickoff"}},
        {"match cleared meanwhile", 0.0f, 1.5f, true, {"whistle", "scoreboard"}, {"whistle", "scoreboard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not once per row, so each row clears the world and the clock
        // itself.
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(c.timeScale);
        // Made anew for each row: it starts with an empty list and unsubscribes before the next
        // row begins.
        Recorder recorder;
        bool current = true;
        // The callbacks refer to locals of this loop pass, so the counter has to end before the
        // pass does; the running count checked at the end of the row confirms it.
        Engine::Tasks::Start(KickOffCounter::Run(
            1000, 1000, [&] { return c.minutes; }, [&] { return current; }));
        Frames(55);  // Under a second of real time: nothing yet.
        EXPECT_TRUE(recorder.heard.empty());
        Frames(10);
        EXPECT_EQ(recorder.heard, c.whistleStage);
        if (c.clearedAfterWhistle) current = false;
        Frames(70);
        EXPECT_EQ(recorder.heard, c.kickOffStage);
        // The cleared row must also finish its task, not just stay silent.
        EXPECT_EQ(Engine::Tasks::RunningCount(), 0);
    }
}

TEST_F(LifeCycleTest, PauseStopsTimeAndResumesAtTheMatchModeScale) {
    // Pause is a toggle, so the calls below mean pause and then resume only if the match starts
    // out unpaused.
    ASSERT_FALSE(MatchPause::IsPaused());
    Recorder recorder;
    Engine::Time::SetTimeScale(MatchPause::MatchModeTimeScale);
    MatchPause::Pause();
    EXPECT_TRUE(MatchPause::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    MatchPause::Pause();
    EXPECT_FALSE(MatchPause::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.5f) << "resuming returns to the match mode, not to 1";
    EXPECT_EQ(recorder.pauseRecords, (std::vector<bool>{true, false})) << "the panel opens, then closes";
}

// One frame is 1.5 / 60 = 0.025 s of game time, and quarter speed turns that into 0.00625 match
// minutes. Ninety minutes then take 14400 frames, which is 240 s at 60 frames a second.
TEST(MatchClockTest, AMatchAtQuarterSpeedLastsFourRealMinutes) {
    // The match mode's frame: 1/60 s of real time at time scale 1.5.
    const float frame = MatchPause::MatchModeTimeScale / 60.0f;
    float minutes = 0.0f;
    int frames = 0;
    // The frame limit ends the loop with a failed check, not a hang, should the clock ever stand
    // still.
    while (minutes < MatchRules::MatchLengthMinutes && frames < 100000) {
        minutes = MatchRules::AdvanceClock(minutes, frame, 0.25f);
        ++frames;
    }
    EXPECT_EQ(minutes, 90.0f) << "the clock lands on exactly 90";
    EXPECT_NEAR(frames / 60.0f, 240.0f, 0.1f) << "real seconds";
    // On the 85 m pitch the final whistle needs the ball strictly between 37.78 and 47.22.
    EXPECT_FALSE(MatchRules::IsInFinalWhistleZone(85.0f / 2.25f, 85));
    EXPECT_TRUE(MatchRules::IsInFinalWhistleZone(37.8f, 85));
    EXPECT_TRUE(MatchRules::IsInFinalWhistleZone(47.2f, 85));
    EXPECT_FALSE(MatchRules::IsInFinalWhistleZone(85.0f - 85.0f / 2.25f, 85));
}

TEST(SetPieceRulesTest, WhoRestartsAfterTheBallCrossesALine) {
    using R = SetPieceRules::EndLineRestart;
    struct Case {
        // Quarters 0 and 1 lie at the home goal line, 2 and 3 at the away one.
        int quarter;
        // The side that touched the ball last, 0 for home and 1 for away; empty when nobody did.
        std::optional<int> toucher;
        R restart;
        int team;
    };
    const Case cases[] = {
        {0, 1, R::GoalKick, 0},             // away attacker put it behind the home goal line
        {1, 0, R::Corner, 1},               // home defender did
        {2, 0, R::GoalKick, 1},             // home attacker behind the away line
        {3, 1, R::Corner, 0},               // away defender did
        {1, std::nullopt, R::GoalKick, 0},  // nobody touched it: never a corner
        {2, std::nullopt, R::GoalKick, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarter);
        // A last touch by the side defending that line gives the other side a corner. Anything
        // else, no touch included, gives the defending side a goal kick.
        const auto decision = SetPieceRules::AfterEndLine(c.quarter, c.toucher);
        EXPECT_EQ(decision.restart, c.restart);
        EXPECT_EQ(decision.teamId, c.team);
    }
    // With a known toucher the throw goes to the other side. With none, the half where the ball
    // left decides: on an 85 m pitch halfway is 42.5, so 20 gives the home side the throw and 60
    // the away side.
    EXPECT_EQ(SetPieceRules::ThrowInTeam(0, 70.0f, 85), 1);
    EXPECT_EQ(SetPieceRules::ThrowInTeam(1, 10.0f, 85), 0);
    EXPECT_EQ(SetPieceRules::ThrowInTeam(std::nullopt, 20.0f, 85), 0) << "left in the home half";
    EXPECT_EQ(SetPieceRules::ThrowInTeam(std::nullopt, 60.0f, 85), 1);
}

TEST(SetPieceRulesTest, SituationsAndWhereTakersAndPlayersStand) {
    using Enums::FoulType;
    // The first of the pair is for the side taking the restart, the second for its opponents;
    // after a foul both get the same behaviour.
    EXPECT_EQ(SetPieceRules::Situations(FoulType::GoalKick),
              std::make_pair(TeamBehaviour::WaitingForTeamGK, TeamBehaviour::WaitingForOpponentGK));
    EXPECT_EQ(SetPieceRules::Situations(FoulType::ThrowIn),
              std::make_pair(TeamBehaviour::TeamThrowIn, TeamBehaviour::OpponentThrowIn));
    EXPECT_EQ(SetPieceRules::Situations(FoulType::Foul),
              std::make_pair(TeamBehaviour::Defending, TeamBehaviour::Defending));

    const Engine::Vector3 place = SetPieceRules::ClampPlace({1.0f, 0.5f, 59.0f}, 85, 60);
    EXPECT_EQ(place, Engine::Vector3(2.0f, 0.5f, 58.0f)) << "2 m inside, height kept";
    // The ball's spot may lie much nearer the line than a player's place: 0.25 m inside instead of
    // 2 m. Here z rises from 0.1 to 0.25, and x, well inside, is untouched.
    const Engine::Vector3 spot = SetPieceRules::ClampSpot({40.0f, 0.0f, 0.1f}, 85, 60);
    EXPECT_FLOAT_EQ(spot.z, 0.25f);
    EXPECT_FLOAT_EQ(spot.x, 40.0f);

    // The second argument is the attacked goal. From x = 6 it lies toward +x, so one metre behind
    // the spot is x = 5.
    const Engine::Vector3 taker = SetPieceRules::GoalKickTakerPlace({6.0f, 0.0f, 30.0f}, {85.0f, 0.0f, 30.0f});
    EXPECT_NEAR(taker.x, 5.0f, 1e-5f) << "1 m behind the spot, away from the attacked goal";
    // The corner taker stands 1 m outside the side line nearest the corner: 60 becomes 61, and 0
    // becomes -1.
    EXPECT_EQ(SetPieceRules::CornerTakerPlace({0.0f, 0.0f, 60.0f}, 1).z, 61.0f);
    EXPECT_EQ(SetPieceRules::CornerTakerPlace({85.0f, 0.0f, 0.0f}, 2).z, -1.0f);
}

TEST(TeamRulesTest, KickOffPlacesGoByDepthAloneAndShortTablesFail) {
    // GK, a high centre-back, a deep centre-back, a striker; the places are listed in no order.
    const float formal[] = {0.01f, 0.2f, 0.15f, 0.5f};
    // Both lists are ranked by depth and paired rank by rank. The formal order is 0, 2, 1, 3 and
    // the order of places is 1, 3, 2, 0, which gives the pairs (0,1), (2,3), (1,2) and (3,0),
    // listed from the deepest player forward.
    const float places[] = {0.4f, 0.02f, 0.3f, 0.1f};
    const auto pairs = TeamRules::MatchByDepth(formal, places);
    const std::vector<std::pair<size_t, size_t>> expected = {{0, 1}, {2, 3}, {1, 2}, {3, 0}};
    EXPECT_EQ(pairs, expected);
    // Two places cannot serve four players, and this must throw rather than leave someone without
    // a place.
    const float tooFew[] = {0.1f, 0.2f};
    EXPECT_THROW(TeamRules::MatchByDepth(formal, tooFew), std::out_of_range);
}

TEST(TeamRulesTest, TheFiveTallestTakeTheFiveMostAdvancedCornerPlaces) {
    // A reversal takes the place of a random shuffle, so the outcome is fixed. Reversing the whole
    // list of places at once would send player 0 beyond place 4, so the checks below pass only if
    // the first five are shuffled among themselves.
    const auto reverse = [](std::vector<size_t>& items) { std::reverse(items.begin(), items.end()); };
    const auto pairs = TeamRules::CornerAssignment(9, 12, reverse);
    ASSERT_EQ(pairs.size(), 9u);
    for (const auto& [player, place] : pairs) {
        SCOPED_TRACE(player);
        if (player < 5) {
            EXPECT_LT(place, 5u);
        } else {
            EXPECT_GE(place, 5u);
        }
    }
    // The number of pairs is the smaller of the two counts, and a null shuffle is accepted.
    EXPECT_EQ(TeamRules::CornerAssignment(9, 3, nullptr).size(), 3u) << "surplus players stay where they stand";
    EXPECT_EQ(TeamRules::CornerAssignment(2, 7, nullptr).size(), 2u) << "surplus places stay empty";
}

TEST(TeamRulesTest, BallProgressIsMeasuredFromEachSidesOwnGoal) {
    // Progress is the distance from the side's own goal divided by the pitch length: for the goal
    // at 105 and the ball at 30 that is 75 / 105.
    EXPECT_FLOAT_EQ(TeamRules::BallProgress(0.0f, 30.0f, 105), 30.0f / 105.0f);
    EXPECT_FLOAT_EQ(TeamRules::BallProgress(105.0f, 30.0f, 105), 75.0f / 105.0f);
}

}  // namespace
