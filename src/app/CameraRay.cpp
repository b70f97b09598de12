/*
 * Turns a screen pixel into a ray in the camera's own space, through a callable that keeps an
 * engine reference to the camera and tests it on each call.
 */
#include "app/CameraRay.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::App {

ScreenRay LensRay(Engine::GameObject& camera, float depth) {
    Engine::Ref<Engine::Camera> held = camera.GetComponent<Engine::Camera>();
    return [held, depth](Engine::Vector2 pixel) -> std::optional<std::pair<Engine::Vector3, Engine::Vector3>> {
        if (!held) return std::nullopt;
        const Engine::Ray ray = held->ScreenPointToRay(pixel);
        const Engine::Vector3 direction = held->GetTransform().InverseTransformDirection(ray.direction);
        // With depth 3 the origin is z = -3: the lens as seen from an object 3 ahead of it.
        return std::pair{Engine::Vector3(0.0f, 0.0f, -depth), direction};
    };
}

}  // namespace Morwick::App
