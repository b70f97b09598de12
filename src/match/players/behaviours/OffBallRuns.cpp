/*
 * Each behaviour here moves a player who does not have the ball, and returns true while it wants
 * to keep running. Behave is called repeatedly: the first run, with isAlreadyActive false, tests
 * the entry conditions and stores a target in a member, and later runs reuse that member and test
 * only the conditions that end the move. ShouldIBeware shares out marking duty, which
 * MarkTheLastGuy carries out and JoinTheAttackBehaviour uses to hold markers back.
 */
#include "match/players/behaviours/OffBallRuns.hpp"

#include <algorithm>
#include <array>

#include "engine/containers/StableSort.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"
#include "match/settings/Tags.hpp"
#include "match/tactics/TeamTactics.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

using PlayerController::MovementType;

// Ranks both sides and pairs them by rank, so the player's own index among his sorted teammates
// decides whom he marks. Keepers are left out on both sides, so a keeper who asks is not found and
// gets no duty. Each list holds at most 32 players; any beyond that are ignored.
std::pair<bool, PlayerBase*> AbstractTeammatesShouldBeware::ShouldIBeware(bool ignoreOffside) const {
    std::array<PlayerBase*, 32> own{};
    std::array<PlayerBase*, 32> threats{};
    std::size_t nOwn = 0, nThreats = 0;
    for (PlayerBase* mate : Support::SidePlayers(*Player, teammates))
        if (mate && !mate->IsGK() && nOwn < own.size()) own[nOwn++] = mate;
    for (PlayerBase* opponent : opponents)
        if (opponent && !opponent->IsGK() && (ignoreOffside || !opponent->IsInOffside()) && nThreats < threats.size())
            threats[nThreats++] = opponent;
    // Own players run from deepest to most advanced, opponents the other way round, so index 0 is
    // the last defender in one list and the foremost threat in the other. Equal progress keeps the
    // list order.
    Engine::StableSort(
        own.begin(), own.begin() + static_cast<std::ptrdiff_t>(nOwn),
        [](const PlayerBase* a, const PlayerBase* b) { return a->PlayerFieldProgress < b->PlayerFieldProgress; });
    Engine::StableSort(
        threats.begin(), threats.begin() + static_cast<std::ptrdiff_t>(nThreats),
        [](const PlayerBase* a, const PlayerBase* b) { return a->PlayerFieldProgress > b->PlayerFieldProgress; });
    const auto me = std::find(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(nOwn), Player);
    if (me == own.begin() + static_cast<std::ptrdiff_t>(nOwn)) return {false, nullptr};
    const auto place = Rules::MarkerPlace(static_cast<std::size_t>(me - own.begin()), nThreats);
    if (!place) return {false, nullptr};
    return {true, threats[*place]};
}

bool MarkTheLastGuy::Behave(bool isAlreadyActive) {
    if (Player->IsHoldingBall || !ShouldIAttackWhenNotHoldingTheBall() ||
        Support::BallProgress(*Player) < MIN_BALL_PROGRESS || !goalNet)
        return false;
    if (!isAlreadyActive) {
        // The opponent is chosen only on activation. Later runs stay with him even if the ranking
        // changes, so the marker does not switch between two opponents of similar progress.
        auto [marker, threat] = ShouldIBeware(false);
        if (!marker) return false;
        targetPlayer = Engine::Ref<PlayerBase>(threat);
    }
    PlayerBase* marked = targetPlayer.Get();
    if (!marked) return false;
    Player->CurrentAct = Acts::MarkTheLastGuy;
    // The marker stands 5 from his man on the line to goalNet. With the man at (20, 0, 34) and the
    // net at (0, 0, 34), the target is (15, 0, 34). It is worked out on each run, so it follows
    // him.
    Engine::Vector3 target =
        marked->Position() + TO_GOAL_NET_FACTOR * Engine::Math::Normalized(goalNet->Position() - marked->Position());
    Player->AvoidMarkers(teammates, target, 3.0f);
    Player->FocusToBall(deltaTime, *ball);
    Player->MoveTo(deltaTime, target, false, MovementType::BestHeCanDo);
    return true;
}

// A player chasing the ball never joins. One with marking duty is held back only above 0.35 field
// progress; at or below that the duty is not even looked up.
bool JoinTheAttackBehaviour::CanIJoinAttack() {
    if (AmITheChaser().first != BallChasingResult::None) return false;
    return !(Player->PlayerFieldProgress > 0.35f && ShouldIBeware(false).first);
}

