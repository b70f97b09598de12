#include <gtest/gtest.h>

#include "engine/runtime/FrameClock.hpp"

namespace {

using Engine::FrameClock;

TEST(FrameClockTest, RunsTheFramesThatAreDueAndDropsAStall) {
    FrameClock clock;
    EXPECT_EQ(clock.Due(10.0, 5), 1);  // The first call runs one frame at once.
    EXPECT_EQ(clock.Due(10.0 + 0.5 / 60, 5), 0);
    EXPECT_EQ(clock.Due(10.0 + 2.0 / 60, 5), 2);
    EXPECT_NEAR(clock.UntilNext(10.0 + 2.0 / 60), 1.0 / 60, 1e-9);
    EXPECT_EQ(clock.Due(20.0, 5), 5);  // Ten seconds behind: five frames, then the rest is dropped.
    EXPECT_EQ(clock.Due(20.0 + 0.5 / 60, 5), 0);
    EXPECT_EQ(clock.Due(20.0 + 1.0 / 60, 5), 1);
}

}  // namespace
