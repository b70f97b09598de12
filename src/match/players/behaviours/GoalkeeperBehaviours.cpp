/*
 * Decides what a goalkeeper does with the ball in his hands, at a goal kick, and while guarding
 * the net. Distribution shares one choice of receiver and ends in a cross toward him; holding and
 * walking out use timers to give way after a while. Guarding projects the ball's path onto a line
 * in front of the goal, then dives, chases or takes position. Several behaviours keep state
 * between ticks, so their exits reset it, and `ForceBehaviour` is raised only during a kick in
 * progress or a dive.
 */
#include "match/players/behaviours/GoalkeeperBehaviours.hpp"

#include <algorithm>
#include <array>

#include "core/utilities/LineSegment2f.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/settings/GKSettings.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

using PlayerController::MovementType;
using PlayerController::PlayerAnimatorVariable;

// Collects the outfield teammates, sorts them most advanced first and picks one of the leading
// three at random. With fewer than three it picks among those there are, and with none it returns
// null.
PlayerBase* GKPassBehaviour::FindAOpponentToPass() const {
    std::array<PlayerBase*, 32> pool{};
    std::size_t n = 0;
    for (PlayerBase* mate : Support::SidePlayers(*Player, teammates))
        if (mate && !mate->IsGK() && n < pool.size()) pool[n++] = mate;
    const bool towardPlusX = Player->toGoalXDirection > 0.0f;
    // Attacking toward plus x puts the largest x first, otherwise the smallest. The sort is
    // stable, so teammates level in x keep their squad order.
    std::stable_sort(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n),
                     [towardPlusX](const PlayerBase* a, const PlayerBase* b) {
                         return towardPlusX ? a->Position().x > b->Position().x : a->Position().x < b->Position().x;
                     });
    return Support::PickOne(std::span<PlayerBase* const>(pool.data(), n), 3);
}

bool GKGoalKick::Behave(bool) {
    if (!Player->IsGoalKickHolder) return false;
    const PlayerBase* target = FindAOpponentToPass();
    // True without a kick keeps this behaviour in charge of the goal kick, and the search runs
    // again on the next call.
    if (!target) return true;
    const Engine::Vector3 n = Engine::Math::Normalized(target->Position() - Player->Position());
    // The aim point lies past the receiver, on the line from the keeper through him.
    Player->Cross(target->Position() + DEGAGE_SPEED_MOD * n);
    return true;
}

// Ends a kick attempt by clearing its whole state together; a leftover `hitter` would let the next
// call continue without the ball in hand.
void GKDegage::GiveUp() {
    hitter = false;
    timer = 0.0f;
    ForceBehaviour = false;
    target = {};
}

// Runs over several ticks: stop, release the ball, wait, turn to the receiver, then take the ball
// back and cross it. `hitter` marks the part after the release, when `IsHoldingBall` alone could
// no longer justify staying active. Starting needs `IsGKUntouchable`; continuing does not.
bool GKDegage::Behave(bool isAlreadyActive) {
    if (Player->IsGoalKickHolder || (!Player->IsHoldingBall && !hitter) ||
        (!isAlreadyActive && !Player->IsGKUntouchable)) {
        if (hitter) GiveUp();
        return false;
    }
    // Someone took the ball while it was out of the hands: the kick and the protection are gone.
    const PlayerBase* holder = Support::Holder(ball);
    if (hitter && holder && holder != Player) {
        GiveUp();
        Player->IsGKUntouchable = false;
        return false;
    }
    // He must be nearly at rest before the ball is released, or he would walk away from it.
    if (Player->MoveSpeed() > 0.1f) {
        Player->Stop(deltaTime);
        return true;
    }
    if (!hitter) {
        // Set only on the tick of the release, so the delay is not restarted by later ticks.
        timer = time + BALL_HIT_DELAYER;
        ball->Release();
        ForceBehaviour = true;
        hitter = true;
    }
    if (timer > time) return true;
    // The receiver is chosen once and kept, otherwise the random pick could change while the
    // keeper is turning.
    if (!target) target = Engine::Ref<PlayerBase>(FindAOpponentToPass());
    PlayerBase* receiver = target.Get();
    if (!receiver) {
        GiveUp();
        return false;
    }
    // Only a ball still loose at his feet is taken back; never one from a distance.
    if (holder || Engine::Math::Distance(Support::Flat(ball->Position()), Support::Flat(Player->Position())) > 2.0f) {
        GiveUp();
        Player->IsGKUntouchable = false;
        return false;
    }
    const Engine::Vector3 n = Engine::Math::Normalized(receiver->Position() - Player->Position());
    // Stays active until the turn is finished; the kick below happens once.
    if (!Player->LookTo(deltaTime, n)) return true;
    GiveUp();
    // The ball was released earlier, so he takes hold of it again before crossing.
    ball->Hold(*Player);
    Player->Cross(receiver->Position() + DEGAGE_SPEED_MOD * n);
    return true;
}

