/*
 * Turns strokes into velocities, and ball spots into speeds and angles, without keeping any state.
 * ForScreen() scales the tuning to the screen, so that a stroke over the same share of it has the
 * same effect at any resolution.
 */
#include "swipe/shot/SwipeKick.hpp"

#include <cmath>

namespace Morwick::Swipe {

using Engine::Vector2;
using Engine::Vector3;

SwipeFactors SwipeFactors::ForScreen(float width, float height, const SwipeTuning& tuning) {
    SwipeFactors factors;
    factors.factorUp = tuning.factorUpConstant / height;
    factors.factorDown = tuning.factorDownConstant / height;
    factors.factorLeftRight = tuning.factorLeftRightConstant / width;
    factors.factorLeftRightMultiply = tuning.factorLeftRightMultiply;
    factors.minDistance = height * tuning.minDistancePer960 / 960.0f;
    factors.minAhead = tuning.minAhead;
    return factors;
}

std::optional<Vector3> KickVelocity(Vector2 begin, Vector2 now, const SwipeFactors& factors,
                                    std::optional<Vector3> hitOnBallFrame, float forwardSpeed) {
    const float dy = now.y - begin.y;
    if (dy <= 0.0f) return std::nullopt;
    if (glm::length(now - begin) < factors.minDistance) return std::nullopt;
    if (!hitOnBallFrame) return std::nullopt;
    const Vector3 hit = *hitOnBallFrame;
    if (hit.z < factors.minAhead) return std::nullopt;
    // Keeps the direction of the hit: a point 3 m aside and 20 m ahead at 24 m/s gives 3.6 m/s
    // sideways.
    const float sideways = forwardSpeed * hit.x / hit.z;
    return Vector3(sideways, dy * factors.factorUp, forwardSpeed);
}

AfterTouch ApplyAfterTouch(Vector3 velocity, Vector2 step, const SwipeFactors& factors) {
    // At a height of 960 with the default tuning, 50 pixels up add 0.85 m/s and 50 down take off
    // 0.3.
    velocity.y += step.y * (step.y > 0.0f ? factors.factorUp : factors.factorDown);
    velocity.x += step.x * factors.factorLeftRight * factors.factorLeftRightMultiply;
    return {velocity, step.x * factors.factorLeftRight};
}

float SpotSpeed(float distance, float nearZ, float farZ, float speedMin, float speedMax) {
    // With 16.5 to 30 m and 18 to 30 m/s, a distance of 25 m gives about 25.6 m/s.
    const float t = Engine::Math::Clamp01((distance - nearZ) / (farZ - nearZ));
    return speedMin + (speedMax - speedMin) * t;
}

float PivotYaw(float x, float z) {
    const Vector2 toGoal = Engine::Math::Normalized(Vector2(-x, -z));
    const float phi = glm::length(toGoal) > 0.0f ? std::atan2(toGoal.y, toGoal.x) * Engine::Math::Rad2Deg : 0.0f;
    // atan2 counts from +x, yaw from +z. The spot (0, -22) has phi 90 and yaw 0.
    return 90.0f - phi;
}

}  // namespace Morwick::Swipe
