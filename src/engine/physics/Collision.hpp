#pragma once
// What a contact callback is told. Valid only during the callback: keep a `Ref` to what must outlive it.
#include <span>

#include "engine/math/Math.hpp"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0.0f};      ///< World position, midway between the two surfaces.
    Vector3 normal{0.0f};     ///< Unit, pointing from the other collider toward this one.
    float separation = 0.0f;  ///< Metres; negative while the two overlap.
};

/// One pair of touching colliders in one physics step, seen from one side. An exit has no points and no
/// impulse.
struct Collision {
    Collider* collider = nullptr;      ///< The other collider.
    Rigidbody* rigidbody = nullptr;    ///< The other collider's body, or null for static scenery.
    Collider* thisCollider = nullptr;  ///< Ours: a child collider of the receiving body names which one.
    /// The points of the last sub-step in which the two touched.
    std::span<const ContactPoint> contacts;
    /// N·s pushed onto this side over the whole step, along the contact normals.
    Vector3 impulse{0.0f};
    /// m/s, this side's velocity minus the other's just before they met in this step.
    Vector3 relativeVelocity{0.0f};

    GameObject& Other() const;
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace Engine
