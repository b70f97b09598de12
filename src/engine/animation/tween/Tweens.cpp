/*
 * Makes the concrete tweens: transform channels, plain floats and paths. Each maker builds one
 * through Make, which hands ownership to the runner and returns a reference for chaining. The base
 * class then calls Begin once, after the delay, to capture the start value, and Apply with the
 * eased blend on every later step. Transform and path tweens set their transform as target, so
 * they end when it is destroyed.
 */
#include "engine/animation/tween/Tweens.hpp"

#include <algorithm>

#include "engine/scene/Transform.hpp"

namespace Engine {

namespace {

enum class Channel : uint8_t { Position, LocalPosition, X, Y, Z, Rotation, LocalRotation, Scale };

// Holds every channel in a Vector4: vectors in x, y, z, a single axis in x alone, and rotations as
// x, y, z, w.
class TransformTween final : public Tween {
public:
    TransformTween(Transform& transform, Channel channel, Vector4 to, float duration)
        : Tween(duration), transform_(&transform), channel_(channel), to_(to) {
        SetTarget(Ref<Object>(&transform));
    }

private:
    // Reads transform_ unchecked, relying on the target check Seek makes just before; that covers
    // it as long as the target is the one set in the constructor.
    void Begin() override {
        switch (channel_) {
            case Channel::Position:
                from_ = Vector4(transform_->Position(), 0.0f);
                break;
            case Channel::LocalPosition:
                from_ = Vector4(transform_->LocalPosition(), 0.0f);
                break;
            case Channel::X:
                from_.x = transform_->Position().x;
                break;
            case Channel::Y:
                from_.x = transform_->Position().y;
                break;
            case Channel::Z:
                from_.x = transform_->Position().z;
                break;
            case Channel::Rotation:
                from_ = Store(transform_->Rotation());
                break;
            case Channel::LocalRotation:
                from_ = Store(transform_->LocalRotation());
                break;
            case Channel::Scale:
                from_ = Vector4(transform_->LocalScale(), 0.0f);
                break;
        }
    }

    void Apply(float blend, int loop) override {
        Transform* t = transform_.Get();
        if (!t) return;
        const float k = blend + static_cast<float>(loop);  // Incremental loops carry on past the end.
        // Moving from 2 to 5 in the second incremental loop at blend 0.5 gives k = 1.5 and a value
        // of 6.5.
        const Vector4 value = from_ + (to_ - from_) * k;
        switch (channel_) {
            case Channel::Position:
                t->SetPosition(Vector3(value));
                break;
            case Channel::LocalPosition:
                t->SetLocalPosition(Vector3(value));
                break;
            case Channel::X:
                // The other two axes are read afresh each time, so tweens on X, Y and Z can run
                // together on one transform.
                t->SetPosition({value.x, t->Position().y, t->Position().z});
                break;
            case Channel::Y:
                t->SetPosition({t->Position().x, value.x, t->Position().z});
                break;
            case Channel::Z:
                t->SetPosition({t->Position().x, t->Position().y, value.x});
                break;
            case Channel::Rotation:
                t->SetRotation(Turn(k));
                break;
            case Channel::LocalRotation:
                t->SetLocalRotation(Turn(k));
                break;
            case Channel::Scale:
                t->SetLocalScale(Vector3(value));
                break;
        }
    }

