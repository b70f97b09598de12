#include "match/players/PlayerBase.hpp"

#include <cmath>

#include "match/goal/GoalNet.hpp"

namespace Morwick::MatchEngine::Players {

std::pair<bool, float> PlayerBase::IsPositionOffside(float x, float goalX, float goalDirectionX, float offsideLine) {
    return {std::abs(goalX - x) < std::abs(goalX - offsideLine), offsideLine + goalDirectionX};
}

std::pair<bool, float> PlayerBase::IsPositionOffside(Engine::Vector3 position, const GoalNet& targetGoalNet,
                                                     float offsideLine) {
    return IsPositionOffside(position.x, targetGoalNet.Position().x, targetGoalNet.Direction().x, offsideLine);
}

}  // namespace Morwick::MatchEngine::Players
