#pragma once
// Where the free-kick wall stands: how many men for the shooting angle, and their spots across the line
// from the ball to the near post.
#include <vector>

#include "engine/math/Math.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

/// Degrees from straight in front of the goal; its sign tells the side (positive: the ball is at -x).
float ShootingAngle(Engine::Vector3 ball);

/// Six men straight in front, one fewer for every 10° off, never fewer than two.
int WallCount(float angleDegrees);

struct WallSettings {
    float depth = 11.0f;         ///< m ahead of the ball (toward the goal) that the wall stands.
    float playerSpacing = 0.6f;  ///< m between neighbours.
};

/// Ground spots of the wall's men, first to last. The first stands one spacing outside the ball-to-post
/// line; the others close toward the middle of the goal.
std::vector<Engine::Vector3> WallSpots(Engine::Vector3 ball, Engine::Vector3 poleLeft, Engine::Vector3 poleRight,
                                       const WallSettings& settings = {});

}  // namespace Morwick::Swipe
