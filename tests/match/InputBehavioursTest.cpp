// The input behaviours driven by the human side: what the pass and the shot keep, and the tackle.
#include <cmath>

#include "InputFixture.hpp"

namespace MatchTests {

namespace {

using Players::InputBehaviours::AbstractInputPassBehaviour;

/// Drops the player's behaviours once, between the frame's input and its match step.
class ResetBehavioursOnce final : public Engine::Component {
public:
    PlayerBase* player = nullptr;
    bool armed = false;
    void Update() override {
        if (armed && player) player->ResetBehaviours();
        armed = false;
    }
};

const AbstractInputPassBehaviour& ShortPass(PlayerBase& player) {
    return dynamic_cast<const AbstractInputPassBehaviour&>(*player.Behaviours()[2]);
}

}  // namespace

TEST_F(InputScene, APassThatCouldNotRunForgetsItsTargetSoTheNextGoesWhereTheStickPoints) {
    auto& control = Listener();
    PlayerBase& passer = Outfield(1);  // At (30, 30); a teammate at +x, another at +z.
    auto& reset = passer.PlayerController->BodyObject().AddComponent<ResetBehavioursOnce>();
    reset.player = &passer;
    ball->Hold(passer);
    Frames(30);
    ASSERT_EQ(control.ActivePlayer(), &passer);

    // Aimed at the wide man, but the match resets his behaviours (as a new hold does) before it runs.
    Key("Up", true);
    Key("Up", false);
    reset.armed = true;
    Key("S", true);
    Key("S", false);
    EXPECT_EQ(ball->HolderPlayer.Get(), &passer) << "no pass was played";
    EXPECT_FALSE(ShortPass(passer).StoredTarget().IsValid()) << "nothing kept for a later press";

    // The stick now points at the man ahead: that is where the next pass goes.
    Key("Right", true);
    Key("Right", false);
    Key("S", true);
    Key("S", false);
    for (int frame = 0; frame < 120 && ball->HolderPlayer; ++frame) Frame();
    ASSERT_FALSE(ball->HolderPlayer);
    const Vector3 flight = ball->Velocity();
    EXPECT_GT(flight.x, 3.0f * std::abs(flight.z)) << "toward the man ahead, not the old place out wide";
}

TEST_F(InputScene, AShotThatLosesTheBallWhileTurningForgetsItsAim) {
    auto& control = Listener();
    PlayerBase& shooter = Outfield(1);
    const auto& shot = dynamic_cast<const Players::Behaviours::InputShootBehaviour&>(*shooter.Behaviours()[4]);
    ball->Hold(shooter);
    Frames(30);
    ASSERT_EQ(control.ActivePlayer(), &shooter);
    shooter.PlayerController->SetInstantRotation(Engine::Math::LookRotation({-1, 0, 0}));  // His back to the goal.
    Key("D", true);
    ASSERT_TRUE(shot.HasStoredAim()) << "aimed, and turning toward the goal";
    ball->ResetBall(shooter.Position() + Vector3(-4.0f, 0.0f, 0.0f));
    Key("D", false);
    EXPECT_FALSE(shot.HasStoredAim()) << "the attempt is over, and so is its aim";
}

TEST_F(InputScene, ATackleSlidesAtAHolderRunningInCloseAndIsRefusedWhileAttacking) {
    auto& control = Listener();
    Frames(2);
    PlayerBase& defender = *control.ActivePlayer();
    PlayerBase& rival = MakePlayer(defender.Position() + Vector3(1.25f, 0.0f, 0.0f));
    ball->Hold(rival);
    Frames(2);
    rival.MoveTo(1.0f / 60.0f, defender.Position(), true, MovementType::Normal);  // Running at him.

    auto& step = *side->Owner().GetComponent<SideStep>();
    step.situation = Tactics::TeamBehaviour::Attacking;
    Key("A", true);
    Frames(2);
    EXPECT_TRUE(defender.PlayerController->IsPhysicsEnabled()) << "no tackle while the side attacks";
    EXPECT_NE(defender.CurrentAct, Players::Acts::Tackling);
    Key("A", false);

    step.situation = Tactics::TeamBehaviour::Defending;
    Key("A", true);
    EXPECT_EQ(defender.CurrentAct, Players::Acts::Tackling) << "he slides in the frame of the press";
    EXPECT_FALSE(defender.PlayerController->IsPhysicsEnabled());
    Key("A", false);
}

}  // namespace MatchTests