    static Vector4 Store(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
    // The Quaternion constructor takes w first, while the Vector4 keeps it last.
    static Quaternion Load(Vector4 v) { return Quaternion(v.w, v.x, v.y, v.z); }
    Quaternion Turn(float k) const {
        const Quaternion from = Load(from_);
        Quaternion to = Load(to_);
        // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
        // way round, at most half a turn.
        if (glm::dot(from, to) < 0.0f) to = -to;
        // slerp beyond 0..1 keeps turning the same way, for overshooting eases and incremental loops.
        const Quaternion step = to * glm::inverse(from);
        // The whole turn is scaled by k: 90 degrees at k = 1.5 gives 135. When the turn is almost
        // nothing its axis means little, so a fixed one stands in.
        const float angle = glm::angle(step);
        const Vector3 axis = angle > 1e-6f ? glm::axis(step) : Math::Up;
        return glm::normalize(glm::angleAxis(angle * k, axis) * from);
    }

    Ref<Transform> transform_;
    Channel channel_;
    Vector4 from_{0.0f};
    Vector4 to_;
};

class FloatTween final : public Tween {
public:
    FloatTween(std::function<float()> get, std::function<void(float)> set, float from, float to, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), from_(from), to_(to) {}

private:
    void Begin() override {
        // Without a getter, from_ keeps the value given to the constructor.
        if (get_) from_ = get_();
    }
    void Apply(float blend, int loop) override {
        if (set_) set_(from_ + (to_ - from_) * (blend + static_cast<float>(loop)));
    }
    std::function<float()> get_;
    std::function<void(float)> set_;
    float from_;
    float to_;
};

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes, which at p1 is (p2
// - p0) / 2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Travels by distance rather than by point index, so unevenly spaced points do not change the
// speed on straight paths. On curves the distances are those of the straight lines between points,
// so the speed is approximate.
class PathTween final : public Tween {
public:
    PathTween(Transform& transform, std::vector<Vector3> points, float duration, PathShape shape, bool orient)
        : Tween(duration), transform_(&transform), points_(std::move(points)), shape_(shape), orient_(orient) {
        SetTarget(Ref<Object>(&transform));
    }

private:
    void Begin() override {
        // The current position becomes the first point, so an empty list leaves the object where
        // it is. lengths_[i] is then the distance along the path to points_[i].
        points_.insert(points_.begin(), transform_->Position());
        lengths_.assign(1, 0.0f);
        for (size_t i = 1; i < points_.size(); ++i) {
            lengths_.push_back(lengths_.back() + glm::length(points_[i] - points_[i - 1]));
        }
    }

    Vector3 At(float u) const {
        const float total = lengths_.back();
        if (points_.size() < 2 || total <= 0.0f) return points_.back();
        // Clamping holds overshooting eases at the path's ends. For lengths 0, 3, 10 and u = 0.5,
        // along is 5, segment is 2 and t is 2/7.
        const float along = Math::Clamp01(u) * total;
        size_t segment =
            static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), along) - lengths_.begin());
        // At the very end upper_bound runs past the last entry, and this brings it back to the
        // last segment.
        segment = std::clamp<size_t>(segment, 1, points_.size() - 1);
        const float span = lengths_[segment] - lengths_[segment - 1];
        const float t = span > 0.0f ? (along - lengths_[segment - 1]) / span : 1.0f;
        const Vector3& a = points_[segment - 1];
        const Vector3& b = points_[segment];
        if (shape_ == PathShape::Linear) return glm::mix(a, b, t);
        // The first and last segments lack an outer neighbour, so one is made by mirroring the
        // segment's far point.
        const Vector3 before = segment >= 2 ? points_[segment - 2] : a + (a - b);
        const Vector3 after = segment + 1 < points_.size() ? points_[segment + 1] : b + (b - a);
        return CatmullRom(before, a, b, after, t);
    }

    // Ignores the loop number, so Incremental loops run the same path again.
    void Apply(float blend, int) override {
        Transform* t = transform_.Get();
        if (!t) return;
        const Vector3 position = At(blend);
        if (orient_) {
            // Looks a hundredth of the path ahead. At the end that distance is zero and the last
            // rotation stays. Yoyo's backward loops still face along the path's forward direction.
            const Vector3 ahead = At(std::min(blend + 0.01f, 1.0f)) - position;
            if (glm::length(ahead) > 1e-5f) t->SetRotation(Math::LookRotation(ahead));
        }
        t->SetPosition(position);
    }

    Ref<Transform> transform_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;
    PathShape shape_;
    bool orient_;
};

Tween& MakeTransform(Transform& transform, Channel channel, Vector4 to, float duration) {
    return Tweens::Make<TransformTween>(transform, channel, to, duration);
}

}  // namespace

Tween& Tweens::Move(Transform& t, Vector3 to, float d) {
    return MakeTransform(t, Channel::Position, Vector4(to, 0.0f), d);
}
Tween& Tweens::MoveLocal(Transform& t, Vector3 to, float d) {
    return MakeTransform(t, Channel::LocalPosition, Vector4(to, 0.0f), d);
}
// The end value goes into x for all three axes, since Begin and Apply keep single-axis values
// there.
Tween& Tweens::MoveX(Transform& t, float to, float d) { return MakeTransform(t, Channel::X, Vector4(to, 0, 0, 0), d); }
Tween& Tweens::MoveY(Transform& t, float to, float d) { return MakeTransform(t, Channel::Y, Vector4(to, 0, 0, 0), d); }
Tween& Tweens::MoveZ(Transform& t, float to, float d) { return MakeTransform(t, Channel::Z, Vector4(to, 0, 0, 0), d); }
Tween& Tweens::Rotate(Transform& t, Quaternion to, float d) {
    return MakeTransform(t, Channel::Rotation, Vector4(to.x, to.y, to.z, to.w), d);
}
Tween& Tweens::RotateLocal(Transform& t, Quaternion to, float d) {
    return MakeTransform(t, Channel::LocalRotation, Vector4(to.x, to.y, to.z, to.w), d);
}
Tween& Tweens::Scale(Transform& t, Vector3 to, float d) {
    return MakeTransform(t, Channel::Scale, Vector4(to, 0.0f), d);
}

// No target is bound, so whatever the setter captures must outlive the tween unless SetTarget ties
// it to an object.
Tween& Tweens::Float(float from, float to, float duration, std::function<void(float)> set) {
    return Make<FloatTween>(nullptr, std::move(set), from, to, duration);
}

Tween& Tweens::Float(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    // The 0 is a filler that Begin replaces with the getter's value once the delay is over.
    return Make<FloatTween>(std::move(get), std::move(set), 0.0f, to, duration);
}

Tween& Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration, PathShape shape, bool orient) {
    return Make<PathTween>(transform, std::move(points), duration, shape, orient);
}

}  // namespace Engine
