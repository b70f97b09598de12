/*
 * Switches a component on and off, pairing OnEnable with OnDisable through enabledCalled_ and
 * stopping its routines when it goes off.
 */
#include "engine/scene/Component.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled_ && owner_ && owner_->IsAlive() && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || !IsAlive()) return;
    enabled_ = enabled;
    // Under an inactive object only the flag changes; GameObject::Activate makes the calls later.
    if (!owner_->ActiveInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // During Activate, one component's Awake may enable another that has not woken yet.
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        Detail::StopRoutines(this);
        OnDisable();
    }
}

void Component::StartRoutine(Task<> routine) { Detail::StartRoutine(std::move(routine), this); }
void Component::StopAllRoutines() { Detail::StopRoutines(this); }

}  // namespace Engine
