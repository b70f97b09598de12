/*
 * Once a frame, in the late update, the ball's distance from the main camera is turned into one
 * scale for all three axes. With no main camera the base scale is set.
 */
#include "match/graphics/DrawnBallSize.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::MatchEngine::Graphics {

float DrawnBallSize::ScaleAt(float distance, float fov) const {
    const float tanHalf = std::tan(fov * Engine::Math::Deg2Rad * 0.5f);
    if (distance <= 0.0f || tanHalf <= 0.0f || radius <= 0.0f) return baseScale;
    // The screen's height spans 2 × distance × tan(fov / 2) metres there.
    const float wanted = minScreenShare * 2.0f * distance * tanHalf / radius;
    // With the default fields and a 30 degree view, wanted is about 0.0536 × distance: 1.3 holds
    // to some 24 m and 1.6 from about 30 m. The inner max keeps clamp's bounds in order if
    // maxScale is below baseScale.
    return std::clamp(wanted, baseScale, std::max(baseScale, maxScale));
}

void DrawnBallSize::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::Main();
    Engine::Transform& transform = GetTransform();
    const float distance =
        camera ? Engine::Math::Magnitude(transform.Position() - camera->GetTransform().Position()) : 0.0f;
    const float scale = camera ? ScaleAt(distance, camera->fieldOfView) : baseScale;
    transform.SetLocalScale(Engine::Vector3(scale));
}

}  // namespace Morwick::MatchEngine::Graphics
