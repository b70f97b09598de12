#include "match/players/roles/Roles.hpp"


namespace Morwick::MatchEngine::Players {

namespace {

using namespace Behaviours;
using Curve = RunningForwardCurve;

/// A run with the ball from the short constructor: no marker-free shortcut, any ball height, full effort.
constexpr RunSpec Run(float minBallProgress, float maxBallProgress, Curve curve, BewareMod beware) {
    return {minBallProgress, curve, beware, false, 0.0f, maxBallProgress, PlayerController::MovementType::BestHeCanDo};
}
/// The last-resort run that ignores markers.
constexpr RunSpec RunFull() {
    return {0.0f, Curve::EarlyToGoal, BewareMod::Normal, true, 0.0f, 1.0f, PlayerController::MovementType::BestHeCanDo};
}

const BehaviourSpec kDefender[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    ShootSpec{},
    PassSpec{0.7f, 1.0f, false, 0.0f, true},
    CrossSpec{0.0f, 1.0f},
    Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Careful),
    PassSpec{0.0f, 1.0f, true, 0.0f},
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    PassSpec{0.0f, 1.0f},
    ShootSpec{0.0f, 2.0f},
    CrossSpec{0.7f, 2.0f},
    PlainSpec{"SendBallToSafe"},
    RunFull(),
    PlainSpec{"PassAndRunBehaviour"},
    PlainSpec{"BallChasingBehaviour"},
    PlainSpec{"BallChasingWithoutCondition"},
    PlainSpec{"TryToTackleBehaviour"},
    JoinSpec{JoinTheAttackCurve::KeepX, 0.25f, 0.65f},
    PlainSpec{"MarkTheLastGuy"},
    PlainSpec{"DefensiveTacticalPositioningBehaviour"},
};

const BehaviourSpec kBack[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    ShootSpec{},
    PassSpec{0.0f, 1.0f, true, 5.0f},
    CrossSpec{0.0f, 1.0f},
    Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Normal),
    PassSpec{0.0f, 1.0f},
    Run(0.75f, 1.0f, Curve::Wingman, BewareMod::Risky),
    ShootSpec{0.0f, 2.0f},
    CrossSpec{0.7f, 2.0f},
    PlainSpec{"SendBallToSafe"},
    RunFull(),
    PlainSpec{"PassAndRunBehaviour"},
    PlainSpec{"BallChasingBehaviour"},
    PlainSpec{"BallChasingWithoutCondition"},
    PlainSpec{"TryToTackleBehaviour"},
    JoinSpec{JoinTheAttackCurve::KeepX, 1.0f, 8.0f},
    PlainSpec{"MarkTheLastGuy"},
    PlainSpec{"DefensiveTacticalPositioningBehaviour"},
};

const BehaviourSpec kDefensiveMidfielder[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    ShootSpec{},
    PassSpec{0.7f, 1.0f, false, 0.0f, true},
    CrossSpec{0.0f, 1.0f},
    Run(0.0f, 0.7f, Curve::MostlyStraight, BewareMod::Careful),
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    PassSpec{0.0f, 1.0f, true, 0.0f},
    PassSpec{0.0f, 1.0f},
    ShootSpec{0.0f, 2.0f},
    CrossSpec{0.7f, 2.0f},
    PlainSpec{"SendBallToSafe"},
    RunFull(),
    PlainSpec{"PassAndRunBehaviour"},
    PlainSpec{"BallChasingBehaviour"},
    PlainSpec{"BallChasingWithoutCondition"},
    PlainSpec{"TryToTackleBehaviour"},
    JoinSpec{JoinTheAttackCurve::KeepX, 0.4f, 1.25f},
    PlainSpec{"MarkTheLastGuy"},
    PlainSpec{"TacticalPositioningBehaviour"},
};

const BehaviourSpec kMidfielder[] = {
    PassSpec{0.5f, 1.0f, true, 0.0f},
    ShootSpec{},
    PassSpec{0.7f, 1.0f, false, 0.0f, true},
    CrossSpec{0.0f, 1.0f},
    Run(0.0f, 0.7f, Curve::MostlyStraight, BewareMod::Careful),
    PassSpec{0.0f, 1.0f},
    RunFull(),
    ShootSpec{0.0f, 2.0f},
    CrossSpec{0.7f, 2.0f},
    PlainSpec{"SendBallToSafe"},
    PlainSpec{"BallChasingBehaviour"},
    PlainSpec{"BallChasingWithoutCondition"},
    PlainSpec{"TryToTackleBehaviour"},
    PlainSpec{"BecomeAPassOptionBehaviour"},
    JoinSpec{JoinTheAttackCurve::KeepX, 0.75f, 1.25f},
    PlainSpec{"MarkTheLastGuy"},
    PlainSpec{"TacticalPositioningBehaviour"},
};

