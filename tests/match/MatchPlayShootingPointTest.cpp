// Where a shooter aims and how fast the ball leaves: the goal's aim-point search and launch velocity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "match/BallFixture.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/settings/EngineSettings.hpp"

namespace MatchTests {
namespace {

class ShootingPointTest : public BallScene {
protected:
    /// The away side's goal at x = 85, facing −x, with aim points at the given places.
    GoalNet& Goal(std::initializer_list<Vector3> points) {
        Engine::GameObject& object = Engine::GameObject::Create("Goal");
        auto& goal = object.AddComponent<GoalNet>();
        Engine::GameObject& middle = Engine::GameObject::Create("Middle", &object.GetTransform());
        middle.GetTransform().SetPositionAndRotation({85.0f, 0.0f, 30.0f}, Engine::Math::LookRotation({-1, 0, 0}));
        goal.middlePoint = &middle.GetTransform();
        for (const Vector3 point : points) {
            Engine::GameObject& aim = Engine::GameObject::Create("GoalPoint", &object.GetTransform());
            aim.GetTransform().SetPosition(point);
            goal.goalPoints.emplace_back(&aim.GetTransform());
        }
        return goal;
    }
};

TEST_F(ShootingPointTest, AimPointsAreRankedByFreeLineAndWidth) {
    // Aim points on the ground, so a defender can stand exactly on the line to one of them.
    PlayerBase& shooter = MakePlayer({80.0f, 0.0f, 30.0f});
    const Vector3 middle{85.5f, 0.0f, 30.0f};
    const Vector3 wide{85.5f, 0.0f, 33.4f};
    PlayerBase& blocker = MakePlayer(shooter.Position() + (wide - shooter.Position()) * 0.5f);
    PlayerBase& winger = MakePlayer({70.0f, 0.0f, 5.0f});
    std::vector<PlayerBase*> opponents{&blocker, &winger};

    EXPECT_EQ(Goal({}).GetShootingVector(shooter, opponents), (std::pair<std::optional<Vector3>, float>{{}, 0.0f}))
        << "a goal without aim points";

    GoalNet& goal = Goal({wide, middle});
    const float middleClearance =
        Engine::Math::Angle(blocker.Position() - shooter.Position(), middle - shooter.Position());
    ASSERT_GT(middleClearance, 30.0f);
    for (int i = 0; i < 200; ++i) {
        const auto [point, clearance] = goal.GetShootingVector(shooter, opponents);
        ASSERT_TRUE(point);
        // The free middle scores at most 10.7, the blocked wide point at least 20.9: the noise never flips it.
        EXPECT_EQ(*point, middle);
        EXPECT_NEAR(clearance, middleClearance, 1e-3f);
    }

    GoalNet& wideOnly = Goal({wide});
    EXPECT_NEAR(wideOnly.GetShootingVector(shooter, opponents).second, 0.0f, 1e-3f) << "a defender on the line";
    std::vector<PlayerBase*> farOff{&winger};
    EXPECT_FLOAT_EQ(wideOnly.GetShootingVector(shooter, farOff).second, 45.0f) << "over 45 degrees off counts as 45";
    EXPECT_FLOAT_EQ(wideOnly.GetShootingVector(shooter, {}).second, 0.0f) << "no opponents";
}

TEST_F(ShootingPointTest, LaunchVelocityFollowsDistancePowerAndLift) {
    const auto& settings = *EngineSettings::Current();
    const float forward = 1.0f + settings.ShootingForwardAxisMultiplier;
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
        int skill;
    };
    const Case cases[] = {
        {"edge of the box, top skill", {65.0f, 0.0f, 30.0f}, {85.5f, 1.2f, 32.0f}, 100},
        {"long range, poor skill", {50.0f, 0.0f, 20.0f}, {85.5f, 0.3f, 27.0f}, 20},
        {"close in", {80.0f, 0.0f, 30.0f}, {85.5f, 2.0f, 29.0f}, 60},
    };
    GoalNet& goal = Goal({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerBase& shooter = MakePlayer(c.from);
        shooter.MatchPlayer.ActualShooting = c.skill;
        const Vector3 d = c.to - c.from;
        const float distance = Engine::Math::Magnitude(d);
        const float power = settings.ShootPowerByDistanceCurve.Evaluate(distance) *
                            settings.ShootPowerBySkillCurve.Evaluate(static_cast<float>(c.skill) / 100.0f);
        // The widest error the curves allow: up to a × b degrees about each of two axes, less the share that
        // the distance takes off again.
        const float kept = 1.0f - std::clamp(settings.ShootErrorRemoveByDistance.Evaluate(distance), 0.0f, 1.0f);
        const float widest = std::sqrt(2.0f) * settings.DirectionErrorModByVelocityCurve.Evaluate(distance) *
                             settings.DirectionErrorSkillModCurve.Evaluate(static_cast<float>(c.skill) / 100.0f) * kept;
        for (int i = 0; i < 20; ++i) {
            const Vector3 v = goal.GetShootingVectorFromPoint(shooter, c.to);
            // The unit aim, stretched along the ground and scaled by the power, then lifted by the distance.
            const Vector3 aim{v.x / forward, v.y - distance * settings.ShootingUpAxisDistanceMultiplier, v.z / forward};
            EXPECT_NEAR(Engine::Math::Magnitude(aim), power, 1e-3f);
            // The skill error, partly taken off again, leaves the shot within the curves' widest error.
            EXPECT_LE(Engine::Math::Angle(aim, d), widest + 0.1f);
        }
    }
    // A top shooter from the edge of the box stays within a few degrees of his line.
    const float edge = Engine::Math::Magnitude(cases[0].to - cases[0].from);
    EXPECT_LT(std::sqrt(2.0f) * settings.DirectionErrorModByVelocityCurve.Evaluate(edge) *
                  settings.DirectionErrorSkillModCurve.Evaluate(1.0f) *
                  (1.0f - settings.ShootErrorRemoveByDistance.Evaluate(edge)),
              6.0f);
    PlayerBase& underTheBar = MakePlayer({85.0f, 0.0f, 30.0f});
    underTheBar.MatchPlayer.ActualShooting = 80;
    EXPECT_GE(goal.GetShootingVectorFromPoint(underTheBar, {85.5f, 0.0f, 30.0f}).y, 1.0f) << "a shot leaves upward";
}

}  // namespace
}  // namespace MatchTests
