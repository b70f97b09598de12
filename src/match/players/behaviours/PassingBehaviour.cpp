/*
 * Gives the ball holder two ways to release the ball, a cross and a pass. In both, ChooseTarget
 * runs only on activation and stores the receiver, then Behave is repeated while LookTo turns the
 * player and kicks once he faces the target. Each run first checks that he still holds the ball,
 * and asks the team to keep its behaviours for a short time so that the turn can finish.
 */
#include "match/players/behaviours/PassingBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

// At 0.85 progress the allowance is 0, so a receiver must be strictly ahead; at 0.9 he may be just
// under 5 behind.
const Shared::Curve CrossingBehaviour::MAX_BACKWARDS_DIFF(
    {{0, 0}, {0.85f, 0}, {0.9f, 5}, {0.93f, 12}, {0.96f, 15}, {1, 20}});
const Engine::KeyframeCurve CrossingBehaviour::CROSS_CHANCE_BY_BALL_PROGRESS(
    {{0, 0}, {0.5f, 0.5f}, {0.7f, 1}, {0.8f, 10}, {0.9f, 30}, {0.95f, 60}, {1, 90}});

float CrossingBehaviour::ZPower(Engine::Vector3 position, int fieldEndY) {
    return std::fabs(position.z - static_cast<float>(fieldEndY / 2));
}

// Multiplying by toGoalXDirection makes "behind" positive for either direction of attack. On a
// pitch 68 wide, at 0.9 progress and attacking toward +x, take a crosser at (90, 0, 60) and a
// receiver at (87, 0, 40). Their ZPower is 26 and 6, and 6 is below 25; they are 3 apart along x
// and 20 across, 3 behind is under 5, and the distance is about 20.2, so he qualifies.
bool CrossingBehaviour::IsCandidate(Engine::Vector3 crosser, Engine::Vector3 receiver, int fieldEndY,
                                    float fieldProgress, float toGoalXDirection) {
    const float myZPower = ZPower(crosser, fieldEndY) - 1.0f;
    return ZPower(receiver, fieldEndY) < myZPower && std::fabs(crosser.x - receiver.x) < MAX_X_DIFF &&
           std::fabs(crosser.z - receiver.z) > MIN_Z_DIFF &&
           toGoalXDirection * (crosser.x - receiver.x) < MAX_BACKWARDS_DIFF.Evaluate(fieldProgress) &&
           Engine::Math::Distance(crosser, receiver) >= MIN_DISTANCE_TO_TARGET;
}

bool CrossingBehaviour::ChooseTarget() {
    if (Support::BallProgress(*Player) < minBallProgress) return false;
    const float chance = CROSS_CHANCE_BY_BALL_PROGRESS.Evaluate(Player->PlayerFieldProgress) * chanceMultiplier;
    // The dice are rolled on every run that tries to activate, so the chance applies per attempt
    // and not per possession.
    if (!(chance > static_cast<float>(Support::Dice().Range(0, 100)))) return false;

    PlayerBase* best = nullptr;
    float bestScore = 0.0f;
    for (PlayerBase* mate : teammates) {
        if (!mate || mate == Player || mate->IsInOffside()) continue;
        if (!IsCandidate(Player->Position(), mate->Position(), fieldEndY, Player->PlayerFieldProgress,
                         Player->toGoalXDirection))
            continue;
        // Being clear of markers is worth as much as a full pitch of progress: an unmarked mate at
        // 0.5 scores 15 and beats a marked one at 0.9 with 9.
        const float score = 10.0f * mate->PlayerFieldProgress + (mate->CanMyMarkersChaseMe(1.0f) ? 0.0f : 10.0f);
        if (!best || score > bestScore) {  // Strictly higher: the first of equal scores stays.
            best = mate;
            bestScore = score;
        }
    }
    if (!best) return false;
    target = Engine::Ref<PlayerBase>(best);
    Player->PassingTarget = target;
    return true;
}

bool CrossingBehaviour::Behave(bool isAlreadyActive) {
    if (!Support::IsHolder(ball, Player)) return false;
    if (!isAlreadyActive && !ChooseTarget()) return false;
    PlayerBase* receiver = target.Get();
    if (!receiver) return false;
    if (Player->Team) Player->Team->KeepPlayerBehavioursForAShortTime();
    Player->CurrentAct = Acts::Crossing;
    // The receiver's position is read afresh on each run, so the turn and the cross follow him as
    // he moves.
    if (!Player->LookTo(deltaTime, receiver->Position() - Player->Position())) return true;
    Player->Cross(receiver->Position());
    return false;
}

bool PassingBehaviour::ChooseTarget() {
    const float progress = Support::BallProgress(*Player);
    if (progress < minBallProgress || progress > maxBallProgress || !targetGoalNet) return false;
    const Engine::Vector3 goal = targetGoalNet->Position();
    const float myDistance = Engine::Math::Distance(Player->Position(), goal);
    // Clearing also removes the null entries the vector is built with, and keeps its capacity.
    candidates.clear();
    for (PlayerBase* mate : teammates) {
        if (!mate) continue;
        // Both filters can only narrow the list; FindPassTarget then picks the receiver, the point
        // and the kind of pass from what is left.
        if (onlyIfCloserToGoalNet && !(Engine::Math::Distance(mate->Position(), goal) < myDistance)) continue;
        if (onlyIfFrontOfUs && !Player->IsFrontOfMe(mate->Position(), frontXThreshold)) continue;
        candidates.push_back(mate);
    }
    target = Player->FindPassTarget(candidates, goal, false);
    if (!target.IsValid()) return false;
    if (Support::Debugging(Player)) Log("[PassingBehaviour] OptionName: " + target.OptionName);
    return true;
}

bool PassingBehaviour::Behave(bool isAlreadyActive) {
    if (!Support::IsHolder(ball, Player)) return false;
    if (!isAlreadyActive && !ChooseTarget()) return false;
    if (!target.IsValid()) return false;
    Player->CurrentAct = Acts::PassingToBetterOpportunity;
    if (Player->Team) Player->Team->KeepPlayerBehavioursForAShortTime();
    Player->Stop(deltaTime);
    // Unlike the cross, this aims at the point stored when the target was chosen, which does not
    // move with the receiver.
    if (!Player->LookTo(deltaTime, target.Position - Player->Position())) return true;
    Player->PassingTarget = target.ActualTarget;
    const float speed = Player->SpeedModForPassing();
    if (target.PassType == PassType::LongPass) {
        const Engine::Vector3 d = target.Position - Player->Position();
        const float extra =
            Support::Settings().CrossTargetAdditionNormalByDistance.Evaluate(Engine::Math::Magnitude(d));
        // A long ball is aimed past the target along the same line. With the target 30 away, an
        // extra of 4 and a PassPower of 1.5, it is aimed 36 from the passer.
        Player->Cross(target.Position + Engine::Math::Normalized(d) * extra * target.PassPower);
    } else {
        Player->Pass(target.Position, speed * target.PassPower);
    }
    // Still true after the kick; the holder check at the top ends the behaviour on a later run,
    // once the ball is no longer his.
    return true;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
