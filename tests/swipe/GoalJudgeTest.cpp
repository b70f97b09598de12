/*
 * Feeds hand-placed ball positions to a GoalJudge, with no scene or physics, and checks its
 * answers. Begin opens a shot; Step takes the ball's position, squared speed and frame time and
 * returns nothing yet or a verdict with goal, area and icon point. The fixture holds the goal
 * mouth and area boxes, and gtest builds it anew for each test.
 */
#include <gtest/gtest.h>

#include "swipe/goal/GoalJudge.hpp"

using namespace Morwick::Swipe;
using Engine::Vector3;

namespace {

constexpr float frame = 1.0f / 60.0f;

class GoalJudgeTest : public ::testing::Test {
protected:
    // The mouth runs from x -3.66 to 3.66 and up to 2.44, with the line at z 0 and the back at z
    // 2. The edge cases below sit on these very numbers.
    void SetUp() override {
        mouth = {-3.66f, 3.66f, 2.44f, 0.0f, 2.0f};
        // Top along the crossbar, then the two sides and the two top corners, which overlap Top and the sides.
        areas._areaTop = Box{{-3.66f, 1.8f, 0.0f}, {3.66f, 2.44f, 2.0f}};
        areas._areaLeft = Box{{-3.66f, 0.0f, 0.0f}, {-2.4f, 2.44f, 2.0f}};
        areas._areaRight = Box{{2.4f, 0.0f, 0.0f}, {3.66f, 2.44f, 2.0f}};
        // Each corner box lies wholly inside the side box next to it, so with the sides asked
        // first a ball position alone cannot give a corner.
        areas._areaCornerLeft = Box{{-3.66f, 1.6f, 0.0f}, {-2.6f, 2.44f, 2.0f}};
        areas._areaCornerRight = Box{{2.6f, 1.6f, 0.0f}, {3.66f, 2.44f, 2.0f}};
    }
    // Begins a new shot 20 m before the line at the same x and y, then takes one step to the
    // point, so no earlier case affects the answer.
    std::optional<Verdict> JudgeAt(Vector3 at) {
        judge.Begin({at.x, at.y, -20.0f});
        return judge.Step(at, 400.0f, frame, mouth, areas);
    }
    GoalMouth mouth;
    AreaBoxes areas;
    GoalJudge judge;
};

TEST_F(GoalJudgeTest, TheGoalBoxIsOpenOnTheLineAndBackAndClosedAtPostsBarAndGround) {
    struct Case {
        const char* what;
        Vector3 ball;
        bool goal;
    } const cases[] = {
        {"middle of the goal", {0.0f, 1.0f, 0.5f}, true},      {"exactly on the line", {0.0f, 1.0f, 0.0f}, true},
        {"exactly at the back", {0.0f, 1.0f, 2.0f}, true},     {"at the crossbar's height", {0.0f, 2.44f, 0.5f}, false},
        {"at the left post's x", {-3.66f, 1.0f, 0.5f}, false}, {"at the right post's x", {3.66f, 1.0f, 0.5f}, false},
        {"on the ground", {0.0f, 0.0f, 0.5f}, false},          {"past the back", {0.0f, 1.0f, 2.01f}, false},
    };
    for (const auto& c : cases) {
        const auto verdict = JudgeAt(c.ball);
        EXPECT_EQ(verdict.has_value() && verdict->isGoal, c.goal) << c.what;
    }
}

TEST_F(GoalJudgeTest, AGoalTakesTheFirstAreaInOrderThatHoldsIt) {
    struct Case {
        Vector3 ball;
        Area area;
    } const cases[] = {
        {{0.0f, 1.0f, 0.5f}, Area::Normal}, {{0.0f, 2.0f, 0.5f}, Area::Top},  {{-3.0f, 0.5f, 0.5f}, Area::Left},
        {{3.0f, 0.5f, 0.5f}, Area::Right},  {{-3.0f, 2.0f, 0.5f}, Area::Top},  // Top before CornerLeft.
        {{-3.0f, 1.7f, 0.5f}, Area::Left},                                     // Left before CornerLeft.
    };
    for (const auto& c : cases) {
        const auto verdict = JudgeAt(c.ball);
        ASSERT_TRUE(verdict && verdict->isGoal);
        EXPECT_EQ(verdict->area, c.area) << c.ball.x << "," << c.ball.y;
    }
}

// The ball ends at (2, 1), outside all five area boxes, so its position alone would give Normal.
// Both contacts name right-hand areas, yet the verdict is CornerLeft, and the second contact
// supplies the icon point.
TEST_F(GoalJudgeTest, AGoalOffEitherPostIsTheLeftCornerAtTheLatestContact) {
    judge.Begin({0, 0.16f, -20});
    judge.HitPole(Area::CornerRight, {3.6f, 1.0f, 0.0f});
    judge.HitPole(Area::Right, {3.6f, 2.0f, 0.0f});
    const auto verdict = judge.Step({2.0f, 1.0f, 0.3f}, 100.0f, frame, mouth, areas);
    ASSERT_TRUE(verdict && verdict->isGoal);
    EXPECT_EQ(verdict->area, Area::CornerLeft);
    EXPECT_EQ(verdict->iconPoint, Vector3(3.6f, 2.0f, 0.0f));
}

TEST_F(GoalJudgeTest, EveryWayOfMissingEndsTheShotOnceAfterASecond) {
    struct Path {
        const char* what;
        Vector3 start, step;
        float speedSqr;
    } const paths[] = {
        {"rolling back toward the kicker", {0, 0.1f, -5}, {0, 0, -0.05f}, 9.0f},
        {"standing still short of the goal", {1, 0.1f, -5}, {0, 0, 0}, 0.0f},
        {"crawling goalwards off the centre", {2, 0.1f, -5}, {0, 0, 0.001f}, 0.1f},
        {"flying wide and widening", {10.5f, 1, -5}, {0.3f, 0, 0.4f}, 600.0f},
        {"resting past the line beside the goal", {6, 0.1f, 1}, {0, 0, 0}, 0.0f},
    };
    for (const auto& p : paths) {
        judge.Begin(p.start);
        Vector3 ball = p.start;
        int verdicts = 0;
        int framesToVerdict = 0;
        // Runs on after a verdict, 200 frames or about 3.3 s in all, so that a second one would be
        // counted.
        for (int i = 1; i <= 200; ++i) {
            ball += p.step;
            if (auto verdict = judge.Step(ball, p.speedSqr, frame, mouth, areas)) {
                ++verdicts;
                EXPECT_FALSE(verdict->isGoal) << p.what;
                EXPECT_EQ(verdict->area, Area::None) << p.what;
                framesToVerdict = i;
            }
        }
        EXPECT_EQ(verdicts, 1) << p.what;
        // One second is 60 steps of 1/60. Without a verdict the value stays 0 and fails here too.
        EXPECT_NEAR(framesToVerdict, 61, 2) << p.what;
    }
}

TEST_F(GoalJudgeTest, AResetDropsTheShotWithoutAVerdict) {
    judge.Begin({0, 0.16f, -20});
    judge.Reset();
    // This point is in the net, a goal if the shot were still open.
    EXPECT_FALSE(judge.Step({0, 1, 0.5f}, 100.0f, frame, mouth, areas));
}

}  // namespace
