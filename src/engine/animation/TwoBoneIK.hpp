#pragma once
// Analytic two-bone IK (upper arm, forearm, hand) on scene transforms.
#include "engine/math/Math.hpp"

namespace Engine {

class Transform;

struct TwoBoneGoal {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;  ///< 0 leaves the chain as animated, 1 puts the end on the goal if it can reach.
    float rotationWeight = 0.0f;  ///< Turns the end toward `rotation`.
    /// Where the middle joint should point when the chain starts out straight (world direction).
    Vector3 bendHint{0.0f, 0.0f, -1.0f};
};

/// Bends the chain so `end` reaches the goal; an unreachable goal stretches the chain straight toward it.
/// Keeps the plane the chain is already bent in, so the elbow goes the way the animation bends it.
void SolveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, const TwoBoneGoal& goal);

}  // namespace Engine
