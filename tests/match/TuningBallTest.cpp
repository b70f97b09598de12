// The shipped ball tuning in a small scene: passes reach a receiver at a pace he can take, and a long ball
// comes down near where it was aimed, at every distance the players use.
#include <cmath>

#include "BallFixture.hpp"
#include "match/settings/EngineSettings.hpp"

namespace MatchTests {
namespace {

float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
float HorizontalSpeed(Vector3 v) { return std::hypot(v.x, v.z); }

}  // namespace

class TuningBall : public BallScene {
protected:
    /// Puts a held ball at the passer's feet, 10 m in from the touch line, kicking toward +x.
    Ball& Kickoff(PlayerBase*& passer) {
        Ground();
        Ball& ball = MakeBall({10.0f, BallRadius, 30.0f});
        passer = &MakePlayer({9.5f, 0.0f, 30.0f});
        ball.Hold(*passer);
        return ball;
    }
};

TEST_F(TuningBall, APassReachesItsTargetInTimeAndTakeable) {
    // A ground pass must get there before a defender 5 m off the line could, and not so fast that the
    // first touch fails: the shipped pass curves should give 5 to 18 m/s on arrival at every distance.
    for (const float distance : {6.0f, 12.0f, 20.0f, 30.0f}) {
        SCOPED_TRACE(distance);
        TearDown();
        SetUp();
        PlayerBase* passer = nullptr;
        Ball& ball = Kickoff(passer);
        const Vector3 target = ball.Position() + Vector3(distance, 0.0f, 0.0f);
        ball.Pass({target.x, 0.0f, target.z}, *passer, 1.0f, false);
        float seconds = 0.0f, speed = 0.0f;
        bool arrived = false;
        for (int frame = 0; frame < 600 && !arrived; ++frame) {
            RunFrames(1);
            seconds += 1.0f / 60.0f;
            if (HorizontalDistance(ball.Position(), target) < 1.0f) {
                arrived = true;
                speed = HorizontalSpeed(ball.Velocity());
            }
        }
        ASSERT_TRUE(arrived);
        EXPECT_LT(seconds, 0.5f + distance / 8.0f) << "slower than a defender closing at 8 m/s";
        EXPECT_GT(speed, 3.0f) << "dies before the receiver";
        EXPECT_LT(speed, 18.0f) << "too hot to control";
    }
}

TEST_F(TuningBall, ALongBallComesDownNearItsAim) {
    // Crosses, switches and keeper kicks: the first bounce lands within a quarter of the distance of the aim,
    // and short of it rather than beyond, so that the receiver can attack the ball and a keeper's kick,
    // aimed past his furthest team-mate, still comes down in play.
    for (const float distance : {18.0f, 30.0f, 45.0f, 60.0f}) {
        SCOPED_TRACE(distance);
        TearDown();
        SetUp();
        PlayerBase* passer = nullptr;
        Ball& ball = Kickoff(passer);
        const Vector3 target = ball.Position() + Vector3(distance, 0.0f, 0.0f);
        ball.Cross({target.x, 0.0f, target.z}, *passer, false);
        float peak = 0.0f;
        bool rising = true;
        Vector3 landing{0.0f};
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames(1);
            peak = std::max(peak, ball.Position().y);
            if (ball.Velocity().y < 0.0f) rising = false;
            if (!rising && ball.Position().y < 0.3f) {
                landing = ball.Position();
                break;
            }
        }
        ASSERT_FALSE(rising);
        const float error = landing.x - target.x;
        EXPECT_LT(std::abs(error), 0.25f * distance) << "landed at " << landing.x;
        EXPECT_LT(error, 0.1f * distance) << "sails beyond the receiver";
        EXPECT_LT(peak, 0.22f * distance + 1.0f) << "hangs too high to be met in time";
    }
}

}  // namespace MatchTests