bool GKSendAway::Behave(bool isAlreadyActive) {
    if (Player->IsGoalKickHolder || Player->IsGKUntouchable || !Player->IsHoldingBall) return false;
    // The receiver is picked on activation and kept while the keeper turns toward him; the cross
    // follows once `LookTo` reports success.
    if (!isAlreadyActive) {
        target = Engine::Ref<PlayerBase>(FindAOpponentToPass());
        if (!target) return false;
    }
    PlayerBase* receiver = target.Get();
    if (!receiver) return false;
    if (Player->LookTo(deltaTime, receiver->Position() - Player->Position())) {
        ball->Hold(*Player);
        Player->Cross(receiver->Position());
        target = {};
    }
    return true;
}

// Waits with the ball for a random time, then returns false so that another behaviour can act.
// `expired` stops the wait from starting again until he loses the ball or his protection, which
// resets both fields.
bool GKBallHoldStay::Behave(bool) {
    if (!(Player->IsHoldingBall && Player->IsGKUntouchable)) {
        timer = 0.0f;
        expired = false;
        return false;
    }
    if (expired) return false;
    // Zero means the wait has not started, so the random duration is drawn once per hold.
    if (timer == 0.0f) {
        timer = time + Support::Dice().Range(BALL_HOLD_TIME_MIN, BALL_HOLD_TIME_MAX);
        // One opponent close by, or one who is not in front of the keeper, replaces the random
        // wait with a single second.
        for (PlayerBase* opponent : opponents)
            if (opponent &&
                (Engine::Math::Distance(opponent->Position(), Player->Position()) < CLOSER_OPPONENT_RADIUS ||
                 !Player->IsFrontOfMe(opponent->Position(), 0.0f))) {
                timer = time + 1.0f;
                break;
            }
    }
    Player->Stop(deltaTime);
    if (goalNet) Player->LookTo(deltaTime, goalNet->Direction());
    // Expiry and the return value are exact opposites: at `timer == time` the wait is already
    // over.
    expired = timer <= time;
    return timer > time;
}

// Walks out from goal once per period of protection. The skip flag marks the walk as done or
// declined, and it is cleared when protection ends or during a goal kick.
bool GKGoToPenaltyPoint::Behave(bool) {
    if (!Player->IsGKUntouchable) {
        skipGointToPenaltyPoint = false;
        targetPoint.reset();
        return false;
    }
    if (Player->IsGoalKickHolder) skipGointToPenaltyPoint = false;
    if (skipGointToPenaltyPoint || Player->IsGoalKickHolder || !goalNet) {
        targetPoint.reset();
        return false;
    }
    // Point, pace and deadline are fixed together on the first tick, so the walk does not change
    // its aim midway.
    if (!targetPoint) {
        const float side = Support::Dice().Range(PENALTY_BOX_RANDOM_MIN, PENALTY_BOX_RANDOM_MAX);
        targetPoint =
            goalNet->Position() + PENALTY_POINT_FROM_GOALNET * goalNet->Direction() + Engine::Vector3{0, 0, side};
        movementType = Support::Dice().Range(0, 100) < 50 ? MovementType::BestHeCanDo : MovementType::Normal;
        giveUpAt = time + WALK_OUT_MAX_SECONDS;
        // A point behind him is declined, so he doesn't turn round toward his own goal with the
        // ball.
        if (!Player->IsFrontOfMe(*targetPoint, 0.0f)) {
            skipGointToPenaltyPoint = true;
            return false;
        }
    }
    // The walk ends on arrival or at the deadline, whichever comes first, so a blocked keeper
    // can't stay in it for good.
    if (!Player->MoveTo(deltaTime, *targetPoint, true, movementType) && time < giveUpAt) return true;
    skipGointToPenaltyPoint = true;
    return false;
}

