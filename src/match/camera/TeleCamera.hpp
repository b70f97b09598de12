#pragma once
// A long lens in the stand: it rides along the touch line level with the ball, never turns sideways, and
// tilts only part of the way from its resting tilt toward the ball.
#include "match/camera/CameraSystem.hpp"

namespace Morwick::MatchEngine::Camera {

class TeleCamera final : public MatchCamera {
public:
    CameraShot Behave(float deltaTime, Engine::Vector3 targetPosition) const override;

    float ZPositionOffset = -12.0f;           ///< m: the camera's z.
    float YPositionOffset = 10.0f;            ///< m: its height.
    float Zoom = 20.0f;                       ///< Vertical field of view, degrees.
    float DefaultCameraXRotation = 15.0f;     ///< Resting tilt, degrees down.
    float CameraXRotationTargetPower = 0.5f;  ///< 0 keeps the resting tilt, 1 tilts right at the ball.
};

}  // namespace Morwick::MatchEngine::Camera
