/*
 * Derives the shot from the followed point alone, without state or easing; smoothing is left to
 * the camera system.
 */
#include "match/camera/CelebrationCamera.hpp"

namespace Morwick::MatchEngine::Camera {

namespace Math = Engine::Math;
using Engine::Vector3;

CameraShot CelebrationCamera::Behave(float, Vector3 t) const {
    const Vector3 position = t + Math::Up * Height - Math::Forward * Distance;
    // With the defaults and a point at the origin, the camera stands at (0, 1, -2.5) and looks at
    // (0, 0.5, 0).
    const Vector3 lookAt = t + Math::Up * (Height * 0.5f);
    return {position, Math::LookRotation(lookAt - position), FOV};
}

}  // namespace Morwick::MatchEngine::Camera
