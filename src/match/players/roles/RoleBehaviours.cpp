/*
 * Holds one fixed table of behaviour slots per role and maps position flags to roles. The
 * `RolePlayer` constructor asks `RoleBehaviourSlots` for its table and builds one behaviour per
 * slot in the same order, so moving an entry here changes its priority and thus how the role
 * plays. Kinds of entry recur within a table with different numbers, so each has to be read
 * together with those above it. The tables are constants shared by all players of a role, while
 * the behaviours built from them belong to a single player.
 */
#include "match/players/roles/Roles.hpp"

namespace Morwick::MatchEngine::Players {

namespace {

using namespace Behaviours;
using Curve = RunningForwardCurve;

/// A run with the ball from the short constructor: no marker-free shortcut, any ball height, full effort.
constexpr RunSlot Run(float minBallProgress, float maxBallProgress, Curve curve, BewareMod beware) {
    // The fields do not follow the parameter order: the upper ball progress goes in sixth.
    // `Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Careful)` becomes {0.0, MostlyStraight,
    // Careful, false, 0.0, 0.5, BestHeCanDo}. Swapping the two progress values would still
    // compile.
    return {minBallProgress, curve, beware, false, 0.0f, maxBallProgress, PlayerController::MovementType::BestHeCanDo};
}
/// The last-resort run that ignores markers.
constexpr RunSlot RunFull() {
    // Progress spans 0 to 1, so the ball's place on the pitch does not hold this run back. Each
    // table puts it below its `Run` entries; placed higher, it would take priority over the more
    // careful ones.
    return {0.0f, Curve::EarlyToGoal, BewareMod::Normal, true, 0.0f, 1.0f, PlayerController::MovementType::BestHeCanDo};
}

// The strict variants come first and the loose ones later: `ShootSlot{}` stands above
// `ShootSlot{0.0f, 2.0f}`, and the cross from 0.0 above the one from 0.7. Entries for the ball at
// his feet are followed by chasing and tackling, then by positioning, which closes the list as the
// fallback.
const BehaviourSlot kDefender[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    ShootSlot{},
    PassSlot{0.7f, 1.0f, false, 0.0f, true},
    CrossSlot{0.0f, 1.0f},
    Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Careful),
    PassSlot{0.0f, 1.0f, true, 0.0f},
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    PassSlot{0.0f, 1.0f},
    ShootSlot{0.0f, 2.0f},
    CrossSlot{0.7f, 2.0f},
    PlainSlot{"SendBallToSafe"},
    RunFull(),
    PlainSlot{"PassAndRunBehaviour"},
    PlainSlot{"BallChasingBehaviour"},
    PlainSlot{"BallChasingWithoutCondition"},
    PlainSlot{"TryToTackleBehaviour"},
    JoinSlot{JoinTheAttackCurve::KeepX, 0.25f, 0.65f},
    PlainSlot{"MarkTheLastGuy"},
    PlainSlot{"DefensiveTacticalPositioningBehaviour"},
};

// Unlike the centre defender he has a `Wingman` run, limited to ball progress 0.75 to 1.0 and
// marked `Risky`. It stands below the passes, so it is considered after them. His join entry
// carries 1.0 and 8.0 where the defender's carries 0.25 and 0.65.
const BehaviourSlot kBack[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    ShootSlot{},
    PassSlot{0.0f, 1.0f, true, 5.0f},
    CrossSlot{0.0f, 1.0f},
    Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Normal),
    PassSlot{0.0f, 1.0f},
    Run(0.75f, 1.0f, Curve::Wingman, BewareMod::Risky),
    ShootSlot{0.0f, 2.0f},
    CrossSlot{0.7f, 2.0f},
    PlainSlot{"SendBallToSafe"},
    RunFull(),
    PlainSlot{"PassAndRunBehaviour"},
    PlainSlot{"BallChasingBehaviour"},
    PlainSlot{"BallChasingWithoutCondition"},
    PlainSlot{"TryToTackleBehaviour"},
    JoinSlot{JoinTheAttackCurve::KeepX, 1.0f, 8.0f},
    PlainSlot{"MarkTheLastGuy"},
    PlainSlot{"DefensiveTacticalPositioningBehaviour"},
};

