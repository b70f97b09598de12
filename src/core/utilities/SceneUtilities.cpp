/*
 * Holds the per-frame steps of two components: one adds a small turn to its local rotation, the
 * other places itself in world space from its target.
 */
#include "core/utilities/FollowTarget.hpp"
#include "core/utilities/Rotate.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/Transform.hpp"

namespace Morwick::Utilities {

void Rotate::Update() {
    Engine::Transform& transform = GetTransform();
    // At 90 degrees per second, a frame of 0.02 s turns 1.8 degrees.
    const Engine::Quaternion turn = Engine::Math::AngleAxis(speed * Engine::Time::DeltaTime(), axis);
    transform.SetLocalRotation(transform.LocalRotation() * turn);  // Right-multiplied: about the object's own axis.
}

void FollowTarget::LateUpdate() {
    Engine::Transform* followed = target.Get();
    // Also taken once the target is destroyed: the object stays where it was.
    if (!followed) return;
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 at = followed->Position();
    const float y = ignoreY ? transform.Position().y : at.y;
    transform.SetPosition({at.x + offset.x, y + offset.y, at.z + offset.z});
}

}  // namespace Morwick::Utilities
