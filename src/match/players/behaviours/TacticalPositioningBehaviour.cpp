/*
 * Works out where a player without the ball should stand and sends him there at a suitable pace.
 * The three tactical behaviours ask FieldPosition for a place, adjust it for their role, and
 * smooth it into m_TargetPosition, which persists from call to call. They then move him and turn
 * his look to the ball. The offside and keeper-hold behaviours steer straight from the current
 * situation and keep no target. A Behave that returns false has given the player no order.
 */
#include "match/players/behaviours/TacticalPositioningBehaviour.hpp"

#include "core/utilities/Curve.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

using PlayerController::MovementType;
using Tactics::TeamBehaviour;

void AbstractTacticalPositioning::targetPosition(Engine::Vector3 value) {
    // A target at the origin counts as not yet set, so the first place is taken at once instead of
    // being approached from the pitch origin.
    if (Engine::Math::SqrMagnitude(m_TargetPosition) < 1e-10f) {
        m_TargetPosition = value;
        return;
    }
    const float speed = Support::Dice().Range(TARGET_POSITION_MIN_LERP_SPEED, TARGET_POSITION_MAX_LERP_SPEED);
    // With a deltaTime of 0.02 and a drawn speed of 1.0, the target covers 2% of the remaining
    // gap. The clamp stops a long frame from overshooting the value.
    m_TargetPosition += (value - m_TargetPosition) * Engine::Math::Clamp01(deltaTime * speed);
}

// Dereferences both goal nets, so callers must check them first. A ball without a holder counts as
// not being in the team's possession.
Engine::Vector3 AbstractTacticalPositioning::FieldPosition(bool withMarkingTarget) const {
    const PlayerBase* holder = Support::Holder(ball);
    const bool teammateHasTheBall = holder && holder->Team == Player->Team;
    return Player->GetFieldPosition(teammateHasTheBall, teamBehaviour, fieldEndX, fieldEndY, ball->Position(),
                                    withMarkingTarget ? Player->MarkingTarget.Get() : nullptr, offsideLine, *goalNet,
                                    *targetGoalNet);
}

void AbstractTacticalPositioning::MoveToTarget(MovementType effort) {
    // Avoidance shifts only this copy. Writing the shift into m_TargetPosition would feed it into
    // the next smoothing step, and the offsets would build up.
    Engine::Vector3 copy = m_TargetPosition;
    Player->AvoidMarkers(teammates, copy, 3.0f);
    Player->MoveTo(deltaTime, copy, false, Player->CaughtInOffside() ? MovementType::Relax : effort);
    Player->FocusToBall(deltaTime, *ball);
}

bool TacticalPositioningBehaviour::Behave(bool) {
    if (!goalNet || !targetGoalNet) return false;
    Player->CurrentAct = Acts::TacticalPositioning;
    targetPosition(FieldPosition(true));
    // Effort is judged by the distance to the smoothed target, so it has to be read after
    // targetPosition has moved it.
    const MovementType effort = teamBehaviour == TeamBehaviour::WaitingForOpponentGK
                                    ? MovementType::BestHeCanDo
                                    : Rules::RequiredMovementType(Player->Position(), m_TargetPosition);
    MoveToTarget(effort);
    return true;
}

bool StrikerTacticalPositioningBehaviour::Behave(bool) {
    if (teamBehaviour != TeamBehaviour::Attacking || Player->IsHoldingBall || !goalNet || !targetGoalNet) return false;
    Player->CurrentAct = Acts::StrikerTacticalBehaviour;
    const Engine::Vector3 field = FieldPosition(false);
    // Keeps the striker from dropping more than one direction step behind the ball. With a
    // direction of 1 and the ball at x 30 the limit is 29: a place at 20 becomes 29, while one at
    // 40 stays. Attacking the other way, min mirrors this.
    const float limit = ball->Position().x - Player->toGoalXDirection;
    const float x = Player->toGoalXDirection > 0.0f ? std::max(field.x, limit) : std::min(field.x, limit);
    targetPosition({x, field.y, field.z});
    const MovementType effort = Player->IsFrontOfMe(ball->Position(), 0.0f)
                                    ? MovementType::BestHeCanDo
                                    : Rules::RequiredMovementType(Player->Position(), m_TargetPosition);
    MoveToTarget(effort);
    return true;
}