// Close to `kDefender`, with three differences in the upper part and the tail: the straight run
// reaches progress 0.7 instead of 0.5, the second `EarlyToGoal` run moves above the pass that
// follows it there, and the list ends in the general positioning entry instead of the defensive
// one.
const BehaviourSlot kDefensiveMidfielder[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    ShootSlot{},
    PassSlot{0.7f, 1.0f, false, 0.0f, true},
    CrossSlot{0.0f, 1.0f},
    Run(0.0f, 0.7f, Curve::MostlyStraight, BewareMod::Careful),
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    PassSlot{0.0f, 1.0f, true, 0.0f},
    PassSlot{0.0f, 1.0f},
    ShootSlot{0.0f, 2.0f},
    CrossSlot{0.7f, 2.0f},
    PlainSlot{"SendBallToSafe"},
    RunFull(),
    PlainSlot{"PassAndRunBehaviour"},
    PlainSlot{"BallChasingBehaviour"},
    PlainSlot{"BallChasingWithoutCondition"},
    PlainSlot{"TryToTackleBehaviour"},
    JoinSlot{JoinTheAttackCurve::KeepX, 0.4f, 1.25f},
    PlainSlot{"MarkTheLastGuy"},
    PlainSlot{"TacticalPositioningBehaviour"},
};

// The one table that opens with a pass instead of a run. It has no `PassAndRunBehaviour`, and
// `RunFull` stands above `SendBallToSafe` here, so he tries to run through before clearing the
// ball; in the other tables clearing comes first.
const BehaviourSlot kMidfielder[] = {
    PassSlot{0.5f, 1.0f, true, 0.0f},
    ShootSlot{},
    PassSlot{0.7f, 1.0f, false, 0.0f, true},
    CrossSlot{0.0f, 1.0f},
    Run(0.0f, 0.7f, Curve::MostlyStraight, BewareMod::Careful),
    PassSlot{0.0f, 1.0f},
    RunFull(),
    ShootSlot{0.0f, 2.0f},
    CrossSlot{0.7f, 2.0f},
    PlainSlot{"SendBallToSafe"},
    PlainSlot{"BallChasingBehaviour"},
    PlainSlot{"BallChasingWithoutCondition"},
    PlainSlot{"TryToTackleBehaviour"},
    PlainSlot{"BecomeAPassOptionBehaviour"},
    JoinSlot{JoinTheAttackCurve::KeepX, 0.75f, 1.25f},
    PlainSlot{"MarkTheLastGuy"},
    PlainSlot{"TacticalPositioningBehaviour"},
};

// The two passes near the top differ in their first and last numbers: the one starting at 0.8 with
// -10 precedes the one starting at 0.0 with -5. Keep the narrower one first, or the wider one
// takes priority over it. This is also the one table whose join entry uses `GoalFocused`; the
// others that join use `KeepX`.
const BehaviourSlot kWing[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    PassSlot{0.8f, 1.0f, true, -10.0f},
    PassSlot{0.0f, 1.0f, true, -5.0f},
    ShootSlot{},
    CrossSlot{0.0f, 1.0f},
    Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Careful),
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    Run(0.0f, 1.0f, Curve::Wingman, BewareMod::Normal),
    PassSlot{0.0f, 0.75f},
    ShootSlot{0.0f, 2.0f},
    CrossSlot{0.7f, 2.0f},
    PlainSlot{"SendBallToSafe"},
    RunFull(),
    PlainSlot{"PassAndRunBehaviour"},
    PlainSlot{"BallChasingBehaviour"},
    PlainSlot{"BallChasingWithoutCondition"},
    PlainSlot{"TryToTackleBehaviour"},
    PlainSlot{"BecomeAPassOptionBehaviour"},
    JoinSlot{JoinTheAttackCurve::GoalFocused, 0.5f, 1.25f},
    PlainSlot{"MarkTheLastGuy"},
    PlainSlot{"TacticalPositioningBehaviour"},
};

// The three bounded runs grow bolder down the list, from `Careful` through `Normal` to `Risky`,
// with passes set between them. A risky run is thus weighed after the safer run and the pass for
// the same stretch of pitch.
const BehaviourSlot kAttackingMidfielder[] = {
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    ShootSlot{},
    PassSlot{0.8f, 1.0f, false, 0.0f, true},
    CrossSlot{0.0f, 1.0f},
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Normal),
    PassSlot{0.5f, 1.0f, true, 0.0f},
    Run(0.0f, 1.0f, Curve::MostlyStraight, BewareMod::Risky),
    PassSlot{0.0f, 0.75f},
    ShootSlot{0.0f, 2.0f},
    CrossSlot{0.7f, 2.0f},
    PlainSlot{"SendBallToSafe"},
    RunFull(),
    PlainSlot{"PassAndRunBehaviour"},
    PlainSlot{"BallChasingBehaviour"},
    PlainSlot{"BallChasingWithoutCondition"},
    PlainSlot{"TryToTackleBehaviour"},
    PlainSlot{"BecomeAPassOptionBehaviour"},
    JoinSlot{JoinTheAttackCurve::KeepX, 0.75f, 1.0f},
    PlainSlot{"MarkTheLastGuy"},
    PlainSlot{"TacticalPositioningBehaviour"},
};

