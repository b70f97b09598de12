#pragma once
// How a finger's stroke becomes a kick and how later moves bend the flight. Pure maths on screen pixels
// and the ball pivot's frame (its +z points from the ball spot at the goal centre), so it runs in tests.
#include <optional>

#include "engine/math/Math.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

/// Numerators of the per-pixel factors; the screen's height (or width) divides them.
struct SwipeTuning {
    float factorUpConstant = 16.32f;         ///< m/s of lift per screen height swiped upward.
    float factorDownConstant = 5.76f;        ///< m/s of dip per screen height swiped downward, after the kick.
    float factorLeftRightConstant = 15.04f;  ///< rad/s of spin per screen width swiped sideways.
    float factorLeftRightMultiply = 0.8f;    ///< Share of the sideways factor that goes into velocity.
    float minDistancePer960 = 100.0f;        ///< Pixels a stroke must cover before it kicks, per 960 pixels of height.
    /// Metres the swipe's ray must land ahead of the ball. A ray that lands level with or behind the ball
    /// would give an unbounded or backward sideways speed.
    float minAhead = 1.0f;
};

/// The factors for one screen size.
struct SwipeFactors {
    float factorUp = 0.012f;
    float factorDown = 0.003f;
    float factorLeftRight = 0.025f;
    float factorLeftRightMultiply = 0.8f;
    float minDistance = 100.0f;  ///< Pixels.
    float minAhead = 1.0f;       ///< Metres.

    static SwipeFactors ForScreen(float width, float height, const SwipeTuning& tuning = {});
};

/// The kick's velocity in the pivot's frame for a stroke from `begin` to `now` (pixels), or none.
/// `hitOnBallFrame` is where the stroke's ray met the scene, dropped to the ground and taken relative to
/// the ball in the pivot's frame; none when the ray met nothing or met the ball itself.
/// Only upward strokes at least `minDistance` long kick; the ball then heads through the hit point at
/// `forwardSpeed` along the pivot's z, with lift from the stroke's height.
std::optional<Engine::Vector3> KickVelocity(Engine::Vector2 begin, Engine::Vector2 now, const SwipeFactors& factors,
                                            std::optional<Engine::Vector3> hitOnBallFrame, float forwardSpeed);

/// After-touch: the velocity (pivot frame) after one finger step of `step` pixels, and the spin (rad/s
/// about world y) that the step adds.
struct AfterTouch {
    Engine::Vector3 velocity;
    float spin;
};
AfterTouch ApplyAfterTouch(Engine::Vector3 velocity, Engine::Vector2 step, const SwipeFactors& factors);

/// Forward speed for a spot `distance` metres from the pivot: linear from `speedMin` at `nearZ` to
/// `speedMax` at `farZ`, held beyond both ends.
float SpotSpeed(float distance, float nearZ, float farZ, float speedMin, float speedMax);

/// Yaw in degrees that turns the pivot's +z from the spot (x, z) toward the world origin.
float PivotYaw(float x, float z);

}  // namespace Morwick::Swipe
