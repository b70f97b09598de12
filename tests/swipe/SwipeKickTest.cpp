/*
 * Checks the arithmetic that turns a finger's stroke into a kick, with no scene. Strokes are in
 * pixels and are scaled by factors taken from the screen's size. KickVelocity gives a velocity or
 * nothing, ApplyAfterTouch then bends a velocity in flight, and SpotSpeed and PivotYaw depend on
 * where the ball lies.
 */
#include <gtest/gtest.h>

#include <optional>

#include "swipe/shot/SwipeKick.hpp"

using namespace Morwick::Swipe;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A 1920 x 1080 landscape screen: minDistance 112.5 px.
const SwipeFactors factors = SwipeFactors::ForScreen(1920.0f, 1080.0f);

// Vertical factors divide by the screen's height and the sideways one by its width, so the same
// fraction of any screen has the same effect.
TEST(SwipeKick, FactorsFollowTheScreen) {
    EXPECT_FLOAT_EQ(factors.factorUp, 16.32f / 1080.0f);
    EXPECT_FLOAT_EQ(factors.factorDown, 5.76f / 1080.0f);
    EXPECT_FLOAT_EQ(factors.factorLeftRight, 15.04f / 1920.0f);
    EXPECT_FLOAT_EQ(factors.minDistance, 112.5f);
}

struct StrokeCase {
    const char* what;
    Vector2 begin, now;
    std::optional<Vector3> hit;  // In the ball's frame, ground level.
    bool kicks;
};

// The length limit is inclusive: 112.5 px kicks and 112 px does not. A hit only 0.01 ahead is
// refused because the sideways speed follows x / z: 4 / 0.01 * 24 would be 9600.
TEST(SwipeKick, OnlyALongUpwardStrokeWhoseRayLandsAheadOfTheBallKicks) {
    const Vector3 ahead(2.0f, 0.0f, 20.0f);
    const StrokeCase cases[] = {
        {"upward and long", {900, 100}, {940, 400}, ahead, true},
        {"exactly the minimum length", {900, 100}, {900, 212.5f}, ahead, true},
        {"just short of it", {900, 100}, {900, 212.0f}, ahead, false},
        {"downward", {900, 600}, {900, 100}, ahead, false},
        {"sideways", {200, 300}, {1500, 300}, ahead, false},
        {"ray met nothing (or the ball)", {900, 100}, {900, 500}, std::nullopt, false},
        {"ray landed behind the ball", {900, 100}, {900, 500}, Vector3(1.0f, 0.0f, -3.0f), false},
        {"ray landed level with the ball", {900, 100}, {900, 500}, Vector3(4.0f, 0.0f, 0.0f), false},
        {"ray landed a hair ahead", {900, 100}, {900, 500}, Vector3(4.0f, 0.0f, 0.01f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KickVelocity(c.begin, c.now, factors, c.hit, 24.0f).has_value(), c.kicks) << c.what;
    }
}

TEST(SwipeKick, TheKickHeadsThroughTheHitPointWithLiftFromTheStrokesHeight) {
    // The stroke rises 540 px, so the lift is 540 * 16.32 / 1080 = 8.16, and x is 24 * -3 / 18 =
    // -4. The stroke's own 60 px sideways do not enter x.
    const auto v = KickVelocity({900, 100}, {960, 640}, factors, Vector3(-3.0f, 0.0f, 18.0f), 24.0f);
    ASSERT_TRUE(v);
    EXPECT_FLOAT_EQ(v->z, 24.0f);
    EXPECT_FLOAT_EQ(v->x / v->z, -3.0f / 18.0f);  // Straight through the hit point on the ground.
    EXPECT_FLOAT_EQ(v->y, 540.0f * factors.factorUp);
}

TEST(SwipeKick, AfterTouchLiftsMoreThanItDipsAndSpinsWithTheSidewaysStep) {
    const Vector3 v(1.0f, 5.0f, 24.0f);
    const auto up = ApplyAfterTouch(v, {0.0f, 100.0f}, factors);
    const auto down = ApplyAfterTouch(v, {0.0f, -100.0f}, factors);
    EXPECT_FLOAT_EQ(up.velocity.y - v.y, 100.0f * factors.factorUp);
    EXPECT_FLOAT_EQ(v.y - down.velocity.y, 100.0f * factors.factorDown);
    // The step of -50 px gives a spin of about -0.39, and 0.8 of that, about -0.31, goes into the
    // sideways speed.
    const auto side = ApplyAfterTouch(v, {-50.0f, 0.0f}, factors);
    EXPECT_FLOAT_EQ(side.velocity.x - v.x, -50.0f * factors.factorLeftRight * 0.8f);
    EXPECT_FLOAT_EQ(side.spin, -50.0f * factors.factorLeftRight);
    EXPECT_FLOAT_EQ(side.velocity.z, 24.0f);
}

TEST(SwipeKick, SpotSpeedAndPivotYaw) {
    EXPECT_FLOAT_EQ(SpotSpeed(10.0f, 16.5f, 30.0f, 18.0f, 30.0f), 18.0f);
    // 23.25 is halfway from 16.5 to 30, so the speed is halfway from 18 to 30. Outside that range
    // it stays at the nearer end.
    EXPECT_FLOAT_EQ(SpotSpeed(23.25f, 16.5f, 30.0f, 18.0f, 30.0f), 24.0f);
    EXPECT_FLOAT_EQ(SpotSpeed(40.0f, 16.5f, 30.0f, 18.0f, 30.0f), 30.0f);
    // Straight in front the pivot looks along +z; from the left (-x) it turns toward +x.
    EXPECT_NEAR(PivotYaw(0.0f, -20.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(PivotYaw(-20.0f, -20.0f), 45.0f, 1e-4f);
    EXPECT_NEAR(PivotYaw(20.0f, -20.0f), -45.0f, 1e-4f);
}

}  // namespace
