#include "match/players/behaviours/BaseBehaviour.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

void BaseBehaviour::SetBehaviour(PlayerBase* player, bool inputControlled, float frameTime, float frameDelta, int endX,
                                 int endY, Enums::MatchStatus status, Tactics::TeamBehaviour situation,
                                 float attackLine, float ownLine, Ball* matchBall, GoalNet* ownGoal,
                                 GoalNet* attackedGoal, std::span<PlayerBase* const> sameSide,
                                 std::span<PlayerBase* const> otherSide) {
    Player = player;
    isInputControlled = inputControlled;
    time = frameTime;
    deltaTime = frameDelta;
    fieldEndX = endX;
    fieldEndY = endY;
    matchStatus = status;
    teamBehaviour = situation;
    offsideLine = attackLine;
    ourOffsideLine = ownLine;
    ball = matchBall;
    goalNet = ownGoal;
    targetGoalNet = attackedGoal;
    teammates = sameSide;
    opponents = otherSide;
}

bool BaseBehaviour::IsRoughValidated() const {
    return teamBehaviour == Tactics::TeamBehaviour::Defending || teamBehaviour == Tactics::TeamBehaviour::Attacking ||
           teamBehaviour == Tactics::TeamBehaviour::BallChasing;
}

bool BaseBehaviour::IsPositionInField(Engine::Vector3 position, float offset) const {
    return position.x >= -offset && position.x <= static_cast<float>(fieldEndX) + offset && position.z >= -offset &&
           position.z <= static_cast<float>(fieldEndY) + offset;
}

void BaseBehaviour::KeepInField(Engine::Vector3& position) const {
    position.x = Engine::Math::Clamp(position.x, 0.0f, static_cast<float>(fieldEndX));
    position.z = Engine::Math::Clamp(position.z, 0.0f, static_cast<float>(fieldEndY));
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