bool DefensiveTacticalPositioningBehaviour::Behave(bool) {
    if (!goalNet || !targetGoalNet) return false;
    Player->CurrentAct = Acts::DefensiveTacticalPositioningBehaviour;
    Engine::Vector3 p = FieldPosition(true);
    const float ballX = ball->Position().x;
    const bool attackPlusX = Player->toGoalXDirection > 0.0f;
    std::optional<float> stepped;
    // The step-up is tried only while the player's own team is not holding the ball. An empty
    // result falls through to lining up with the deepest teammate.
    if (ball->HolderTeam() != Player->Team) stepped = Rules::DefensiveStepUpX(p.x, ballX, Player->toGoalXDirection);
    if (stepped) {
        p.x = *stepped;
    } else {
        // Deepest means farthest back from the attacked goal: of mates at x 14 and 20, it is 14
        // when attacking towards plus x and 20 otherwise. Keepers, null entries and the player
        // himself are left out.
        const PlayerBase* deepest = nullptr;
        for (PlayerBase* mate : Support::SidePlayers(*Player, teammates)) {
            if (!mate || mate == Player || mate->IsGK() || !mate->IsFrontOfMe(ball->Position(), -2.0f)) continue;
            if (!deepest ||
                (attackPlusX ? mate->Position().x < deepest->Position().x : mate->Position().x > deepest->Position().x))
                deepest = mate;
        }
        if (deepest && Player->IsFrontOfMe(deepest->Position(), 0.0f)) p.x = deepest->Position().x;
    }
    // Measured against the unsmoothed place, so a sudden change of line raises the effort at once
    // even though the target itself follows gradually.
    const MovementType effort = Rules::RequiredMovementType(Player->Position(), p);
    targetPosition(p);
    MovementType move = effort;
    // Being caught offside outranks waiting for the keeper, so that player relaxes in either case.
    if (Player->CaughtInOffside())
        move = MovementType::Relax;
    else if (teamBehaviour == TeamBehaviour::WaitingForTeamGK)
        move = MovementType::Normal;
    Player->MoveTo(deltaTime, m_TargetPosition, false, move);
    Player->FocusToBall(deltaTime, *ball);
    return true;
}

bool IsInOffsideBehaviour::Behave(bool) {
    if (!Player->CaughtInOffside()) return false;
    const Engine::Vector3 v = Engine::Math::Normalized(ball->Velocity());
    const Engine::Vector3 run = Rules::OffsideDriftDirection(v, Player->Position().z, fieldEndY);
    // The destination is set ten units ahead of wherever he is now, so it keeps receding and he
    // drifts on until he is no longer caught offside.
    Player->MoveTo(deltaTime, Player->Position() + 10.0f * run, true, MovementType::Relax);
    return true;
}

namespace {
/// Both sides' shape while a keeper holds the ball: walk or run to the place by its distance.
bool KeeperHoldPositioning(PlayerBase& player, const Shared::Curve& effortCurve, TeamBehaviour situation,
                           float deltaTime, int fieldEndX, int fieldEndY, float offsideLine, Ball& ball,
                           GoalNet& goalNet, GoalNet& targetGoalNet) {
    // The place is asked for as a team without the ball and with no marking target, whichever
    // keeper is holding.
    const Engine::Vector3 p = player.GetFieldPosition(false, situation, fieldEndX, fieldEndY, ball.Position(), nullptr,
                                                      offsideLine, goalNet, targetGoalNet);
    const int effort = Engine::Math::RoundToInt(effortCurve.Evaluate(Engine::Math::Distance(player.Position(), p)));
    // The clamp keeps the rounded curve value within 0 to 2 before it is cast to a MovementType.
    player.MoveTo(deltaTime, p, false, static_cast<MovementType>(std::clamp(effort, 0, 2)));
    player.FocusToBall(deltaTime, ball);
    return true;
}
}  // namespace

const Shared::Curve OurGKDegageBehaviour::movementCurve({{5, 0}, {10, 1}, {15, 2}});
// At 15 metres this curve gives effort 1, where the one for our own keeper already gives 2.
const Shared::Curve OpponentGKDegageBehaviour::movementCurve({{5, 0}, {15, 1}, {25, 2}});

bool OurGKDegageBehaviour::Behave(bool) {
    if (!IsOurGoalKeeperHasTheBallWithProtection() || !goalNet || !targetGoalNet) return false;
    // The situation is passed as a constant, so the shape does not depend on the current value of
    // teamBehaviour.
    return KeeperHoldPositioning(*Player, movementCurve, TeamBehaviour::WaitingForTeamGK, deltaTime, fieldEndX,
                                 fieldEndY, offsideLine, *ball, *goalNet, *targetGoalNet);
}

bool OpponentGKDegageBehaviour::Behave(bool) {
    if (!IsOpponentGoalKeeperHasTheBallWithProtection() || !goalNet || !targetGoalNet) return false;
    return KeeperHoldPositioning(*Player, movementCurve, TeamBehaviour::WaitingForOpponentGK, deltaTime, fieldEndX,
                                 fieldEndY, offsideLine, *ball, *goalNet, *targetGoalNet);
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
