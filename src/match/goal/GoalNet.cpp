#include "match/goal/GoalNet.hpp"

namespace Morwick::MatchEngine {

Engine::Vector3 GoalNet::Position() const { return middlePoint ? middlePoint->Position() : Engine::Vector3(0.0f); }

Engine::Vector3 GoalNet::Direction() const { return middlePoint ? middlePoint->Forward() : Engine::Math::Forward; }

}  // namespace Morwick::MatchEngine
