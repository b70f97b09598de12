/*
 * Creates and destroys the path markers; Clear skips markers that are already gone, then empties
 * the list so Replace starts from nothing.
 */
#include "swipe/ai/MyMultiSelection.hpp"

namespace Morwick::Swipe {

void MyMultiSelection::Clear() {
    for (const Engine::Ref<Engine::GameObject>& marker : _gos) {
        if (marker) Engine::GameObject::Destroy(marker.Get());
    }
    _gos.clear();
}

void MyMultiSelection::Place(Engine::Vector3 point) {
    Engine::GameObject& marker = Engine::GameObject::Create("PathPoint");
    marker.GetTransform().SetPosition(point);
    _gos.emplace_back(&marker);
}

}  // namespace Morwick::Swipe
