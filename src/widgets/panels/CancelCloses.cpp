/*
 * Closes a panel from two inputs, a listener action and a polled key, which meet in `Cancel`;
 * remembered frame numbers decide whether a press counts.
 */
#include "widgets/panels/CancelCloses.hpp"

#include "engine/input/RawInput.hpp"
#include "engine/scene/Time.hpp"

namespace Morwick::UI {

void CancelCloses::OnEnable() {
    listener_ = Input::UiInput::Listen("UI", 0);
    listener_->RegisterAction("Cancel",
                              [this](const Engine::InputContext& context) { return context.ReadButton() && Cancel(); });
}

void CancelCloses::OnDisable() { listener_.reset(); }

// Runs from both `Update` and `Cancel`, so whichever comes first in a frame notices an opening.
void CancelCloses::Watch() {
    const bool active = panel && panel->IsActive();
    if (active && !wasActive_) openedFrame_ = Engine::Time::FrameCount();
    wasActive_ = active;
}

void CancelCloses::Update() {
    Watch();
    if (Engine::RawInput::KeyDown("Escape")) Cancel();
}

bool CancelCloses::Cancel() {
    Watch();
    const uint64_t frame = Engine::Time::FrameCount();
    // The key and the action can both report one press: close once.
    if (!panel || !panel->IsActive() || frame == openedFrame_ || frame == closedFrame_) return false;
    closedFrame_ = frame;
    panel->Disappear();
    // Cleared here so that a panel reopened before the next `Watch` still counts as newly opened.
    wasActive_ = false;
    return true;
}

}  // namespace Morwick::UI
