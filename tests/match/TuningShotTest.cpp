// The shipped shooting tuning in a small scene: a shot from the edge of the box, aimed where the computer aims
// (the goal's outer aim points, two metres from the middle), leaves at a striker's pace and is on the frame,
// also for a poor shooter most of the time; one aimed just inside a post still finds the frame more often than not.
#include <gtest/gtest.h>

#include <cmath>

#include "match/BallFixture.hpp"
#include "match/goal/GoalNet.hpp"

namespace MatchTests {
namespace {

constexpr float GoalLineX = 85.0f, GoalCentreZ = 30.0f, HalfWidth = 3.66f, Height = 2.44f;

class TuningShot : public BallScene {
protected:
    GoalNet& Goal() {
        Engine::GameObject& object = Engine::GameObject::Create("Goal");
        auto& goal = object.AddComponent<GoalNet>();
        Engine::GameObject& middle = Engine::GameObject::Create("Middle", &object.GetTransform());
        middle.GetTransform().SetPositionAndRotation({GoalLineX, 0.0f, GoalCentreZ},
                                                     Engine::Math::LookRotation({-1, 0, 0}));
        goal.middlePoint = &middle.GetTransform();
        return goal;
    }

    struct Flight {
        float speed = 0.0f;
        bool onFrame = false;
    };

    /// Shoots from `from` at `aim` in a fresh scene and follows the ball to the goal line.
    Flight Shoot(Vector3 from, Vector3 aim, int skill) {
        TearDown();
        SetUp();
        Ground();
        GoalNet& goal = Goal();
        Ball& ball = MakeBall({from.x + 0.5f, BallRadius, from.z});
        PlayerBase& shooter = MakePlayer(from);
        shooter.MatchPlayer.ActualShooting = skill;
        ball.Hold(shooter);
        ball.Shoot(goal.GetShootingVectorFromPoint(shooter, aim), shooter);
        Flight flight;
        RunFrames(1);
        flight.speed = Engine::Math::Magnitude(ball.Velocity());
        for (int frame = 0; frame < 240 && ball.Position().x < GoalLineX; ++frame) RunFrames(1);
        const Vector3 at = ball.Position();
        flight.onFrame = at.x >= GoalLineX && std::abs(at.z - GoalCentreZ) < HalfWidth && at.y < Height;
        return flight;
    }
};

TEST_F(TuningShot, AShotFromTheEdgeOfTheBoxIsOnFrameAtAStrikersPace) {
    struct Case {
        const char* name;
        Vector3 from;
        int skill;
        float across;    ///< Of the aim from the middle of the goal.
        int minOnFrame;  ///< Of 20 shots.
    };
    const Case cases[] = {
        {"edge of the box, central, good striker", {71.0f, 0.0f, 30.0f}, 85, 2.0f, 18},
        {"edge of the box, central, poor striker", {71.0f, 0.0f, 30.0f}, 40, 2.0f, 14},
        {"edge of the box, angled, good striker", {72.0f, 0.0f, 20.0f}, 85, 2.0f, 16},
        {"edge of the box, just inside the post, good striker", {71.0f, 0.0f, 30.0f}, 85, 3.2f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 aim{GoalLineX + 0.5f, 1.0f, GoalCentreZ + c.across};
        int onFrame = 0;
        for (int i = 0; i < 20; ++i) {
            const Flight flight = Shoot(c.from, aim, c.skill);
            EXPECT_GE(flight.speed, 20.0f);
            EXPECT_LE(flight.speed, 30.0f);
            onFrame += flight.onFrame;
        }
        EXPECT_GE(onFrame, c.minOnFrame);
    }
}

}  // namespace
}  // namespace MatchTests
