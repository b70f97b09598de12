/*
 * Works out a control's state from its groups, presses, hover and focus, and shows it through the
 * target's tint and the focus mark. Only the press count is kept up by pointer events here; the
 * rest is asked for each time. Pointer events call `ApplyTint` at once, and `Update` repeats it so
 * that changes arriving without an event, such as a group being switched off, show too.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

bool Selectable::Interactable() const {
    if (!interactable_) return false;
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        const auto* group = at->Owner().GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its `ignoreParentGroups` does not stop the
        // climb either.
        if (!group || !group->Enabled()) continue;
        if (!group->interactable) return false;
        // Tested after the group's own flag: such a group can still block the control, but those
        // above it cannot.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

// Asked of the event system rather than counted here, so a control switched off and on under a still
// pointer shows its hover again.
bool Selectable::IsHovered() const { return EventSystem::IsHovered(Owner()); }

bool Selectable::IsFocused() const { return EventSystem::Focused() == &Owner(); }

// The order of the tests is the priority: a pressed control that stops being interactable shows
// Disabled, and hover hides focus.
Selectable::State Selectable::CurrentState() const {
    if (!Interactable()) return State::Disabled;
    if (presses_ > 0) return State::Pressed;
    if (IsHovered()) return State::Hover;
    if (IsFocused()) return State::Focused;
    return State::Normal;
}

void Selectable::OnPointerEnter(const PointerEventData&) { ApplyTint(); }

void Selectable::OnPointerExit(const PointerEventData&) { ApplyTint(); }

void Selectable::OnPointerDown(const PointerEventData&) {
    ++presses_;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // `OnDisable` may have cleared the count while a pointer was still down, so a late release
    // must not take it below zero. With two pointers down, one release leaves 1 and the control
    // stays Pressed.
    if (presses_ > 0) --presses_;
    ApplyTint();
}

void Selectable::Awake() {
    // A target assigned beforehand is kept.
    if (!target) target = Owner().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    presses_ = 0;
    ApplyTint();
}

void Selectable::Update() { ApplyTint(); }

void Selectable::ApplyTint() {
    // Done before the target check, so the mark works for a control without a graphic.
    if (Graphic* mark = focusMark.Get()) mark->SetEnabled(IsFocused() && Interactable() && IsActiveAndEnabled());
    Graphic* graphic = target.Get();
    if (!graphic) return;
    switch (CurrentState()) {
        case State::Normal:
            graphic->SetTint(tints.normal);
            break;
        case State::Hover:
            graphic->SetTint(tints.hover);
            break;
        case State::Pressed:
            graphic->SetTint(tints.pressed);
            break;
        case State::Focused:
            graphic->SetTint(tints.focused);
            break;
        case State::Disabled:
            graphic->SetTint(tints.disabled);
            break;
    }
}

}  // namespace Engine
