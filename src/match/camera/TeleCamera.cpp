/*
 * Builds a shot that copies the target's x, so the camera faces straight across and only its tilt
 * changes.
 */
#include "match/camera/TeleCamera.hpp"

#include <cmath>

namespace Morwick::MatchEngine::Camera {

namespace Math = Engine::Math;
using Engine::Vector3;

CameraShot TeleCamera::Behave(float, Vector3 t) const {
    const Vector3 position(t.x, YPositionOffset, ZPositionOffset);
    const Vector3 look = t - position;
    const float pitch = std::atan2(-look.y, look.z) * Math::Rad2Deg;  // The sideways part is left out.
    // For a ball at height 0 and z 8, the defaults give a pitch of about 26.6; blending by 0.5
    // from 15 yields about 20.8.
    const Engine::Quaternion rotation = Math::Slerp(Math::Euler(DefaultCameraXRotation, 0.0f, 0.0f),
                                                    Math::Euler(pitch, 0.0f, 0.0f), CameraXRotationTargetPower);
    return {position, rotation, Zoom};
}

}  // namespace Morwick::MatchEngine::Camera
