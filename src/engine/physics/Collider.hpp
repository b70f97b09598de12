#pragma once
// Colliders: the shapes that touch. A collider belongs to the nearest enabled `Rigidbody` on its own object
// or above it and moves with it; with no body above it, it is static scenery that still follows its
// transform each step (so colliders on animated bones keep up with the pose). Sizes are in the object's
// local units and scale with its transform. A trigger reports overlaps and never pushes anything.
//
// Switching a collider off (SetEnabled(false), or its object inactive) takes it out of the world at once,
// and both sides of each of its contacts hear the exit after the next step. Destroying it is safe at any
// time, also inside a contact callback; then no callback names it any more, not even an exit.
#include <cstdint>
#include <memory>

#include "engine/math/Math.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsMaterial.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class Rigidbody;
namespace Detail {
struct ColliderState;
class PhysicsWorld;
}  // namespace Detail

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// Offset of the shape's centre in the object's local space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    const PhysicsMaterial& Material() const { return material_; }
    /// Applies to contacts that start after the change.
    void SetMaterial(const PhysicsMaterial& material) { material_ = material; }

    /// The body this collider moves with, or null while it is static (or not in the world).
    Rigidbody* AttachedRigidbody() const;
    /// Creation order; contacts are reported in this order.
    uint64_t Serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider();
    /// The shape changed: rebuilt before the next step or query.
    void Reshape();

private:
    friend class Detail::PhysicsWorld;
    Vector3 center_{0.0f};
    PhysicsMaterial material_;
    bool trigger_ = false;
    uint64_t serial_;
    std::unique_ptr<Detail::ColliderState> state_;
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float metres);

private:
    float radius_ = 0.5f;
};

/// A cylinder with round ends along one local axis; `Height` is the whole length, ends included, and is
/// never less than twice the radius.
class CapsuleCollider final : public Collider {
public:
    enum class Axis : uint8_t { X, Y, Z };
    float Radius() const { return radius_; }
    void SetRadius(float metres);
    float Height() const { return height_; }
    void SetHeight(float metres);
    Axis Direction() const { return direction_; }
    void SetDirection(Axis axis);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

class BoxCollider final : public Collider {
public:
    /// Full edge lengths in local units.
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

private:
    Vector3 size_{1.0f};
};

}  // namespace Engine
