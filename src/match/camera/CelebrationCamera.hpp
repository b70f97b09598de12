#pragma once
// A camera asset that stands behind and above the followed point, looking down at it along +z.
#include "match/camera/CameraSystem.hpp"

namespace Morwick::MatchEngine::Camera {

class CelebrationCamera final : public MatchCamera {
public:
    CameraShot Behave(float deltaTime, Engine::Vector3 targetPosition) const override;

    float Distance = 2.5f;  ///< m behind the point, along -z.
    float Height = 1.0f;    ///< m above it; the camera looks at half this height.
    float FOV = 35.0f;      ///< Vertical field of view, degrees.
};

}  // namespace Morwick::MatchEngine::Camera
