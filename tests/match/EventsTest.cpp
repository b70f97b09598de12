// The match event records: where a ball left the pitch, a throw-in's point, the goal's side and minute,
// and value records on the bus.
#include <gtest/gtest.h>

#include "core/events/EventManager.hpp"
#include "engine/scene/Time.hpp"
#include "match/events/BallEvents.hpp"
#include "match/events/EndLine.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/manager/MatchManager.hpp"

namespace {

using Morwick::MatchEngine::Events::EndLine;

// L runs along x and W along z, so the goal lines are x = 0 and x = 85 and the touchlines are z =
// 0 and z = 60.
constexpr int L = 85;
constexpr int W = 60;

TEST(EndLineTest, QuartersNumberTheFourHalvesOfTheTwoGoalLines) {
    struct Case {
        float x, z;
        int quarter;
    };
    // The far goal line adds 2 and the upper half of the width adds 1, so {85.5, 50} gives 2 + 1 =
    // 3, while z = 30.01 is just past the middle.
    const Case cases[] = {
        {-0.5f, 10.0f, 0},  {-0.5f, 50.0f, 1}, {85.5f, 10.0f, 2},
        {85.5f, 50.0f, 3},  {-0.5f, 30.0f, 0},  // exactly half the width counts as the lower half
        {90.0f, 30.01f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndLine::GetCornerIndex({c.x, 0.2f, c.z}, L, W), c.quarter) << c.x << ", " << c.z;
    }
    // A ball exactly on a goal line, at 0 or 85, has not gone out; the index needs x strictly
    // beyond it.
    for (float x : {0.0f, 40.0f, 85.0f}) EXPECT_EQ(EndLine::GetCornerIndex({x, 0, 5}, L, W), -1) << x;
}

TEST(EndLineTest, AThrowInMovesTheBallATenthOfAMetreBackTowardThePitch) {
    struct Case {
        float z, reported;
    };
    // The step is a fixed 0.1 and its direction depends on the half: z = 30 still moves up. It is
    // no clamp, so -0.3 becomes -0.2 and stays outside the line.
    for (const Case c : {Case{-0.3f, -0.2f}, Case{30.0f, 30.1f}, Case{30.5f, 30.4f}, Case{60.0f, 59.9f}}) {
        const auto p = EndLine::ThrowInPosition({12.0f, 0.3f, c.z}, W);
        EXPECT_FLOAT_EQ(p.z, c.reported) << c.z;
        EXPECT_FLOAT_EQ(p.x, 12.0f);
        EXPECT_FLOAT_EQ(p.y, 0.3f);
    }
}

TEST(EndLineTest, TheGoalAtXZeroIsTheHomeGoalAndMinutesRoundUp) {
    EXPECT_TRUE(EndLine::IsHomeGoal(-0.4f, L));
    // 42.5 is exactly half of 85 and still counts as the home side.
    EXPECT_TRUE(EndLine::IsHomeGoal(42.5f, L));
    EXPECT_FALSE(EndLine::IsHomeGoal(85.3f, L));
    EXPECT_EQ(EndLine::GoalMinute(37.2f), 38);
    EXPECT_EQ(EndLine::GoalMinute(37.0f), 37);
    EXPECT_EQ(EndLine::GoalMinute(0.01f), 1);
}

struct ClockWatcher {
    std::vector<float> seen;
    void OnTime(Morwick::MatchEngine::Events::GameTimeEvent record) {
        seen.push_back(record.GameTime);
        record.GameTime = -1.0f;  // A receiver's own copy: the next one still sees the clock.
    }
};

TEST(MatchEventsTest, AClockRecordReachesEveryReceiverUnchanged) {
    using Morwick::Events::EventManager;
    using Morwick::MatchEngine::Events::GameTimeEvent;
    ClockWatcher first, second;
    EventManager::Subscribe<GameTimeEvent>(&first, &ClockWatcher::OnTime);
    EventManager::Subscribe<GameTimeEvent>(&second, &ClockWatcher::OnTime);
    EventManager::Trigger<GameTimeEvent>(GameTimeEvent(12.5f));
    // The bus is static and was given the addresses of two locals, so both must leave it before
    // they go out of scope.
    EventManager::UnSubscribe<GameTimeEvent>(&first, &ClockWatcher::OnTime);
    EventManager::UnSubscribe<GameTimeEvent>(&second, &ClockWatcher::OnTime);
    EXPECT_EQ(first.seen, std::vector<float>{12.5f});
    EXPECT_EQ(second.seen, std::vector<float>{12.5f});
}

}  // namespace

namespace {

// Keeps only whether each record was there, so a pause followed by a resume reads as true, then
// false.
struct PauseWatcher {
    std::vector<bool> shown;
    void OnPause(std::shared_ptr<Morwick::MatchEngine::Events::MatchPauseEvent> record) {
        shown.push_back(record != nullptr);
    }
};

TEST(MatchPauseTest, PausingTwiceResumesAtTheMatchSpeedAndRaisesARecordThenAnEmptyOne) {
    using Morwick::Events::EventManager;
    using Morwick::MatchEngine::MatchPause;
    using Morwick::MatchEngine::Events::MatchPauseEvent;
    PauseWatcher watcher;
    EventManager::Subscribe<MatchPauseEvent>(&watcher, &PauseWatcher::OnPause);
    // A scale other than the usual 1 shows that resuming brings back the stored value and not a
    // constant.
    Engine::Time::SetTimeScale(1.5f);
    ASSERT_FALSE(MatchPause::IsPaused());
    MatchPause::Pause();
    EXPECT_TRUE(MatchPause::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // The same call toggles: made while paused, it resumes.
    MatchPause::Pause();
    EXPECT_FALSE(MatchPause::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.5f);
    EventManager::UnSubscribe<MatchPauseEvent>(&watcher, &PauseWatcher::OnPause);
    EXPECT_EQ(watcher.shown, (std::vector<bool>{true, false}));
    // The time scale is global and would otherwise carry over into later tests.
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