// There is no join entry here. `StrikerTacticalPositioningBehaviour` takes its place, above the
// general positioning entry that remains as the last fallback. The opening straight run covers
// just the first half of ball progress; the `EarlyToGoal` run below it covers the whole pitch.
const BehaviourSlot kAttackingWing[] = {
    Run(0.0f, 0.5f, Curve::MostlyStraight, BewareMod::Careful),
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Careful),
    PassSlot{0.0f, 1.0f, true, 5.0f},
    ShootSlot{},
    PassSlot{0.8f, 1.0f, false, 0.0f, true},
    CrossSlot{0.0f, 1.0f},
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Normal),
    PassSlot{0.0f, 1.0f},
    Run(0.0f, 1.0f, Curve::Wingman, BewareMod::Risky),
    ShootSlot{0.0f, 2.0f},
    CrossSlot{0.7f, 2.0f},
    PlainSlot{"SendBallToSafe"},
    RunFull(),
    PlainSlot{"PassAndRunBehaviour"},
    PlainSlot{"BallChasingBehaviour"},
    PlainSlot{"BallChasingWithoutCondition"},
    PlainSlot{"TryToTackleBehaviour"},
    PlainSlot{"BecomeAPassOptionBehaviour"},
    PlainSlot{"StrikerTacticalPositioningBehaviour"},
    PlainSlot{"MarkTheLastGuy"},
    PlainSlot{"TacticalPositioningBehaviour"},
};

// His first run needs ball progress of at least 0.75, so deeper down the shot and the passes are
// considered first. He is the one role with `RunBehindDefenseLineBehaviour`, placed above striker
// positioning so that the run behind the line has priority.
const BehaviourSlot kScorer[] = {
    Run(0.75f, 1.0f, Curve::EarlyToGoal, BewareMod::Normal),
    ShootSlot{},
    PassSlot{0.7f, 1.0f, true, -5.0f},
    PassSlot{0.0f, 1.0f, true, -10.0f},
    CrossSlot{0.0f, 1.0f},
    Run(0.0f, 1.0f, Curve::EarlyToGoal, BewareMod::Risky),
    PassSlot{0.0f, 1.0f},
    ShootSlot{0.0f, 2.0f},
    CrossSlot{0.7f, 2.0f},
    PlainSlot{"SendBallToSafe"},
    RunFull(),
    PlainSlot{"PassAndRunBehaviour"},
    PlainSlot{"BallChasingBehaviour"},
    PlainSlot{"BallChasingWithoutCondition"},
    PlainSlot{"TryToTackleBehaviour"},
    PlainSlot{"RunBehindDefenseLineBehaviour"},
    PlainSlot{"StrikerTacticalPositioningBehaviour"},
    PlainSlot{"MarkTheLastGuy"},
    PlainSlot{"TacticalPositioningBehaviour"},
};

}  // namespace

// The span carries the table's own length, so entries can be added or removed without changing a
// count. The tables have static storage, and the span stays valid after the call.
std::span<const BehaviourSlot> RoleBehaviourSlots(Role role) {
    switch (role) {
        case Role::Defender:
            return kDefender;
        case Role::Back:
            return kBack;
        case Role::DefensiveMidfielder:
            return kDefensiveMidfielder;
        case Role::Midfielder:
            return kMidfielder;
        case Role::Wing:
            return kWing;
        case Role::AttackingMidfielder:
            return kAttackingMidfielder;
        case Role::AttackingWing:
            return kAttackingWing;
        case Role::Scorer:
            return kScorer;
    }
    // A value outside the enum ends here with an empty span, and a `RolePlayer` built with it gets
    // the common slots alone.
    return {};
}

// Matches the exact value, so two flags combined, such as CB with RB, give no role. The grouping
// repeats the base classes chosen in `Roles.hpp`; a position moved to another role has to be
// changed in both places. RMF and LMF are `Wing`, while LW and RW are `AttackingWing`.
std::optional<Role> RoleOfPosition(Data::Positions position) {
    using P = Data::Positions;
    switch (position) {
        case P::CB:
        case P::CB_R:
        case P::CB_L:
            return Role::Defender;
        case P::RB:
        case P::LB:
            return Role::Back;
        case P::DMF:
        case P::DMF_R:
        case P::DMF_L:
            return Role::DefensiveMidfielder;
        case P::CM:
        case P::CM_L:
        case P::CM_R:
            return Role::Midfielder;
        case P::RMF:
        case P::LMF:
            return Role::Wing;
        case P::AMF:
        case P::AMF_R:
        case P::AMF_L:
            return Role::AttackingMidfielder;
        case P::LW:
        case P::RW:
            return Role::AttackingWing;
        case P::ST:
        case P::ST_L:
        case P::ST_R:
            return Role::Scorer;
        default:
            // GK ends up here too, since his list does not come from a role table.
            return std::nullopt;
    }
}

}  // namespace Morwick::MatchEngine::Players