// Percent chance to react, from 65 at skill 0 to 100 at skill 100.
const Engine::KeyframeCurve GKShieldBehaviour::REACTION_ROLL_RATE_BY_SKILL({{0, 65}, {100, 100}});
// Largest x error during a dive, shrinking from 2 to 0 as positioning skill rises.
const Engine::KeyframeCurve GKShieldBehaviour::POSITIONING_TO_X_MISTAKE({{0, 2}, {100, 0}});
// Lower bound of the random dive reach, from 0.25 at skill 0 to 5 at skill 100.
const Engine::KeyframeCurve GKShieldBehaviour::JUMPING_DISTANCE_BY_SKILL({{0, 0.25f}, {100, 5}});

void GKShieldBehaviour::EndJump() {
    IsOnJump = false;
    ForceBehaviour = false;
}

// Tries to begin a dive toward `p`, the point where the ball's path meets the keeper's line. Needs
// `goalNet`, which `Behave` has checked before calling. The geometric checks come before the
// reaction roll, so a hopeless path uses no random number.
bool GKShieldBehaviour::StartDive(Engine::Vector3 p) {
    const MatchPlayer& me = Player->MatchPlayer;
    const Engine::Vector3 travel = Engine::Math::Normalized(ball->Velocity());
    if (IsOnJump || !Rules::ShouldIJump(p, Player->Position(), ball->Position(),
                                        Engine::Math::Magnitude(ball->Velocity()), fieldEndY))
        return false;
    // The ball must be in front of him and its travel sufficiently opposed to the goal's
    // direction, which leaves out balls moving away from the net.
    if (!Player->IsFrontOfMe(ball->Position(), 0.0f) ||
        !(glm::dot(Engine::Math::Normalized(goalNet->Direction()), travel) < MAX_DOT_PRODUCT_TO_JUMP))
        return false;
    if (!(static_cast<float>(Support::Dice().Range(0, 100)) <
          REACTION_ROLL_RATE_BY_SKILL.Evaluate(static_cast<float>(me.ActualReaction))))
        return false;
    const float reach = Support::Dice().Range(JUMPING_DISTANCE_BY_SKILL.Evaluate(static_cast<float>(me.ActualJump)),
                                              MAX_Z_DISTANCE_TO_JUMP);
    // Limits the dive to his reach: a crossing 3 m away with a reach of 2 gives a target 2 m along
    // the same direction.
    const Engine::Vector3 o = Engine::Math::ClampMagnitude(p - Player->Position(), reach);
    jumpTarget = Player->Position() + o;
    // The dive is his whole travel until it ends: a run he was in must not carry him on under it.
    Player->InstantStop();
    IsOnJump = true;
    ForceBehaviour = true;
    expireJump = time + Rules::DiveSeconds(me.ActualJump);
    Player->PlayerController->Animator().SetTrigger(
        Rules::DiveLeft(jumpTarget.z, Player->Position().z, Player->toGoalXDirection)
            ? PlayerAnimatorVariable::GKJumpLeft
            : PlayerAnimatorVariable::GKJumpRight);
    return true;
}

