/*
 * Answers restart questions from plain values: which side gets the ball, what situation each side
 * is put in, and where players and takers may stand. The functions are pure computations on their
 * arguments, so they share no state and need no order of calls. The two clamps use one helper and
 * differ only in margin, while the taker places are computed from the spot and are not clamped
 * here.
 */
#include "match/manager/SetPieceRules.hpp"

namespace Morwick::MatchEngine {

SetPieceRules::EndLineDecision SetPieceRules::AfterEndLine(int quarter, std::optional<int> lastToucherTeam) {
    const int defending = quarter <= 1 ? 0 : 1;
    const int attacking = 1 - defending;
    // For quarter 2 the defending side is 1: a last touch by 0, or by nobody, gives side 1 a goal
    // kick, and a last touch by 1 gives side 0 a corner.
    if (!lastToucherTeam || *lastToucherTeam == attacking) return {EndLineRestart::GoalKick, defending};
    return {EndLineRestart::Corner, attacking};
}

int SetPieceRules::ThrowInTeam(std::optional<int> lastToucherTeam, float ballX, int fieldEndX) {
    if (lastToucherTeam) return *lastToucherTeam == 0 ? 1 : 0;
    // A ball exactly on the halfway line goes to side 1.
    return ballX < static_cast<float>(fieldEndX) * 0.5f ? 0 : 1;
}

std::pair<Tactics::TeamBehaviour, Tactics::TeamBehaviour> SetPieceRules::Situations(Enums::FoulType kind) {
    using Tactics::TeamBehaviour;
    switch (kind) {
        case Enums::FoulType::GoalKick:
            return {TeamBehaviour::WaitingForTeamGK, TeamBehaviour::WaitingForOpponentGK};
        case Enums::FoulType::ThrowIn:
            return {TeamBehaviour::TeamThrowIn, TeamBehaviour::OpponentThrowIn};
        case Enums::FoulType::Foul:
            break;
    }
    return {TeamBehaviour::Defending, TeamBehaviour::Defending};
}

namespace {
Engine::Vector3 Inside(Engine::Vector3 point, int fieldEndX, int fieldEndY, float margin) {
    point.x = Engine::Math::Clamp(point.x, margin, static_cast<float>(fieldEndX) - margin);
    point.z = Engine::Math::Clamp(point.z, margin, static_cast<float>(fieldEndY) - margin);
    return point;
}
}  // namespace

Engine::Vector3 SetPieceRules::ClampPlace(Engine::Vector3 point, int fieldEndX, int fieldEndY) {
    return Inside(point, fieldEndX, fieldEndY, PlaceMargin);
}

Engine::Vector3 SetPieceRules::ClampSpot(Engine::Vector3 point, int fieldEndX, int fieldEndY) {
    return Inside(point, fieldEndX, fieldEndY, SpotMargin);
}

Engine::Vector3 SetPieceRules::GoalKickTakerPlace(Engine::Vector3 spot, Engine::Vector3 targetGoal) {
    const Engine::Vector3 toGoal = targetGoal - spot;
    // A spot lying on the goal gives no direction to normalise, so it is returned unchanged.
    if (Engine::Math::SqrMagnitude(toGoal) <= 0.0f) return spot;
    return spot - Engine::Math::Normalized(toGoal);
}

Engine::Vector3 SetPieceRules::CornerTakerPlace(Engine::Vector3 spot, int quarter) {
    return spot + Engine::Vector3{0.0f, 0.0f, quarter % 2 == 1 ? 1.0f : -1.0f};
}

}  // namespace Morwick::MatchEngine