const BehaviourSpec kWing[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    PassSpec{0.8f, 1.0f, true, -10.0f},
    PassSpec{0.0f, 1.0f, true, -5.0f},
    ShootSpec{},
    CrossSpec{0.0f, 1.0f},
    Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Careful),
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    Run(0.0f, 1.0f, Curve::Wingman, BewareMod::Normal),
    PassSpec{0.0f, 0.75f},
    ShootSpec{0.0f, 2.0f},
    CrossSpec{0.7f, 2.0f},
    PlainSpec{"SendBallToSafe"},
    RunFull(),
    PlainSpec{"PassAndRunBehaviour"},
    PlainSpec{"BallChasingBehaviour"},
    PlainSpec{"BallChasingWithoutCondition"},
    PlainSpec{"TryToTackleBehaviour"},
    PlainSpec{"BecomeAPassOptionBehaviour"},
    JoinSpec{JoinTheAttackCurve::GoalFocused, 0.5f, 1.25f},
    PlainSpec{"MarkTheLastGuy"},
    PlainSpec{"TacticalPositioningBehaviour"},
};

const BehaviourSpec kAttackingMidfielder[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    ShootSpec{},
    PassSpec{0.8f, 1.0f, false, 0.0f, true},
    CrossSpec{0.0f, 1.0f},
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Normal),
    PassSpec{0.5f, 1.0f, true, 0.0f},
    Run(0.0f, 1.0f, Curve::MostlyStraight, BewareMod::Risky),
    PassSpec{0.0f, 0.75f},
    ShootSpec{0.0f, 2.0f},
    CrossSpec{0.7f, 2.0f},
    PlainSpec{"SendBallToSafe"},
    RunFull(),
    PlainSpec{"PassAndRunBehaviour"},
    PlainSpec{"BallChasingBehaviour"},
    PlainSpec{"BallChasingWithoutCondition"},
    PlainSpec{"TryToTackleBehaviour"},
    PlainSpec{"BecomeAPassOptionBehaviour"},
    JoinSpec{JoinTheAttackCurve::KeepX, 0.75f, 1.0f},
    PlainSpec{"MarkTheLastGuy"},
    PlainSpec{"TacticalPositioningBehaviour"},
};

const BehaviourSpec kAttackingWing[] = {
    Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Careful),
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    PassSpec{0.0f, 1.0f, true, 5.0f},
    ShootSpec{},
    PassSpec{0.8f, 1.0f, false, 0.0f, true},
    CrossSpec{0.0f, 1.0f},
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Normal),
    PassSpec{0.0f, 1.0f},
    Run(0.0f, 1.0f, Curve::Wingman, BewareMod::Risky),
    ShootSpec{0.0f, 2.0f},
    CrossSpec{0.7f, 2.0f},
    PlainSpec{"SendBallToSafe"},
    RunFull(),
    PlainSpec{"PassAndRunBehaviour"},
    PlainSpec{"BallChasingBehaviour"},
    PlainSpec{"BallChasingWithoutCondition"},
    PlainSpec{"TryToTackleBehaviour"},
    PlainSpec{"BecomeAPassOptionBehaviour"},
    PlainSpec{"StrikerTacticalPositioningBehaviour"},
    PlainSpec{"MarkTheLastGuy"},
    PlainSpec{"TacticalPositioningBehaviour"},
};

const BehaviourSpec kScorer[] = {
    Run(0.75f, 1.0f, Curve::EarlyToGoal, BewareMod::Normal),
    ShootSpec{},
    PassSpec{0.7f, 1.0f, true, -5.0f},
    PassSpec{0.0f, 1.0f, true, -10.0f},
    CrossSpec{0.0f, 1.0f},
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Risky),
    PassSpec{0.0f, 1.0f},
    ShootSpec{0.0f, 2.0f},
    CrossSpec{0.7f, 2.0f},
    PlainSpec{"SendBallToSafe"},
    RunFull(),
    PlainSpec{"PassAndRunBehaviour"},
    PlainSpec{"BallChasingBehaviour"},
    PlainSpec{"BallChasingWithoutCondition"},
    PlainSpec{"TryToTackleBehaviour"},
    PlainSpec{"RunBehindDefenseLineBehaviour"},
    PlainSpec{"StrikerTacticalPositioningBehaviour"},
    PlainSpec{"MarkTheLastGuy"},
    PlainSpec{"TacticalPositioningBehaviour"},
};

}  // namespace

std::span<const BehaviourSpec> RoleBehaviourSpecs(Role role) {
    switch (role) {
        case Role::Defender: return kDefender;
        case Role::Back: return kBack;
        case Role::DefensiveMidfielder: return kDefensiveMidfielder;
        case Role::Midfielder: return kMidfielder;
        case Role::Wing: return kWing;
        case Role::AttackingMidfielder: return kAttackingMidfielder;
        case Role::AttackingWing: return kAttackingWing;
        case Role::Scorer: return kScorer;
    }
    return {};
}

std::optional<Role> RoleOfPosition(Data::Positions position) {
    using P = Data::Positions;
    switch (position) {
        case P::CB: case P::CB_R: case P::CB_L: return Role::Defender;
        case P::RB: case P::LB: return Role::Back;
        case P::DMF: case P::DMF_R: case P::DMF_L: return Role::DefensiveMidfielder;
        case P::CM: case P::CM_L: case P::CM_R: return Role::Midfielder;
        case P::RMF: case P::LMF: return Role::Wing;
        case P::AMF: case P::AMF_R: case P::AMF_L: return Role::AttackingMidfielder;
        case P::LW: case P::RW: return Role::AttackingWing;
        case P::ST: case P::ST_L: case P::ST_R: return Role::Scorer;
        default: return std::nullopt;
    }
}

}  // namespace Morwick::MatchEngine::Players
