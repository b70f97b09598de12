#pragma once
// The camera of a stand: it slides along the touch line after the ball, moves by how far across the pitch
// the ball is, turns toward it within limits, and narrows its view as the ball goes away from it.
//
// Every pull toward a middle goes through `ClampWithCurve`: a value is clamped to its range and then drawn
// toward the range's middle by 1 - curve(share), so a curve of 1 everywhere only clamps.
#include "engine/math/Curve.hpp"
#include "match/camera/CameraSystem.hpp"

namespace Morwick::MatchEngine::Camera {

class StadiumCamera final : public MatchCamera {
public:
    struct Clamped {
        float value = 0.0f;
        float share = 0.0f;  ///< Where the clamped input lies in the range, 0 to 1.
    };
    /// The value clamped to min..max and pulled toward the middle where `curve(share)` is below 1.
    static Clamped ClampWithCurve(float value, float min, float max, const Engine::KeyframeCurve& curve);

    CameraShot Behave(float deltaTime, Engine::Vector3 targetPosition) const override;

    float ZPositionOffset = -15.0f;                    ///< m: the camera's z with the ball on the near touch line.
    float YPositionOffset = 12.0f;                     ///< m: its height there.
    float MinXRotation = 22.5f, MaxXRotation = 62.5f;  ///< Pitch limits, degrees down.
    Engine::KeyframeCurve XRotationCurve;
    float MinYRotation = 22.5f, MaxYRotation = 62.5f;  ///< Yaw limits, degrees from +z toward +x.
    Engine::KeyframeCurve YRotationCurve;
    float MinXPosition = 22.5f, MaxXPosition = 62.5f;  ///< m: how far along the line the camera slides.
    Engine::KeyframeCurve XPositionCurve;
    float MinZPositionForZoom = 0.0f, MaxZPositionForZoom = 30.0f;  ///< m: the ball's z range that zooms.
    Engine::KeyframeCurve ZZoomCurve;
    float ZZoomMultiplier = 6.0f;                 ///< Per metre of that z: higher narrows the far side's view more.
    float MaxZPositionForPositionOffset = 30.0f;  ///< m: the ball's z at which the offset curve reads 1.
    Engine::KeyframeCurve PositionOffsetCurve;
    Engine::Vector3 PositionOffsetMultiplier{0.0f};  ///< m: the camera's move at an offset curve of 1.
    float ZoomMultiplier = 6.0f;                     ///< Degrees of view per unit of `ZoomCurve`.
    Engine::KeyframeCurve ZoomCurve;                 ///< Over where the camera is along its slide, 0 to 1.
};

}  // namespace Morwick::MatchEngine::Camera