bool JoinTheAttackBehaviour::Behave(bool isAlreadyActive) {
    const float progress = Support::BallProgress(*Player);
    if (!ShouldIAttackWhenNotHoldingTheBall() || Player->CaughtInOffside() || progress < MIN_BALL_PROGRESS ||
        !goalNet || !targetGoalNet)
        return false;
    if (!isAlreadyActive) {
        // Tests the spot one GoalDirection ahead of him rather than his own, so a player about to
        // step offside does not start a run.
        if (PlayerBase::IsPositionOffside(Player->Position() + Player->GoalDirection(), *targetGoalNet, offsideLine)
                .first)
            return false;
        const PlayerBase* holder = Support::Holder(ball);
        // The run starts from his formation place, then is pulled twice: along x toward runX by w,
        // then on all axes toward the goal by c. With f.x 50, runX 70 and w 0.5, x1 is 60; with
        // the goal at x 100 and c 0.25, the final x is 70. The result is stored once and not
        // updated while the run lasts.
        const Engine::Vector3 f =
            Player->GetFieldPosition(holder && holder->Team == Player->Team, teamBehaviour, fieldEndX, fieldEndY,
                                     ball->Position(), nullptr, offsideLine, *goalNet, *targetGoalNet);
        const float g = goalNet->Direction().x;
        const float runX = Rules::JoinRunX(ball->Position().x, offsideLine, g, progress, ballToOffsideLinePercentage);
        // Without a team or tactics the power stays 0, so w is 0 and x1 remains the formation x.
        float power = 0.0f;
        if (Player->Team && Player->Team->Team.TeamTactics)
            power = Player->Team->Team.TeamTactics->JoinAttackPowerByFieldProgressCurve.Evaluate(progress);
        const float w = Engine::Math::Clamp01(joinPower * power);
        const float x1 = f.x + (runX - f.x) * w;
        const auto& curves = Support::Settings().JoinTheAttackCurves;
        const auto index = static_cast<std::size_t>(curve);
        // A curve index outside the settings gives 0, which leaves out the pull toward the goal.
        const float c = index < curves.size() ? Engine::Math::Clamp01(curves[index].Evaluate(progress)) : 0.0f;
        const Engine::Vector3 goal = targetGoalNet->Position();
        tacticalPosition = {x1 + (goal.x - x1) * c, f.y + (goal.y - f.y) * c, f.z + (goal.z - f.z) * c};
    }
    // Checked on every run, so a player who becomes the chaser or gains marking duty drops a run
    // already under way.
    if (!CanIJoinAttack() || IsTheBallGoingOutside()) return false;
    const float x = Player->Position().x;
    if (x < 1.0f || x > static_cast<float>(fieldEndX) - 1.0f) return false;
    Player->AvoidMarkers(teammates, tacticalPosition, 5.0f);
    Player->CurrentAct = Acts::JoinTheAttack;
    // MoveTo reports arrival, so the negation ends the behaviour once he is there.
    return !Player->MoveTo(deltaTime, tacticalPosition, true, Rules::JoinEffort(progress));
}

bool BecomeAPassOptionBehaviour::IsInBounds(Engine::Vector3 p) const {
    return p.x > 0.0f && p.x < static_cast<float>(fieldEndX) && p.z >= 0.0f && p.z < static_cast<float>(fieldEndY);
}

// A point is free when the box around it touches no player, or only the holder's own body. Two or
// more colliders always mean it is taken, even if one is the holder.
bool BecomeAPassOptionBehaviour::IsFree(Engine::Vector3 point, const PlayerBase& holder) const {
    static const int playerLayer = Engine::Layers::Mask({Tags::PLAYER_LAYER});
    const std::span<Engine::Collider* const> hits =
        Engine::Physics::OverlapBox(point, BOX_CAST_SIZE_FOR_CHECK, Engine::Math::Identity, playerLayer);
    const std::size_t count = std::min<std::size_t>(hits.size(), 10);
    if (count == 0) return true;
    if (count > 1 || !holder.PlayerController) return false;
    return hits[0] == static_cast<const Engine::Collider*>(&holder.PlayerController->BodyCollider());
}

