// The human control's decisions on plain values: stick, effort, tactic steps and the pointer's place.
#include <gtest/gtest.h>

#include <cmath>

#include "match/input/InputRules.hpp"

namespace {

using namespace Morwick::MatchEngine::Input::InputRules;
using Engine::Vector2;
using Engine::Vector3;
using Morwick::MatchEngine::Players::PlayerController::MovementType;
using Morwick::MatchEngine::Tactics::TacticPresetTypes;

// The rows agree with x = stick.x * cos(yaw) + stick.y * sin(yaw) and z = stick.y * cos(yaw) -
// stick.x * sin(yaw). At yaw 90, for instance, up on the stick becomes +x and right becomes -z.
TEST(InputRulesTest, UpOnTheStickIsAwayFromTheCameraInEveryView) {
    struct Case {
        float yaw;
        Vector2 stick;
        Vector3 pitch;
    };
    const Case cases[] = {
        {0.0f, {0, 1}, {0, 0, 1}},   {0.0f, {1, 0}, {1, 0, 0}},          {90.0f, {0, 1}, {1, 0, 0}},
        {90.0f, {1, 0}, {0, 0, -1}}, {180.0f, {0, 0.5f}, {0, 0, -0.5f}}, {-90.0f, {0, 1}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 got = StickToPitch(c.stick, c.yaw);
        // The sine and cosine of a quarter or half turn are not exact in float, so x and z get a
        // tolerance, while the height must be exactly zero.
        EXPECT_NEAR(got.x, c.pitch.x, 1e-5f) << c.yaw;
        EXPECT_EQ(got.y, 0.0f);
        EXPECT_NEAR(got.z, c.pitch.z, 1e-5f) << c.yaw;
    }
}

// Each band includes its lower limit: 0.3 is already Relax, 0.5 is Normal and 0.75 is BestHeCanDo.
// Below the threshold passed second, the result is empty.
TEST(InputRulesTest, TheDeflectionPicksTheEffort) {
    EXPECT_FALSE(Effort(0.0f, 0.3f));
    EXPECT_FALSE(Effort(0.29f, 0.3f)) << "a tiny push stands him still";
    const std::pair<float, MovementType> cases[] = {
        {0.3f, MovementType::Relax},   {0.49f, MovementType::Relax},       {0.5f, MovementType::Normal},
        {0.74f, MovementType::Normal}, {0.75f, MovementType::BestHeCanDo}, {1.0f, MovementType::BestHeCanDo}};
    for (auto [deflection, effort] : cases) EXPECT_EQ(Effort(deflection, 0.3f), effort) << deflection;
}

TEST(InputRulesTest, TacticButtonsStepThroughTheSixPresetsAndWrap) {
    struct Case {
        TacticPresetTypes from;
        bool up;
        TacticPresetTypes to;
    };
    // ParkTheBus and Offensive are the two ends of the cycle. ParameterCount is no preset of its
    // own, yet it has to step onto a real one: up to the first, down to the last.
    const Case cases[] = {
        {TacticPresetTypes::Balanced, true, TacticPresetTypes::HighPressure},
        {TacticPresetTypes::Balanced, false, TacticPresetTypes::CounterAttack},
        {TacticPresetTypes::Offensive, true, TacticPresetTypes::ParkTheBus},
        {TacticPresetTypes::ParkTheBus, false, TacticPresetTypes::Offensive},
        {TacticPresetTypes::ParameterCount, true, TacticPresetTypes::ParkTheBus},
        {TacticPresetTypes::ParameterCount, false, TacticPresetTypes::Offensive},
    };
    for (const Case& c : cases) EXPECT_EQ(StepPreset(c.from, c.up), c.to) << static_cast<int>(c.from) << c.up;
}

TEST(InputRulesTest, ThePointerSitsOverAPlayerOnScreenAndAtTheEdgeTowardOneOffIt) {
    const Vector2 screen(844, 390);
    // The arguments are the player's screen point, the ball's and the screen size; the third
    // component is the depth, negative behind the camera.
    const PointerPlacement over = PlacePointer({300, 200, 20}, {400, 150, 25}, screen);
    EXPECT_EQ(over.position, Vector2(300, 200));
    EXPECT_EQ(over.angle, -90.0f) << "points down at him";

    // Above the top margin: on the line from the ball, just past the margin, pointing up at him.
    const PointerPlacement above = PlacePointer({422, 600, 30}, {422, 100, 25}, screen);
    // Player and ball share x = 422, so the line between them is vertical and x must not change.
    // The margin is 50 pixels, so y has to end between 340 and about 341.
    EXPECT_NEAR(above.position.x, 422.0f, 1e-3f);
    EXPECT_GT(above.position.y, 390.0f - 50.0f);
    EXPECT_LT(above.position.y, 390.0f - 50.0f + 1.001f);
    EXPECT_NEAR(above.angle, 90.0f, 1e-3f);

    // A ball off the screen keeps the pointer on the ball.
    const PointerPlacement offBall = PlacePointer({-200, 200, 30}, {20, 200, 25}, screen);
    // The ball at x = 20 is already outside the 50 pixel margin, so the pointer does not move from
    // it. The player is straight to the left, where 180 and -180 mean the same, hence the absolute
    // value.
    EXPECT_EQ(offBall.position, Vector2(20, 200));
    EXPECT_NEAR(std::abs(offBall.angle), 180.0f, 1e-3f);
}

TEST(InputRulesTest, ThePointersSearchEndsForAPlayerBehindTheCamera) {
    const Vector2 screen(844, 390);
    // Straight behind the ball along the view: no sideways step at all.
    const PointerPlacement behindBall = PlacePointer({422, 195, -30}, {422, 195, 25}, screen);
    // Both screen points coincide, so the direction between them has no length: dividing by it
    // would give NaN, and stepping along it would never reach an edge.
    EXPECT_TRUE(std::isfinite(behindBall.position.x) && std::isfinite(behindBall.position.y));
    // Behind the camera, mirrored into the screen: still shown at an edge, not over a wrong place.
    const PointerPlacement behind = PlacePointer({600, 100, -10}, {422, 195, 25}, screen);
    const Vector2 p = behind.position;
    // The 50 pixel margin on an 844 by 390 screen leaves 50 to 794 across and 50 to 340 up; the
    // pointer must lie strictly outside that on at least one side.
    const bool atEdge = p.x < 50.0f || p.x > 794.0f || p.y < 50.0f || p.y > 340.0f;
    EXPECT_TRUE(atEdge) << p.x << ", " << p.y;
    EXPECT_LT(behind.position.x, 422.0f) << "mirrored: a player behind and to the right is off to the left";
}

}  // namespace
