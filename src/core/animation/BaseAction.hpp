#pragma once
// One timed step of an animation query, with a progress from 0 to 1. `speed` is progress per second, so
// an action lasts 1 / speed seconds of unscaled time.
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/Object.hpp"

namespace Morwick::Animation {

class AnimationQuery;
struct ProgressEvent;

/// Maps a progress of 0 to 1 to a blend value.
using ProgressCurve = std::function<float(float)>;

class BaseAction : public std::enable_shared_from_this<BaseAction> {
public:
    virtual ~BaseAction() = default;

    /// Advances by `deltaTime` seconds and applies the new state; true once the action is done. A done
    /// action stays at 1 and applies its end state again on every later call.
    virtual bool Update(float deltaTime) = 0;
    /// Jumps to the end state.
    virtual void Finish() = 0;

    float Progress() const { return progress_; }

    /// A new query holding only this action (which must be owned by a `std::shared_ptr`).
    AnimationQuery GetQuery();
    AnimationQuery GetQuery(std::vector<ProgressEvent> progressEvents);

protected:
    explicit BaseAction(float speed) : speed_(speed) {}
    /// The step every kind takes first; true when the progress has reached 1.
    bool Advance(float deltaTime);

    float speed_;
    float progress_ = 0.0f;
};

/// Points at what an action drives. When that is an engine object, using it after its destruction throws,
/// which ends the query quietly instead of touching freed memory.
template <class I>
class ActionTarget {
public:
    explicit ActionTarget(I& target) : target_(&target) {
        if (auto* object = dynamic_cast<Engine::Object*>(&target)) {
            life_ = Engine::Ref<Engine::Object>(object);
            watched_ = true;
        }
    }
    I& operator*() const {
        if (watched_ && !life_) throw std::runtime_error("[BaseAction] the animated object is gone");
        return *target_;
    }
    I* operator->() const { return &**this; }

private:
    I* target_;
    Engine::Ref<Engine::Object> life_;
    bool watched_ = false;
};

}  // namespace Morwick::Animation
