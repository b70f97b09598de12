/*
 * Turns input into focus changes among the controls below its own object. The listener lives from
 * OnEnable to OnDisable and calls the three handlers, which return true when they acted. Update
 * reads raw keys beside it: Escape, and the arrows while a text field has the focus. Move picks
 * the next control by its position and falls back to FocusFirst when no active object is focused.
 */
#include "shell/navigation/MenuNavigator.hpp"

#include <limits>
#include <vector>
#include "engine/input/RawInput.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/TextField.hpp"

namespace Morwick::Shell {
namespace {

// An object without a rectangle counts as lying at the origin.
Engine::Vector2 Centre(const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    if (!rect) return Engine::Vector2(0.0f);
    return rect->ScreenRect().Center();
}

// All three must hold for a search to offer the control as a target.
bool Usable(const Engine::Selectable& control) {
    return control.Interactable() && control.Owner().ActiveInHierarchy() &&
           Engine::EventSystem::IsReachable(control.Owner());
}

bool EditingText() {
    const Engine::GameObject* focused = Engine::EventSystem::Focused();
    return focused && focused->GetComponent<Engine::TextField>();
}

}  // namespace

void MenuNavigator::OnEnable() {
    listener_ = std::make_unique<Input::InputListener>("UI", 0);
    listener_->RegisterAction("Navigate", this, &MenuNavigator::OnNavigate);
    listener_->RegisterAction("Submit", this, &MenuNavigator::OnSubmit);
    listener_->RegisterAction("Cancel", this, &MenuNavigator::OnCancel);
}

void MenuNavigator::OnDisable() { listener_.reset(); }

void MenuNavigator::Update() {
    if (Engine::RawInput::KeyDown("Escape") && onCancel) onCancel();
    // OnNavigate does nothing while a text field has the focus, so the arrow keys that leave it
    // are read here.
    if (!EditingText()) return;
    if (Engine::RawInput::KeyDown("Up")) Move(Engine::Vector2(0.0f, 1.0f));
    if (Engine::RawInput::KeyDown("Down")) Move(Engine::Vector2(0.0f, -1.0f));
}

bool MenuNavigator::OnNavigate(const Engine::InputContext& context) {
    const Engine::Vector2 value = context.ReadVector2();
    // Below half deflection the stick counts as at rest, which readies it for the next step: (0.3,
    // 0.3) has a length of about 0.42.
    if (glm::length(value) < 0.5f) {
        held_ = false;
        return false;
    }
    if (held_ || EditingText()) return false;
    // Set before the move and whatever its result, so a push that finds no control is spent until
    // the stick returns to rest.
    held_ = true;
    return Move(value);
}

bool MenuNavigator::OnSubmit(const Engine::InputContext& context) {
    if (!context.ReadButton() || EditingText()) return false;
    // With nothing focused, the first press only picks a control and does not press it.
    if (!Engine::EventSystem::Focused()) return FocusFirst();
    Engine::EventSystem::Submit();
    return true;
}

bool MenuNavigator::OnCancel(const Engine::InputContext& context) {
    if (!context.ReadButton() || !onCancel) return false;
    onCancel();
    return true;
}

bool MenuNavigator::FocusFirst() {
    // An unset or inactive firstSelected falls through to the first usable child control.
    if (firstSelected && firstSelected->ActiveInHierarchy()) {
        Engine::EventSystem::SetFocused(firstSelected.Get());
        return true;
    }
    std::vector<Engine::Selectable*> controls;
    Owner().GetComponentsInChildren(controls);
    for (Engine::Selectable* control : controls) {
        if (!Usable(*control)) continue;
        Engine::EventSystem::SetFocused(&control->Owner());
        return true;
    }
    return false;
}

bool MenuNavigator::Move(Engine::Vector2 direction) {
    Engine::GameObject* focused = Engine::EventSystem::Focused();
    // A focus left on a hidden object is no starting point, so the choice begins afresh.
    if (!focused || !focused->ActiveInHierarchy()) return FocusFirst();
    const Engine::Vector2 from = Centre(*focused);
    // Needs a direction other than zero; OnNavigate has already dropped the short ones.
    const Engine::Vector2 along = glm::normalize(direction);
    std::vector<Engine::Selectable*> controls;
    Owner().GetComponentsInChildren(controls);
    Engine::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Engine::Selectable* control : controls) {
        if (&control->Owner() == focused || !Usable(*control)) continue;
        const Engine::Vector2 offset = Centre(control->Owner()) - from;
        const float ahead = glm::dot(offset, along);
        // Drops controls that lie behind, or no more than one unit ahead.
        if (ahead <= 1.0f) continue;
        const float aside = std::abs(offset.x * along.y - offset.y * along.x);
        // For direction (1, 0), an offset of (100, 0) scores 100 and (60, 30) scores 60 + 2 * 30 =
        // 120, so the farther but aligned control wins.
        const float score = ahead + 2.0f * aside;  // Prefer what lies straight ahead over what is nearer.
        // The strict comparison keeps the first control found when scores are equal.
        if (score < bestScore) bestScore = score, best = &control->Owner();
    }
    if (!best) return false;
    Engine::EventSystem::SetFocused(best);
    return true;
}

}  // namespace Morwick::Shell
