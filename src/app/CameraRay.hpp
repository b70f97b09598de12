#pragma once
// A camera's ray through a screen point, given in the camera's own space and moved back by `depth`, so
// that it meets the plane z = 0 `depth` metres in front of the lens. A trail drawn on that plane, in an
// object `depth` ahead of the camera, sits under the finger wherever the camera goes. Kept in a file of
// its own: the engine's picking ray and the trail's plane come from two headers that cannot meet.
#include <functional>
#include <optional>
#include <utility>
#include "engine/math/Math.hpp"

namespace Engine {
class GameObject;
}

namespace Morwick::App {

/// Origin and unit direction through a point in screen pixels; empty once the camera is gone or when the
/// object has none.
using ScreenRay = std::function<std::optional<std::pair<Engine::Vector3, Engine::Vector3>>(Engine::Vector2)>;
ScreenRay LensRay(Engine::GameObject& camera, float depth);

}  // namespace Morwick::App
