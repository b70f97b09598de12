/*
 * Drives the shootout's score, the slow-motion clock and the shot replay as plain objects, without
 * a world or scene. The tests feed in kicks, time steps and poses by hand, so the results follow
 * from the numbers given here alone.
 */
#include <gtest/gtest.h>

#include "swipe/camera/SlowMotionClock.hpp"
#include "swipe/flow/Shootout.hpp"
#include "swipe/replay/ShotRecording.hpp"

using namespace Morwick::Swipe;
using Engine::Vector3;

namespace {

TEST(Shootout, FivePairsAlternateUserFirstWithWallsOnPairsTwoAndFour) {
    Shootout shootout;
    // The user has the even places, with goals at 0 and 4, and the computer the odd ones, with
    // goals at 3, 5 and 9. That gives 2 to 3.
    const bool goals[] = {true, false, false, true, true, true, false, false, false, true};
    bool walls[10];
    for (int kick = 0; kick < 10; ++kick) {
        ASSERT_FALSE(shootout.Finished());
        EXPECT_EQ(shootout.UserKicks(), kick % 2 == 0);
        // Read before the kick is judged, because Judged moves on to the next kick, which may have
        // a different wall.
        walls[kick] = shootout.WallUp();
        shootout.Judged(goals[kick]);
    }
    EXPECT_TRUE(shootout.Finished());
    EXPECT_EQ(shootout.CountGoalMe(), 2);
    EXPECT_EQ(shootout.CountGoalAi(), 3);
    EXPECT_EQ(shootout.Result(), "You Lose");
    const bool expectedWalls[] = {false, false, true, true, false, false, true, true, false, false};
    for (int kick = 0; kick < 10; ++kick) EXPECT_EQ(walls[kick], expectedWalls[kick]) << kick;
    shootout.Restart();
    shootout.Judged(true);
    shootout.Judged(true);
    EXPECT_EQ(shootout.Result(), "Duel");
}

TEST(SlowMotionClock, EveryFourthKickSlowsNearTheGoalForSixRealSeconds) {
    const SlowMotionSettings settings;
    SlowMotionClock clock;
    const float step = 0.008f;
    for (int kick = 1; kick <= 8; ++kick) {
        // The reset must leave the count of kicks alone, or the fourth kick would never be
        // reached.
        clock.Reset();
        clock.OnKick(settings);
        EXPECT_EQ(clock.Armed(), kick % 4 == 0) << kick;
        EXPECT_EQ(clock.Step(10.0f, step, settings), 1.0f);  // Still far from the goal.
        if (!clock.Armed()) continue;
        EXPECT_FLOAT_EQ(clock.Step(2.0f, step, settings), 0.1f);
        int slowSteps = 1;
        while (clock.Step(2.0f, step * 0.1f, settings) < 1.0f) ++slowSteps;
        EXPECT_NEAR(slowSteps * step, 6.0f, 0.1f);  // 6 real seconds whatever the scaled step.
    }
}

TEST(ShotReplay, AReplayShowsTheRecordedPosesThenHandsOnTheLastVelocity) {
    ShotRecording record;
    record.Begin({3, 0.16f, -20});
    for (int i = 0; i < 100 && record.Capturing(); ++i) {
        // The ball moves 0.4 nearer per sample: sample 42 is at -3.2 and sample 43 at -2.8, the
        // first one past the limit of -3. The position is read back below as the pose's speed
        // member.
        const float z = -20.0f + 0.4f * static_cast<float>(i);
        record.Capture({{3, 0.16f + 0.01f * i, z}, {0, float(i), 0}}, {{0, 1, 24}, {0, float(i), 0}}, -3.0f, false);
    }
    // The record ends at the first pose at or past the near limit.
    ASSERT_FALSE(record.Poses().empty());
    EXPECT_GE(record.Poses().back().speed.z, -3.0f);
    EXPECT_LT(record.Poses()[record.Poses().size() - 2].speed.z, -3.0f);

    for (int run = 0; run < 2; ++run) {  // A second replay of the same shot shows the same thing.
        ShotPlayback playback;
        playback.Start(record);
        size_t shown = 0;
        while (auto frame = playback.Next(record)) {
            EXPECT_EQ(frame->pose.speed, record.Poses()[shown].speed);
            EXPECT_EQ(frame->pose.angularSpeed, record.Poses()[shown].angularSpeed);
            ++shown;
            // The velocity is handed over together with the last pose and not before, so the ball
            // is released exactly where the record ends.
            EXPECT_EQ(frame->release.has_value(), shown == record.Poses().size());
            if (frame->release) EXPECT_EQ(frame->release->angularSpeed, record.Motions().back().angularSpeed);
        }
        EXPECT_EQ(shown, record.Poses().size());
        EXPECT_FALSE(playback.Playing());
    }
}

TEST(ShotReplay, AReplayBeforeAnyKickDoesNothing) {
    ShotRecording record;
    ShotPlayback playback;
    // Starting on an empty record must leave the playback stopped, so that Next has no pose to
    // look for.
    playback.Start(record);
    EXPECT_FALSE(playback.Playing());
    EXPECT_FALSE(playback.Next(record));
}

}  // namespace
