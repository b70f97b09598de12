// A player running past a still ball turns in to it rather than circling it for ever.
#include <gtest/gtest.h>

#include "match/BallFixture.hpp"
#include "match/players/controller/CodeBasedController.hpp"

namespace MatchTests {
namespace {

class RunningPast : public BallScene {
protected:
    void SetUp() override {
        BallScene::SetUp();
        UseTheMatchBody();
    }
};

TEST_F(RunningPast, APlayerAtFullSpeedReachesABallBesideHim) {
    for (const float side : {1.0f, 1.5f, 2.5f}) {
        SCOPED_TRACE(side);
        // The test framework has already set the fixture up once, so each row tears that down and
        // builds a new scene; the last one is left to the framework's own TearDown.
        TearDown();
        SetUp();
        Ground();
        PlayerBase& player = MakePlayer({40.0f, 0.0f, 10.0f}, 60);
        // Up to full speed along +z first.
        for (int frame = 0; frame < 120; ++frame) {
            // These 120 frames are two seconds of running.
            const float dT = Engine::Time::DeltaTime();
            player.MoveTo(dT, {40.0f, 0.0f, 80.0f}, true, MovementType::BestHeCanDo);
            player.ProcessMovement(0.0f, dT);
            RunFrames(1);
        }
        ASSERT_GT(player.MoveSpeed(), 2.0f);
        // Just a target point level with him, at right angles to his run, so he has to turn
        // sharply to reach it.
        const Vector3 ball = player.Position() + Vector3(side, 0.0f, 0.0f);
        float nearest = 100.0f;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            const float dT = Engine::Time::DeltaTime();
            player.MoveTo(dT, ball, true, MovementType::BestHeCanDo);
            player.ProcessMovement(0.0f, dT);
            RunFrames(1);
            // Keeps the closest approach, since he may run through the point and out again;
            // circling it at a distance would never bring this below 0.75.
            nearest = std::min(nearest, Engine::Math::Distance(player.Position(), ball));
        }
        EXPECT_LT(nearest, 0.75f) << "close enough for his body to meet the ball";
    }
}

}  // namespace
}  // namespace MatchTests
