/*
 * Holds an on-off state: clicks and submits pass through the checks in Flip, code may call SetIsOn
 * directly, and a group turns its other members off when one turns on.
 */
#include "engine/ui/Toggle.hpp"

#include <algorithm>

#include "engine/ui/Graphic.hpp"

namespace Engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == on_) return;
    on_ = on;
    Show();
    // The others go off, raising their signals, before this one announces its own change.
    if (on_ && group_) group_->TurnedOn(*this);
    if (notify) onValueChanged(on_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first keeps a repeated call with the same group from listing this toggle twice.
    if (group_) std::erase(group_->members_, Ref<Toggle>(this));
    group_ = group;
    if (group) {
        group->members_.emplace_back(this);
        if (on_) group->TurnedOn(*this);
    }
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !Interactable()) return;
    if (on_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!on_);
}

void Toggle::OnPointerClick(const PointerEventData& event) {
    if (event.button == 0) Flip();
}

void Toggle::OnSubmit() { Flip(); }

void Toggle::Show() {
    if (Graphic* mark = checkmark.Get()) mark->SetEnabled(on_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& member : members_) {
        if (member && member->IsOn()) return member.Get();
    }
    return nullptr;
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    std::erase_if(members_, [](const Ref<Toggle>& member) { return !member; });
    // A copy: turning the others off raises their signals, whose handlers may change the group.
    const std::vector<Ref<Toggle>> members = members_;
    for (const auto& member : members) {
        // Tested at each step, as a handler may have destroyed a member meanwhile.
        if (member && member.Get() != &toggle) member->SetIsOn(false);
    }
}

}  // namespace Engine
