#include <gtest/gtest.h>

#include "swipe/keeper/KeeperDive.hpp"
#include "swipe/keeper/KeeperLevels.hpp"

using namespace Morwick::Swipe;
using Engine::Vector3;

namespace {

TEST(KeeperDive, TheWindowGrowsWithTheLevelAndTheDiveStartsInsideIt) {
    // A save clip of 1 s; the ball 12 m from the target's depth at 24 m/s arrives in 0.5 s.
    for (int level = 0; level < KeeperLevels::Count; ++level) {
        const float delay = KeeperLevels::DelayFactor(level);
        const auto start = DiveStart(1.0f, 1.0f, delay, 24.0f, -0.5f, -12.5f, 2.0f);
        EXPECT_EQ(start.has_value(), level >= 1) << "level " << level;
        if (start) EXPECT_NEAR(*start, std::min((delay - 0.5f) * 2.0f, 0.95f), 1e-5f) << "level " << level;
    }
    EXPECT_FLOAT_EQ(KeeperLevels::DelayFactor(0), 0.3f);
    EXPECT_FLOAT_EQ(KeeperLevels::DelayFactor(1), 0.7f);
    EXPECT_FLOAT_EQ(KeeperLevels::DelayFactor(7), 1.0f);
}

TEST(KeeperDive, ABallThatIsNotComingOrHasPassedNeverStartsADive) {
    EXPECT_FALSE(DiveStart(1.0f, 1.0f, 1.0f, 0.0f, -0.5f, -5.0f, 2.0f));    // Standing still along z.
    EXPECT_FALSE(DiveStart(1.0f, 1.0f, 1.0f, -10.0f, -0.5f, -5.0f, 2.0f));  // Going away.
    EXPECT_FALSE(DiveStart(1.0f, 1.0f, 1.0f, 20.0f, -0.5f, 0.5f, 2.0f));    // Already past the target's depth.
}

TEST(KeeperLevels, ANegativeOrTooLargeLevelIsRefusedAndChangesNothing) {
    const KeeperLevels table;
    LevelChoice choice;
    ASSERT_TRUE(choice.Set(5, table));
    for (int bad : {-1, -13, 14, 100}) {
        EXPECT_FALSE(choice.Set(bad, table)) << bad;
        EXPECT_EQ(choice.Level(), 5);
        EXPECT_EQ(choice.Previous(), 0);
    }
    EXPECT_EQ(table.Get(12)->_flyDistance, 2.1f);
    EXPECT_EQ(table.Get(13)->_moveSpeed, 2.6f);
}

TEST(KeeperLevels, LeavingTheUserLevelRestoresTheLastComputerLevel) {
    const KeeperLevels table;
    LevelChoice choice;
    choice.Set(5, table);
    choice.Set(KeeperLevels::UserLevel, table);
    choice.Set(KeeperLevels::UserLevel, table);  // 13 again keeps 5 as the level to go back to.
    EXPECT_EQ(choice.Previous(), 5);
    choice.Set(choice.Previous(), table);
    EXPECT_EQ(choice.Level(), 5);
}

TEST(KeeperDive, BlendValuesAndSaveCentre) {
    const Vector3 keeper(0.0f, 0.0f, -0.5f);
    const DiveBlend near = EvaluateBlend({0.3f, 1.0f, 0.0f}, keeper);
    EXPECT_FLOAT_EQ(near._distance, 0.0f);
    EXPECT_FLOAT_EQ(near._direction, 0.875f);
    const DiveBlend far = EvaluateBlend({-3.0f, 2.5f, 0.0f}, keeper);
    EXPECT_FLOAT_EQ(far._distance, 1.0f);
    EXPECT_FLOAT_EQ(far._direction, 0.0f);
    EXPECT_FLOAT_EQ(far._height, 1.0f);
}

TEST(KeeperDive, TheKeeperStandsOnTheBisectorNearerTheNearPost) {
    const Vector3 left(-3.66f, 0, 0), right(3.66f, 0, 0);
    const Vector3 centre = PlaceKeeper({0, 0.16f, -20}, left, right, -0.5f);
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.z, -0.5f, 1e-5f);
    // From the left (-x) the bisector meets the line left of the middle: the near post's side.
    const Vector3 side = PlaceKeeper({-12, 0.16f, -18}, left, right, -0.5f);
    EXPECT_LT(side.x, 0.0f);
    EXPECT_NEAR(side.z, -0.5f, 1e-5f);
}

TEST(KeeperDive, TheFlightCarriesTheHandToTheTargetUpToTheLevelsReach) {
    // 0.2 m beyond the hand's reach with 1.5 m to fly: a flight of 0.2 m and a drift of 0.4 m/s.
    const FlyPlan plan = PlanFlight(2.2f, 0.0f, 2.0f, 1.5f, true);
    EXPECT_NEAR(plan.deltaX, 0.2f, 1e-5f);
    EXPECT_NEAR(plan.endX, 0.2f, 1e-5f);
    EXPECT_NEAR(plan._postSaveMoveSpeed, 0.4f, 1e-5f);
    EXPECT_EQ(plan.move, 0);
    // Far out of reach: the computer keeper steps toward it (move is minus the side) and flies his most.
    const FlyPlan far = PlanFlight(-4.0f, 0.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(far.move, 1);
    EXPECT_NEAR(far.endX, -1.0f, 1e-5f);
    EXPECT_EQ(PlanFlight(-4.0f, 0.0f, 1.0f, 1.0f, false).move, 0);
}

}  // namespace
