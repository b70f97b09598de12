/*
 * Connects colliders to the single physics world: enabling, disabling and destroying are passed on
 * to it, and shape setters store their value before requesting a rebuild.
 */
#include "engine/physics/Collider.hpp"

#include <algorithm>

#include "engine/physics/PhysicsWorld.hpp"

namespace Engine {

namespace {
// Serials count up and are not reused, so they give a stable creation order.
uint64_t nextSerial = 1;
}

Collider::Collider() : serial_(nextSerial++), state_(std::make_unique<Detail::ColliderState>()) {}

Collider::~Collider() {
    // state_ is still alive while the destructor body runs; a collider that is no longer
    // registered skips the removal.
    if (state_->registered) Detail::PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider::OnEnable() { Detail::PhysicsWorld::Get().AddCollider(*this); }
void Collider::OnDisable() { Detail::PhysicsWorld::Get().RemoveCollider(*this); }
void Collider::OnDestroy() { Detail::PhysicsWorld::Get().Forget(*this); }

void Collider::Reshape() { Detail::PhysicsWorld::Get().Reshape(*this); }

void Collider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    Reshape();  // A trigger is an object of its own, never part of its body's compound.
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    Reshape();
}

Rigidbody* Collider::AttachedRigidbody() const { return state_->placed ? state_->body : nullptr; }

void SphereCollider::SetRadius(float metres) {
    // A negative radius becomes zero.
    radius_ = std::max(0.0f, metres);
    Reshape();
}

void CapsuleCollider::SetRadius(float metres) {
    radius_ = std::max(0.0f, metres);
    Reshape();
}

void CapsuleCollider::SetHeight(float metres) {
    height_ = std::max(0.0f, metres);
    Reshape();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    Reshape();
}

void BoxCollider::SetSize(Vector3 size) {
    // Size (-1, 2, 3) is stored as (1, 2, 3), so edge lengths are not negative.
    size_ = glm::abs(size);
    Reshape();
}

}  // namespace Engine
