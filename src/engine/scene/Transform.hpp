#pragma once
// Where an object is: local position, rotation and scale under its parent.
#include <string_view>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * Math::Forward; }
    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }
    /// Turns +z toward `forward`; a zero direction leaves the rotation as it is.
    void SetForward(Vector3 forward);
    void LookAt(Vector3 target, Vector3 up = Math::Up);
    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;

    Transform* Parent() const { return parent_; }
    /// Moves under a new parent (null for the scene's root); keeps the world pose unless told not to.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* Child(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    /// A descendant by names joined with '/', such as "Hips/Spine"; null when there is none.
    Transform* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, breadth first.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    /// Counts every change of this transform or an ancestor: caches compare it.
    uint64_t Version() const;

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void MarkSubtreeDirty();

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{Math::Identity};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 world_{1.0f};
    mutable bool dirty_ = true;
    uint64_t version_ = 1;  ///< Stamp of this transform's own last change; `Version` adds the ancestors'.
};

}  // namespace Engine
