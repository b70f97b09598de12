/*
 * Gives the snap cursor a point to aim at: the middle of the on-screen rectangle with z at 0, or
 * else the transform's position.
 */
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"

namespace Morwick::UI {

Engine::Vector3 SnappablePosition(const Engine::GameObject& object) {
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
        const Engine::Vector2 centre = rect->ScreenRect().Center();
        return {centre.x, centre.y, 0.0f};
    }
    return object.GetTransform().Position();
}

}  // namespace Morwick::UI
