/*
 * Keeps a tree of local poses and works out world poses on demand. Setters store local values,
 * then stamp the change and mark the cached world matrices below as stale; the next read of a
 * matrix rebuilds it from its ancestors down. World-space setters first convert into the parent's
 * space. Changing the parent also refreshes the active state of the owning object.
 */
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <deque>

#include "engine/scene/GameObject.hpp"

namespace Engine {

namespace {
// Shared by all transforms, so no two changes get the same stamp. A new transform already holds 1;
// the first change takes 2.
uint64_t changes = 1;
}

void Transform::MarkDirty() {
    // Stamped even when the matrix is already dirty, because the walk below then returns early and
    // `Version` must still show the change.
    version_ = ++changes;
    MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    // Only reading a matrix cleans it, and that cleans the ancestors first: below a dirty transform every
    // one is dirty already, so a body moved many times a frame walks its bones once.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->MarkSubtreeDirty();
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

const Matrix4& Transform::LocalToWorld() const {
    if (dirty_) {
        Matrix4 local = Math::TRS(localPosition_, localRotation_, localScale_);
        // Reading the parent's matrix cleans the parent before this one counts as clean, the order
        // that the early return in `MarkSubtreeDirty` relies on.
        world_ = parent_ ? parent_->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vector3 Transform::Position() const { return Vector3(LocalToWorld()[3]); }

// Built from the quaternions up the chain rather than from the matrix, so scale cannot distort it.
Quaternion Transform::Rotation() const {
    return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

// Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale it only
// approximates the matrix's scale.
Vector3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    // Both fields are written before the one `MarkDirty`, so the move counts as a single change.
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * rotation);
        MarkDirty();
    } else {
        SetLocalPositionAndRotation(position, rotation);
    }
}

void Transform::SetForward(Vector3 forward) {
    if (Math::Normalized(forward) != Vector3(0.0f)) SetRotation(Math::LookRotation(forward, Math::Up));
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 direction = target - Position();
    if (Math::Normalized(direction) != Vector3(0.0f)) SetRotation(Math::LookRotation(direction, up));
}

Vector3 Transform::TransformPoint(Vector3 point) const { return Vector3(LocalToWorld() * Vector4(point, 1.0f)); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const { return Vector3(WorldToLocal() * Vector4(point, 1.0f)); }

// Undoes rotation only: the parents' scale and position play no part, and the length is kept.
Vector3 Transform::InverseTransformDirection(Vector3 direction) const { return glm::inverse(Rotation()) * direction; }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // Refusing itself and its own descendants keeps the tree free of loops, which the walks up
    // through `parent_` need in order to end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Active state and world pose depend on the ancestors, so they are read before the links
    // change.
    bool wasActive = Owner().ActiveInHierarchy();
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Makes remembered active states stale, so the second `ActiveInHierarchy` below looks at the
    // new chain.
    ++GameObject::hierarchyEpoch_;
    if (keepWorldPose) {
        Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3(1.0f);
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally.
        localScale_ = scale / glm::max(parentScale, Vector3(1e-6f));
        localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : rotation;
    }
    // Needed even when the local values stay as they were, since the world matrix now hangs on
    // another parent.
    MarkDirty();
    bool nowActive = Owner().ActiveInHierarchy();
    // Comes last, so whatever wakes or is disabled finds the new links and pose in place.
    if (!wasActive && nowActive) Owner().Activate();
    if (wasActive && !nowActive) Owner().Deactivate();
}

// For "Hips/Spine" the first pass finds the child "Hips" and leaves "Spine"; the second finds that
// and leaves nothing. It takes the first live match at each level and never backtracks to a
// sibling of the same name. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->Owner().IsAlive() && child->Owner().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::FindDeep(std::string_view name) const {
    // Starts from the children, so this transform itself is never the answer.
    std::deque<Transform*> queue(children_.begin(), children_.end());
    while (!queue.empty()) {
        Transform* at = queue.front();
        queue.pop_front();
        if (at->Owner().IsAlive() && at->Owner().Name() == name) return at;
        queue.insert(queue.end(), at->children_.begin(), at->children_.end());
    }
    return nullptr;
}

// Also true for the transform itself, as the walk starts there.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

uint64_t Transform::Version() const {
    // Stamps come from one rising count, so the newest on the way up changes whenever any of them does.
    uint64_t newest = version_;
    for (const Transform* at = parent_; at; at = at->parent_) newest = std::max(newest, at->version_);
    return newest;
}

}  // namespace Engine
