/*
 * Computes a shot from the target position and the settings alone: the slide is limited first, the
 * offset added, and the angles are then measured from that final position. Nothing is kept between
 * calls.
 */
#include "match/camera/StadiumCamera.hpp"

#include <cmath>

namespace Morwick::MatchEngine::Camera {

namespace Math = Engine::Math;
using Engine::Vector3;

StadiumCamera::Clamped StadiumCamera::ClampWithCurve(float value, float min, float max,
                                                     const Engine::KeyframeCurve& curve) {
    const float v = Math::Clamp(value, min, max);
    // An empty range gets share 0 instead of a division by zero.
    const float share = max > min ? (v - min) / (max - min) : 0.0f;
    const float middle = (min + max) * 0.5f;
    // With limits 22.5 and 62.5, an input of 70 clamps to 62.5; a curve value of 0.5 there gives
    // 42.5 + 20 × 0.5 = 52.5.
    return {middle + (v - middle) * Math::Clamp01(curve.Evaluate(share)), share};
}

CameraShot StadiumCamera::Behave(float, Vector3 t) const {
    const Clamped x = ClampWithCurve(t.x, MinXPosition, MaxXPosition, XPositionCurve);
    const float across = MaxZPositionForPositionOffset != 0.0f ? t.z / MaxZPositionForPositionOffset : 0.0f;
    const float k = PositionOffsetCurve.Evaluate(across);
    const Vector3 position = Vector3(x.value, YPositionOffset, ZPositionOffset) + PositionOffsetMultiplier * k;

    const Vector3 look = t - position;
    const float yaw = std::atan2(look.x, look.z) * Math::Rad2Deg;
    // y is negated so that looking down is positive: 12 m above a target 12 m away gives 45.
    const float pitch = std::atan2(-look.y, std::hypot(look.x, look.z)) * Math::Rad2Deg;
    const float pitchHeld = ClampWithCurve(pitch, MinXRotation, MaxXRotation, XRotationCurve).value;
    const float yawHeld = ClampWithCurve(yaw, MinYRotation, MaxYRotation, YRotationCurve).value;

    const float zoomZ = ClampWithCurve(t.z, MinZPositionForZoom, MaxZPositionForZoom, ZZoomCurve).value;
    // At zoomZ 0 the divisor is 1; a product of 1.5 divides the view by 2.5.
    const float fieldOfView = ZoomCurve.Evaluate(x.share) * ZoomMultiplier / (zoomZ * ZZoomMultiplier + 1.0f);
    return {position, Math::Euler(pitchHeld, yawHeld, 0.0f), fieldOfView};
}

}  // namespace Morwick::MatchEngine::Camera
