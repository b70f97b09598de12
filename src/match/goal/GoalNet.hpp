#pragma once
// One goal: its middle point and facing, its posts, its switchable collider groups, and the shooting-point
// search. The match manager holds two: `goalNet1` at x = 0 (the home side's) and `goalNet2` at x = fieldEndX.
//
// Always on: the nets and the "GoalAction", "OutAction" and "ThrowInAction" volumes. `GoalColliders` and
// `OutColliders` hold only the catchers that keep a dead ball in the net or behind the line; the match
// manager switches them around goals and restarts.
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace Morwick::MatchEngine::Players {
class PlayerBase;
}

namespace Morwick::MatchEngine {

class GoalNet : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> middlePoint;     ///< Middle of the goal line; its forward points into the pitch.
    Engine::Ref<Engine::Transform> leftLimit;       ///< The post on the keeper's left, facing out of the goal.
    Engine::Ref<Engine::Transform> rightLimit;      ///< The post on his right.
    Engine::Ref<Engine::GameObject> GoalColliders;  ///< Catchers inside the net.
    Engine::Ref<Engine::GameObject> OutColliders;   ///< Catchers behind the end line beside the goal.
    std::vector<Engine::Ref<Engine::Transform>> goalPoints;  ///< Aim points in the goal mouth.

    /// The middle point's world position; the origin when it is missing.
    Engine::Vector3 Position() const;
    /// Its forward: +x for the goal at x = 0, −x for the other.
    Engine::Vector3 Direction() const;

    /// The aim point with the lowest score (defenders near its line, height, distance from the middle, and
    /// noise) and its clearance angle in degrees (0..45); none and 0 without aim points.
    std::pair<std::optional<Engine::Vector3>, float> GetShootingVector(
        const Players::PlayerBase& shooter, std::span<Players::PlayerBase* const> opponents) const;
    /// Launch velocity (m/s) of a shot at `point`: skill error, distance power and lift; y at least 1.
    Engine::Vector3 GetShootingVectorFromPoint(const Players::PlayerBase& shooter, Engine::Vector3 point) const;
};

}  // namespace Morwick::MatchEngine
