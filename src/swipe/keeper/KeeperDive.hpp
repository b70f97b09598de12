#pragma once
// The keeper's decisions as plain maths: the animator's three blend values for where the ball will arrive,
// when to start the save so that it meets the ball, where to stand for a spot, and how far the body must
// fly sideways for the hand to reach.
#include <optional>

#include "engine/math/Math.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

struct DiveRanges {
    float _minDistance = 0.4f;  ///< m sideways mapped to "distance" 0.
    float _maxDistance = 2.4f;  ///< m sideways mapped to "distance" 1.
    float _minHeight = 0.3f;    ///< m mapped to "height" 0.
    float _maxHeight = 1.8f;    ///< m mapped to "height" 1.
};

/// Animator blend values, each 0..1. "direction" 0.5 is straight at the keeper.
struct DiveBlend {
    float _distance = 0.0f;
    float _direction = 0.5f;
    float _height = 0.0f;
};
DiveBlend EvaluateBlend(Engine::Vector3 target, Engine::Vector3 keeper, const DiveRanges& ranges = {});

/// When to dive. `saveLength` is the save clip's length (s); `contactShare` the share of it after which
/// the hands are furthest out; `delayFactor` the level's share of that as the window; `ballSpeedZ` the
/// ball's speed toward the goal, `targetZ` the depth of the predicted arrival point. The dive starts once
/// the ball will arrive within the window, far enough into the clip that the hands peak as it arrives
/// (`predictFactor` above 1 starts it further in). Returns the normalised start time, or none.
std::optional<float> DiveStart(float saveLength, float contactShare, float delayFactor, float ballSpeedZ, float targetZ,
                               float ballZ, float predictFactor);

/// Where the keeper stands for a ball at `ball`: on the bisector of the angle the posts make at the ball,
/// at depth `keeperZ` (heights ignored).
Engine::Vector3 PlaceKeeper(Engine::Vector3 ball, Engine::Vector3 poleLeft, Engine::Vector3 poleRight, float keeperZ);

/// The sideways flight of a dive.
struct FlyPlan {
    float _sign = 1.0f;   ///< +1 toward +x.
    float deltaX = 0.0f;  ///< m; negative when the target is inside the hand's reach.
    float beginX = 0.0f;
    float endX = 0.0f;
    int move = 0;                     ///< The computer keeper's step before the dive: -1, 0 or +1 ("move").
    float _postSaveMoveSpeed = 0.0f;  ///< m/s of the drift after the save.
};
/// `reach` is how far the clone's hand gets to that side, `flyDistance` the level's extra carry.
FlyPlan PlanFlight(float targetX, float keeperX, float reach, float flyDistance, bool computerControl);

}  // namespace Morwick::Swipe
