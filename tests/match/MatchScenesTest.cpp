/*
 * Runs the goal celebration and the end of a match against an in-memory match, so no engine world
 * is needed. A test raises a goal or final whistle through EventManager, MatchSceneManager reacts
 * by calling the context interface, and FakeMatch records those calls as plain values that the
 * test reads back. Time moves only when a test advances the fake clock, which also fires the
 * delayed callbacks the scenes have queued. The handlers are expected to have run by the time
 * Trigger returns, since tests check score and status directly after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/events/EventManager.hpp"
#include "match/scenes/GoalCelebrationScene.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "match/scenes/IMatchSceneContext.hpp"

using namespace Morwick::MatchEngine;
using namespace Morwick::MatchEngine::MatchScenes;
using Enums::MatchStatus;
using Morwick::Events::EventManager;

namespace {

// A match of plain values: players 0..3 at home, 4..7 away, a clock moved by hand and timers run by it.
class FakeMatch final : public IMatchSceneContext {
public:
    // What the scenes last did to one player. The away-goal test expects physics and layer1 back
    // at these defaults once the celebration ends.
    struct Player {
        int team;
        Engine::Vector3 position;
        bool physics = true;
        float layer1 = 0.0f;
        std::string state;
    };
    std::vector<Player> players;
    MatchStatus status = MatchStatus::Playing;
    int home = 0, away = 0, whichTeamStarted = 0;
    float now = 100.0f;
    std::optional<int> scorer;
    bool reachable = true;  ///< False: nobody ever arrives where he runs.
    int restarts = 0;
    bool goalColliders = false;
    // Each entry holds an absolute due time on the fake clock, not a remaining delay, and its
    // callback.
    std::vector<std::pair<float, std::function<void()>>> timers;
    // Player 2 starts at (30, 0, 30), about 35 m from the first point and 56 m from the second, so
    // his nearest point is the first.
    std::vector<Engine::Vector3> points{{5, 0, 5}, {80, 0, 55}};
    float zoom = 0.0f;
    bool joystick = true;

    FakeMatch() {
        // Players stand in a row at x = 10, 20 and so on up to 80, which leaves player 7 four
        // metres from the ball at x = 84.
        for (int i = 0; i < 8; ++i) players.push_back({i < 4 ? 0 : 1, {10.0f + 10.0f * i, 0, 30}});
    }
    // Moves the clock, firing due timers in order; a timer may add more.
    void Advance(float seconds) {
        // The clock jumps the whole way before any timer fires, so a timer added by a callback
        // counts from the new time. Due timers fire in the order they were added, not by due time.
        now += seconds;
        for (bool fired = true; fired;) {
            fired = false;
            for (size_t i = 0; i < timers.size(); ++i) {
                if (timers[i].first > now) continue;
                // The callback is moved out and its entry erased before the call, because it may
                // add timers and so move the vector's storage. The scan then restarts from the
                // front.
                auto done = std::move(timers[i].second);
                timers.erase(timers.begin() + static_cast<long>(i));
                done();
                fired = true;
                break;
            }
        }
    }

    MatchStatus Status() const override { return status; }
    void SetStatus(MatchStatus s) override { status = s; }
    void AddGoal(int side) override { ++(side == 1 ? away : home); }
    // The numbering differs from AddGoal, where 1 is the away side: here the tests expect 1 when
    // home kicks off and 2 when away does.
    void SetKickOffSide(int side) override { whichTeamStarted = side; }
    // Rounding to the nearest would give 41, so the 42 expected in the goal event shows that the
    // minute rounds up.
    float Minutes() const override { return 41.2f; }
    float Now() const override { return now; }
    Engine::Vector2 FieldEnd() const override { return {85, 60}; }
    void SetGoalColliders(bool on) override { goalColliders = on; }
    std::span<const Engine::Vector3> CelebrationPoints() const override { return points; }
    void RestartFromCentre(Engine::Vector3) override { ++restarts; }
    void ReleaseBall() override {}
    Engine::Vector3 BallPosition() const override { return {84, 0, 30}; }
    void After(float seconds, std::function<void()> done) override {
        timers.emplace_back(now + seconds, std::move(done));
    }
    // Real time and match time share one clock here, so Advance fires both kinds of delay.
    void AfterRealTime(float seconds, std::function<void()> done) override { After(seconds, std::move(done)); }
    int PlayerCount() const override { return static_cast<int>(players.size()); }
    int TeamOf(int p) const override { return players[static_cast<size_t>(p)].team; }
    Engine::Vector3 PositionOf(int p) const override { return players[static_cast<size_t>(p)].position; }
    Morwick::Database::PlayerPtr RecordOf(int) const override { return nullptr; }
    std::optional<int> GoalScorer(int) const override { return scorer; }
    // A reachable player arrives within the call, and true reports the arrival; otherwise he stays
    // put and the caller keeps getting false.
    bool MoveTo(int p, Engine::Vector3 to, MovementType, float) override {
        if (reachable) players[static_cast<size_t>(p)].position = to;
        return reachable;
    }
    void ProcessMovement(int, float) override {}
    void SetPhysics(int p, bool on) override { players[static_cast<size_t>(p)].physics = on; }
    void SetArrowActive(int, bool) override {}
    void SetAnimatorBool(int, Players::PlayerController::PlayerAnimatorVariable, bool) override {}
    void SetLayerWeight(int p, int layer, float w) override {
        if (layer == 1) players[static_cast<size_t>(p)].layer1 = w;
    }
    void PlayState(int p, std::string_view state) override { players[static_cast<size_t>(p)].state = state; }
    void StartCelebrationCamera(int, Camera::CelebrationCamStyle, Engine::Vector3, float) override {}
    void SetCelebrationAnimStarted(bool) override {}
    void SetZoomMultiplier(float z) override { zoom = z; }
    void ReturnCameraToPlay() override {}
    void ResetJoystick() override {}
    void ShowJoystick(bool shown) override { joystick = shown; }
};

struct Raised {
    std::vector<Events::GoalScoredEvent> goals;
    void OnGoalScored(Events::GoalScoredEvent e) { goals.push_back(std::move(e)); }
};

class MatchScenesTest : public ::testing::Test {
protected:
    // The subscription is tied to the address of raised, so TearDown must remove it before the
    // fixture is destroyed.
    void SetUp() override { EventManager::Subscribe<Events::GoalScoredEvent>(&raised, &Raised::OnGoalScored); }
    void TearDown() override { EventManager::UnSubscribe<Events::GoalScoredEvent>(&raised, &Raised::OnGoalScored); }
    static void Goal(bool awayScored) {
        EventManager::Trigger<Events::GoalEvent>(std::make_shared<Events::GoalEvent>(awayScored));
    }
    // The clock goes first, so timers due in this frame have fired before the scenes update.
    ESceneResult Frame(float dt = 1.0f / 60.0f) {
        match->Advance(dt);
        return scenes.UpdateScenes(dt);
    }

    // Must stay declared before scenes, whose initializer copies this pointer.
    std::shared_ptr<FakeMatch> match = std::make_shared<FakeMatch>();
    MatchSceneManager scenes{match};
    Raised raised;
};

TEST_F(MatchScenesTest, NothingRunsUntilAGoalOrTheWhistle) {
    EXPECT_EQ(Frame(), ESceneResult::Failed);
    EXPECT_EQ(match->status, MatchStatus::Playing);
}

TEST_F(MatchScenesTest, AwayGoalCelebratesThenGivesTheHomeSideTheKickOff) {
    match->scorer = 6;
    match->reachable = false;  // He never arrives: his clip starts on the time limit.
    Goal(true);
    EXPECT_EQ(match->away, 1);
    EXPECT_EQ(match->status, MatchStatus::Freeze | MatchStatus::Special);
    ASSERT_EQ(raised.goals.size(), 1u);
    EXPECT_TRUE(raised.goals[0].Side);
    EXPECT_EQ(raised.goals[0].Minute, 42) << "the minute rounds up";
    EXPECT_TRUE(match->goalColliders);
    // The conceding side and the teammates left out stand still; the scorer and 3 to 5 mates run.
    int running = 0;
    // Everyone starts with physics on, so a count of 4 means the four home players were switched
    // off.
    for (const auto& p : match->players) running += p.physics ? 1 : 0;
    EXPECT_EQ(running, 4) << "the away side has four players: the scorer and all three mates";
    EXPECT_EQ(match->players[1].layer1, 1.0f) << "the conceding side mourns";

    EXPECT_EQ(Frame(), ESceneResult::FreeLogic);
    match->Advance(1.0f);
    EXPECT_FLOAT_EQ(match->zoom, GoalCelebrationScene::CELEBRATION_ZOOM_MULTIPLIER);
    // At 60 frames a second, 400 frames give about 6.7 s, a bound that ends the loop if the clip
    // never starts.
    for (int i = 0; i < 400 && match->players[6].state.empty(); ++i) EXPECT_EQ(Frame(), ESceneResult::FreeLogic);
    EXPECT_FALSE(match->players[6].state.empty()) << "clip started within 6 s of the goal";
    EXPECT_EQ(match->players[6].state.rfind("Celebrate", 0), 0u);
    EXPECT_GE(match->now - 100.0f, GoalCelebrationScene::CELEBRATION_TIME);
    EXPECT_EQ(Frame(), ESceneResult::Failed) << "the clip plays with the scene inactive";
    EXPECT_EQ(match->status, MatchStatus::Freeze | MatchStatus::Special);

    match->Advance(5.0f);  // The longest clip.
    EXPECT_EQ(match->players[6].state, "NormalLocomotion");
    EXPECT_EQ(match->status, MatchStatus::Freeze) << "the kick-off flow takes over from here";
    EXPECT_EQ(match->whichTeamStarted, 1);
    EXPECT_EQ(match->restarts, 1);
    EXPECT_FALSE(match->goalColliders);
    EXPECT_FLOAT_EQ(match->zoom, 0.0f);
    for (const auto& p : match->players) {
        EXPECT_TRUE(p.physics);
        EXPECT_EQ(p.layer1, 0.0f);
    }
    EXPECT_EQ(Frame(), ESceneResult::Failed);
}

TEST_F(MatchScenesTest, HomeGoalReachingThePointGivesTheAwaySideTheKickOff) {
    match->scorer = 2;
    Goal(false);
    EXPECT_EQ(match->home, 1);
    EXPECT_EQ(Frame(), ESceneResult::FreeLogic);
    EXPECT_EQ(match->players[2].position, (Engine::Vector3{5, 0, 5})) << "ran to the nearest point";
    EXPECT_FALSE(match->players[2].state.empty()) << "arrived: the clip starts at once";
    match->Advance(5.0f);
    EXPECT_EQ(match->whichTeamStarted, 2);
    EXPECT_EQ(match->restarts, 1);
}

// Scorer 1 belongs to the home side while the goal counts for away, and that mismatch makes it an
// own goal. Player 7 is 4 m from the ball, player 6 is 14 m.
TEST_F(MatchScenesTest, OwnGoalIsCelebratedByTheScoringSidesPlayerNearestTheBall) {
    match->scorer = 1;  // A home player put it in his own net for the away side.
    Goal(true);
    Frame();
    EXPECT_FALSE(match->players[7].state.empty()) << "player 7 stands nearest the ball";
}

// With scorer left empty there is no celebration: the kick-off is set up inside the Goal call, and
// the status is Freeze without Special.
TEST_F(MatchScenesTest, GoalWithoutScorerRestartsAtOnce) {
    Goal(true);
    EXPECT_EQ(match->away, 1);
    EXPECT_EQ(match->restarts, 1);
    EXPECT_EQ(match->whichTeamStarted, 1);
    EXPECT_EQ(match->status, MatchStatus::Freeze);
    ASSERT_EQ(raised.goals.size(), 1u);
    EXPECT_EQ(Frame(), ESceneResult::Failed);
}

TEST_F(MatchScenesTest, FinalWhistleBlocksEveryFrameOnceTheCelebrationRunIsOver) {
    match->scorer = 2;
    Goal(false);
    EXPECT_EQ(Frame(), ESceneResult::FreeLogic);
    EventManager::Trigger<Events::FinalWhistleEvent>(std::make_shared<Events::FinalWhistleEvent>(nullptr, nullptr));
    // Two seconds of frames, to show that the block persists; the assertion stops at the first
    // frame that differs.
    for (int i = 0; i < 120; ++i) ASSERT_EQ(Frame(), ESceneResult::BlockLogic) << "frame " << i;
    // The fake changes positions only in MoveTo, so the scene has sent all eight players to this
    // spot, outside the pitch at z = -50.
    for (const auto& p : match->players) EXPECT_EQ(p.position, (Engine::Vector3{42.5f, 0, -50}));
    EXPECT_FALSE(match->joystick) << "nothing is left to steer once the match is over";
}

TEST_F(MatchScenesTest, DisposedScenesIgnoreGoalsAndPendingTimers) {
    match->scorer = 2;
    Goal(false);
    Frame();  // The clip is under way, its end on a timer.
    scenes.Dispose();
    // Ten seconds outlasts the longest clip, so the pending end-of-clip timer does fire and must
    // find its scene disposed.
    match->Advance(10.0f);
    EXPECT_EQ(match->restarts, 0) << "a timer of a disposed scene does nothing";
    // The score staying at 1 shows that disposal also ended the reaction to goal events.
    Goal(false);
    EXPECT_EQ(match->home, 1);
}

}  // namespace