// Handled in order of urgency: leave when the ball is held or a goal kick is due, finish a running
// dive, chase a slow ball, dive at a crossing path, and otherwise take position.
bool GKShieldBehaviour::Behave(bool isAlreadyActive) {
    if (Player->IsHoldingBall || Player->IsGoalKickHolder || !goalNet) {
        EndJump();
        return false;
    }
    // Checked before the dive movement, so an expired dive falls through to ordinary guarding in
    // the same tick.
    if (expireJump && *expireJump < time) {
        expireJump.reset();
        EndJump();
    }
    if (IsOnJump) {
        const float k = POSITIONING_TO_X_MISTAKE.Evaluate(static_cast<float>(Player->MatchPlayer.ActualPositioning));
        const float m = Support::Dice().Range(-k, k);
        // A fraction of the remaining distance, clamped to 0..1, so he covers less ground as he
        // nears the target and can't overshoot it.
        const float e = Engine::Math::Clamp01(static_cast<float>(Player->MatchPlayer.ActualJump) / 100.0f * deltaTime *
                                              JUMPING_SPEED);
        const Engine::Vector3 aim = jumpTarget + Engine::Vector3{m, 0.0f, 0.0f};
        Player->PlayerController->SetInstantPosition(Player->Position() + (aim - Player->Position()) * e);
        Player->LookTo(deltaTime, goalNet->Direction());
        return true;
    }
    const Engine::Vector3 velocity = ball->Velocity();
    // If the chase declines a slow ball, control goes on to the positioning below.
    if (Engine::Math::Magnitude(velocity) < MIN_VEL_TO_CHASE_INSTEAD_OF_KEEP && BallChasingBehaviour::Behave(false))
        return true;

    const Engine::Vector3 from = Support::Flat(ball->Position());
    // The path runs from the ball to where its present velocity takes it in one second, ignoring
    // height.
    const Morwick::Utilities::LineSegment2f path(from, from + Support::Flat(velocity));
    const float lineX = goalNet->Position().x + GOAL_KEEPING_X_DISTANCE * goalNet->Direction().x;
    const Morwick::Utilities::LineSegment2f keeperLine({lineX, 0.0f, 0.0f},
                                                       {lineX, 0.0f, static_cast<float>(fieldEndY)});
    Engine::Vector3 crossing{0.0f};
    float t = 0.0f, u = 0.0f;
    Engine::Vector3 target;
    if (path.TryIntersect(keeperLine, crossing, t, u)) {
        if (StartDive(crossing)) return true;
        target = crossing;
    } else {
        // Without a crossing, a keeper chosen as chaser goes for the ball; true is returned
        // whatever the chase reports.
        if (AmITheChaser().first != BallChasingResult::None) {
            BallChasingBehaviour::Behave(isAlreadyActive);
            return true;
        }
        const GKSettings* settings = GKSettings::Current();
        // Without keeper settings he stands at the fixed distance in front of the middle of his
        // goal.
        const auto [forward, z] =
            settings ? settings->GKPosition(ball->Position() + velocity, Support::BallProgress(*Player),
                                            static_cast<float>(fieldEndY))
                     : std::pair<float, float>{GOAL_KEEPING_X_DISTANCE, goalNet->Position().z};
        target = {goalNet->Position().x + forward * goalNet->Direction().x, 0.0f, z};
    }
    Player->FocusToBall(deltaTime, *ball);
    const float d = Engine::Math::Distance(from, Player->Position());
    // The error grows with the ball's distance, so his place becomes more exact as the ball comes
    // near.
    target += Player->PositioningMistake * d * POS_MISTAKE_BY_BALL_DIST * GK_POS_MISTAKE_MOD;
    // The positioning error could push the target off the pitch lengthwise, so x is clamped after
    // adding it.
    target.x = Engine::Math::Clamp(target.x, 0.0f, static_cast<float>(fieldEndX));
    Player->MoveTo(deltaTime, target, false, MovementType::BestHeCanDo);
    return true;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
