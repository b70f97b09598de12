// The shipped landing prediction in a small scene: a chaser who runs at the point the ball gives him meets
// a rolling ball, and goes for a long ball where it comes down rather than far beyond it.
#include <algorithm>
#include <cmath>
#include <utility>

#include "BallFixture.hpp"

namespace MatchTests {
namespace {

float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

constexpr float RunnerSpeed = 7.0f;  ///< m/s: a good player's sprint.

}  // namespace

class TuningChase : public BallScene {
protected:
    /// A fresh pitch with the ball at `start` in the hands of a passer just behind it.
    std::pair<Ball&, PlayerBase&> BallHeldAt(Vector3 start) {
        TearDown();
        SetUp();
        Ground();
        Ball& ball = MakeBall(start);
        PlayerBase& passer = MakePlayer(start - Vector3(0.5f, 0.0f, 0.0f));
        ball.Hold(passer);
        return {ball, passer};
    }
};

TEST_F(TuningChase, AChaserMeetsARollingBall) {
    struct Case {
        const char* name;
        float speed;     ///< Of the pass, m/s, along +x.
        Vector3 chaser;  ///< From where the pass starts.
        float seconds;   ///< By when he has it.
    };
    const Case cases[] = {
        {"a pass across him", 12.0f, {12.0f, 0.0f, 8.0f}, 2.5f},
        {"a fast pass well wide of him", 18.0f, {15.0f, 0.0f, 14.0f}, 3.0f},
        {"a slow ball from behind him", 6.0f, {-6.0f, 0.0f, 3.0f}, 3.5f},
        {"a ball straight at him", 14.0f, {25.0f, 0.0f, 0.0f}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 start{20.0f, BallRadius, 30.0f};
        auto [ball, passer] = BallHeldAt(start);
        ball.Shoot({c.speed, 0.5f, 0.0f}, passer);
        // An ideal runner: each frame he takes a sprinter's step toward the point the ball names for him.
        PlayerBase& chaser = MakePlayer(start + c.chaser - Vector3(0.0f, BallRadius, 0.0f));
        bool met = false;
        float furthest = 0.0f;  // The named point never lies beyond where the ball can be by then.
        const int frames = static_cast<int>(c.seconds * 60.0f);
        for (int frame = 0; frame < frames && !met; ++frame) {
            RunFrames(1);
            const float dt = Engine::Time::DeltaTime();
            const Vector3 at = chaser.Position();
            const Vector3 aim = ball.BallPosition(chaser, 0.0f);
            furthest = std::max(furthest, HorizontalDistance(aim, start));
            const float step = std::min(RunnerSpeed * dt, HorizontalDistance(aim, at));
            const Vector3 way = Engine::Math::Normalized(Vector3(aim.x - at.x, 0.0f, aim.z - at.z));
            chaser.PlayerController->SetInstantPosition(at + way * step);
            met = HorizontalDistance(ball.Position(), chaser.Position()) < 1.0f;
        }
        EXPECT_LT(furthest, c.speed * c.seconds + 2.0f);
        EXPECT_TRUE(met) << "ball at " << ball.Position().x << ", " << ball.Position().z << "; chaser at "
                         << chaser.Position().x << ", " << chaser.Position().z;
    }
}

TEST_F(TuningChase, ChasersGoForALongBallWhereItComesDown) {
    for (const float distance : {25.0f, 45.0f}) {
        SCOPED_TRACE(distance);
        const Vector3 start{10.0f, BallRadius, 30.0f};
        auto [ball, passer] = BallHeldAt(start);
        const Vector3 aim = start + Vector3(distance, -BallRadius, 0.0f);
        ball.Cross(aim, passer, false);
        RunFrames(3);
        ASSERT_TRUE(ball.IsOnCrossMode());
        // The aim stands in for where it comes down: long balls land within a quarter of their length of it.
        for (const Vector3 from :
             {Vector3(8.0f, 0.0f, 10.0f), Vector3(-12.0f, 0.0f, 4.0f), Vector3(15.0f, 0.0f, -6.0f)}) {
            PlayerBase& chaser = MakePlayer(aim + from);
            const Vector3 predicted = ball.BallPosition(chaser, 0.0f);
            EXPECT_LT(HorizontalDistance(predicted, aim), 0.3f * distance)
                << "chaser from " << from.x << ", " << from.z << " runs to " << predicted.x << ", " << predicted.z;
        }
    }
}

}  // namespace MatchTests
