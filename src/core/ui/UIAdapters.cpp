/*
 * Passes the reads and writes of an animation query straight to the interface object behind a
 * handle, storing no value in between and resolving the handle again at every access, so an object
 * destroyed between two frames is noticed at the next one.
 */
#include "core/ui/UIAdapters.hpp"

#include <stdexcept>

#include "engine/scene/Transform.hpp"

namespace Morwick::UI::Animators {

namespace {
template <class T>
T& Live(const Engine::Ref<T>& ref) {
    // Resolved once into a local, so the object tested is the object returned. Callers use the
    // reference within one expression and keep none of it.
    T* target = ref.Get();
    if (!target) throw std::runtime_error("[UIAnimation] the animated object is gone");
    return *target;
}
}  // namespace

float UIAlphaAnimation::GetFloat() const { return Live(group_).alpha; }
void UIAlphaAnimation::SetFloat(float value) { Live(group_).alpha = value; }

Engine::Vector3 UIRectMovementAnimation::GetPosition() const {
    const Engine::Vector2 at = Live(rect_).AnchoredPosition();
    return {at.x, at.y, 0.0f};
}
void UIRectMovementAnimation::SetPosition(Engine::Vector3 position) {
    // With (3, 4, 9) given, the anchored position becomes (3, 4) and the 9 is dropped.
    Live(rect_).SetAnchoredPosition({position.x, position.y});
}
Engine::Quaternion UIRectMovementAnimation::GetRotation() const { return Live(rect_).GetTransform().LocalRotation(); }
void UIRectMovementAnimation::SetRotation(Engine::Quaternion rotation) {
    Live(rect_).GetTransform().SetLocalRotation(rotation);
}

Engine::Quaternion UIRectRotateAnimation::GetRotation() const { return Live(rect_).GetTransform().LocalRotation(); }
void UIRectRotateAnimation::SetRotation(Engine::Quaternion rotation) {
    Live(rect_).GetTransform().SetLocalRotation(rotation);
}

Engine::Vector3 UIRectScaleAnimation::GetScale() const { return Live(rect_).GetTransform().LocalScale(); }
void UIRectScaleAnimation::SetScale(Engine::Vector3 scale) { Live(rect_).GetTransform().SetLocalScale(scale); }

}  // namespace Morwick::UI::Animators