bool BecomeAPassOptionBehaviour::Start() {
    PlayerBase* holder = Support::Holder(ball);
    // nextPassOption moves on only when a run really starts. A failed search costs no waiting time
    // and may be tried again on the next run.
    if (!holder || holder->Team != Player->Team || time <= nextPassOption) return false;
    // Candidates stand between 15 and 35 from the holder and more than 10 from him along x.
    const PlayerBase* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (PlayerBase* mate : Support::SidePlayers(*Player, teammates)) {
        if (!mate || mate == holder || mate->IsGK()) continue;
        const float d = Engine::Math::Distance(mate->Position(), holder->Position());
        if (d < MIN_DISTANCE_FOR_PASS_OPTION || d > MAX_DISTANCE_FOR_PASS_OPTION) continue;
        // Distance alone is not enough: a mate 20 away but only 8 along x is skipped, while one 20
        // away and 12 along x counts.
        if (std::fabs(mate->Position().x - holder->Position().x) <= MIN_X_DIFFERENCE) continue;
        if (!nearest || d < nearestDistance) {
            nearest = mate;
            nearestDistance = d;
        }
    }
    // Each player makes this search for himself and goes on only if he is the nearest candidate,
    // which keeps the others from offering themselves for the same holder.
    if (nearest != Player) return false;

    std::array<Engine::Vector3, DIRECTION_COUNT> order = DIRECTIONS;
    const Engine::Vector3 from = holder->Position();
    const Engine::Vector3 me = Player->Position();
    // Sorts a copy of the directions by how near their points lie to the player. With the holder
    // at (50, 0, 30) and the player at (70, 0, 30), (60, 0, 30) comes first at 10 away; the points
    // at z 40 and z 20 tie at about 14.1 and keep their order in DIRECTIONS.
    Engine::StableSort(order.begin(), order.end(), [&](Engine::Vector3 a, Engine::Vector3 b) {
        return Engine::Math::Distance(from + a * RANGE_FOR_PASS_OPTION, me) <
               Engine::Math::Distance(from + b * RANGE_FOR_PASS_OPTION, me);
    });
    // Only the three nearest points are tried, so he does not run round the holder to reach a free
    // one on the far side.
    for (std::size_t i = 0; i < 3; ++i) {
        const Engine::Vector3 point = from + order[i] * RANGE_FOR_PASS_OPTION;
        if (!IsInBounds(point) || !IsFree(point, *holder)) continue;
        Log("[BECOMEAPASSOPTION] Become a pass option started.");
        targetPosition = point;
        nextPassOption = time + PASS_OPTION_DELAY_AS_SECONDS;
        Player->CurrentAct = Acts::BecomeAPassOption;
        return true;
    }
    return false;
}

bool BecomeAPassOptionBehaviour::Behave(bool isAlreadyActive) {
    if (Player->IsHoldingBall) return false;
    if (!isAlreadyActive && !Start()) return false;
    if (Player->IsInOffside() || IsTheBallGoingOutside()) return false;
    Player->AvoidMarkers(teammates, targetPosition, 5.0f);
    if (!Player->MoveTo(deltaTime, targetPosition, false, MovementType::BestHeCanDo)) return true;
    Log("[BECOMEAPASSOPTION] Become a pass option reached.");
    return false;
}

// The direction is fixed at the start, but the target is set 5 ahead of his current position on
// each run, so he never arrives. The run ends through the checks at the top: no holder, the ball
// with him or the other side, no target goal, or offside. Those exits also clear ForceBehaviour,
// which is set for the length of the run.
bool RunBehindDefenseLineBehaviour::Behave(bool isAlreadyActive) {
    PlayerBase* holder = Support::Holder(ball);
    if (!holder || holder == Player || holder->Team != Player->Team || !targetGoalNet) {
        ForceBehaviour = false;
        return false;
    }
    if (Player->IsInOffside()) {
        ForceBehaviour = false;
        return false;
    }
    if (!isAlreadyActive) {
        if (!Rules::CanRunBehindLine(Player->Position().x, offsideLine,
                                     Engine::Math::Distance(Player->Position(), holder->Position())))
            return false;
        runDirection = 5.0f * Engine::Math::Normalized(targetGoalNet->Position() - Player->Position());
        ForceBehaviour = true;
    }
    Player->CurrentAct = Acts::RunningBehindTheDefenseLine;
    Engine::Vector3 target = Player->Position() + runDirection;
    Player->AvoidMarkers(teammates, target, 5.0f);
    Player->MoveTo(deltaTime, target, true, MovementType::BestHeCanDo);
    return true;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
