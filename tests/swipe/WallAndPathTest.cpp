/*
 * Checks where the defending wall stands for a free kick and how a shot's path is laid out and
 * steered. The goal lies along x at z = 0 and balls sit at negative z. The wall tests turn an
 * angle into a ball spot and compare the number and places of the spots; the path tests check
 * bounds over seeded random balls, then single height rows and one steering step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "swipe/ai/ShotPath.hpp"
#include "swipe/wall/WallLayout.hpp"

using namespace Morwick::Swipe;
using Engine::Vector3;

namespace {

const Vector3 poleLeft(-3.66f, 0, 0), poleRight(3.66f, 0, 0);

// Angle 0 lies straight in front of the goal, at (0, 0.16, -distance). A positive angle moves the
// ball towards negative x, and ShootingAngle must give back the same sign.
Vector3 SpotAt(float angleDegrees, float distance) {
    const float a = angleDegrees * Engine::Math::Deg2Rad;
    return {-std::sin(a) * distance, 0.16f, -std::cos(a) * distance};
}

TEST(Wall, TheCountFallsWithTheShootingAngleOnEitherSide) {
    struct Case {
        float angle;
        // 9.9 and 10.1 stand on both sides of a step at 10 degrees. From 40.5 to 70 the count
        // stays at two.
        int count;
    } const cases[] = {{0, 6}, {9.9f, 6}, {10.1f, 5}, {19, 5}, {25, 4}, {35, 3}, {40.5f, 2}, {70, 2}};
    for (const auto& c : cases) {
        for (float side : {1.0f, -1.0f}) {
            const Vector3 ball = SpotAt(side * c.angle, 22.0f);
            EXPECT_NEAR(ShootingAngle(ball), side * c.angle, 1e-3f);
            EXPECT_EQ(WallSpots(ball, poleLeft, poleRight).size(), static_cast<size_t>(c.count))
                << side * c.angle << " degrees";
        }
    }
}

TEST(Wall, StraightInFrontItStartsOneSpacingOutsideTheLineToTheRightPost) {
    const Vector3 ball(0, 0.16f, -25);
    // The wall stands 11 m from the ball with 0.6 m between spots, so its depth is -25 + 11 = -14.
    // The line to the post crosses there at x = 1.61, which puts the first spot at 1.01 and the
    // sixth at 4.01.
    const auto spots = WallSpots(ball, poleLeft, poleRight, {11.0f, 0.6f});
    ASSERT_EQ(spots.size(), 6u);
    const float lineX = 3.66f * 11.0f / 25.0f;  // Where the ball-to-post line crosses the wall's depth.
    EXPECT_NEAR(spots[0].x, lineX - 0.6f, 1e-4f);
    for (size_t i = 0; i < spots.size(); ++i) {
        EXPECT_NEAR(spots[i].z, -14.0f, 1e-4f);
        EXPECT_EQ(spots[i].y, 0.0f);
        if (i) EXPECT_NEAR(spots[i].x - spots[i - 1].x, 0.6f, 1e-4f);
    }
}

TEST(ShotPath, EndPointsFollowDifficultyAndThePathRunsFromTheGoalBackToTheBall) {
    ShotPathSettings settings;
    // A fixed seed keeps the 200 balls the same on each run, so a failure can be repeated.
    Engine::Random random(7);
    for (int i = 0; i < 200; ++i) {
        // Cycles through 0, 0.5 and 1, which puts the least end distance from the middle at 0,
        // 1.65 and 3.3. The upper bound of 3.45 keeps the end inside the post at 3.66.
        const float difficulty = (i % 3) * 0.5f;
        const Vector3 ball(random.Range(-15.0f, 15.0f), 0.16f, random.Range(-30.0f, -16.5f));
        const ShotPath path = CreatePath(Direction::Both, 0.5f, difficulty, ball, 6.0f, false, settings, random);
        const float x = std::abs(path.end.x);
        EXPECT_GE(x, 3.3f * difficulty - 1e-4f);
        EXPECT_LE(x, 3.45f + 1e-4f);
        // Must stop the test here: front() and back() below need a point to read.
        ASSERT_GE(path.points.size(), 2u);
        EXPECT_NEAR(path.points.front().z, -3.0f, 1e-3f);
        for (size_t k = 1; k < path.points.size(); ++k) EXPECT_LT(path.points[k].z, path.points[k - 1].z);
        EXPECT_GT(path.points.back().z, ball.z);  // The ball's own spot is not a target.
        EXPECT_GE(path.curveOffset, path._maxLeft - 1e-4f);
        EXPECT_LE(path.curveOffset, path._maxRight + 1e-4f);
    }
}

TEST(ShotPath, HeightsComeFromTheRowsByDistance) {
    ShotPathSettings settings;
    EXPECT_FLOAT_EQ(HeightsAt(10.0f, settings)._yMid_Min, 2.6f);
    // 19 m and 20 m give different heights, so a new row takes over between them.
    EXPECT_FLOAT_EQ(HeightsAt(19.0f, settings)._yEnd_Max_When_Mid_Max, 1.5f);
    EXPECT_FLOAT_EQ(HeightsAt(20.0f, settings)._yEnd_Max_When_Mid_Max, 1.65f);
    EXPECT_FLOAT_EQ(HeightsAt(36.0f, settings)._yMid_Min, 3.2f);
}

TEST(ShotPath, SteeringHoldsTheForwardSpeedAndTurnsTowardThePoint) {
    // The point is 10 ahead and the speed is 24, so the sideways offsets scale by 2.4: x = 2 * 2.4
    // = 4.8 and y = 1 * 2.4. At strength 0.5 below, x gets half of the way from 0 to 4.8.
    const Vector3 v = SteerVelocity({0, 0, 24}, {2, 1, 10}, 24.0f, 1.0f);
    EXPECT_FLOAT_EQ(v.z, 24.0f);
    EXPECT_NEAR(v.x, 4.8f, 1e-4f);
    EXPECT_NEAR(v.y, 2.4f, 1e-4f);
    const Vector3 half = SteerVelocity({0, 0, 24}, {2, 1, 10}, 24.0f, 0.5f);
    EXPECT_NEAR(half.x, 2.4f, 1e-4f);
}

}  // namespace
