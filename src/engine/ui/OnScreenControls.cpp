/*
 * Turns a held pointer into values written with `RawInput::SetVirtual`. `OnPointerDown` only
 * claims a pointer id; `Update` then looks that id up through `RawInput` and treats a pointer that
 * is gone or no longer down as a release. No pointer-up event is involved, so a held control lets
 * go only when `Update`, `Recenter` or `OnDisable` runs.
 */
#include "engine/ui/OnScreenControls.hpp"

#include "engine/input/RawInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void OnScreenStick::Recenter() {
    pointerId_ = NoPointer;
    value_ = Vector2(0.0f);
    if (handle) handle->SetAnchoredPosition(Vector2(0.0f));
    if (base && baseMoved_) base->SetAnchoredPosition(baseRest_);
    baseMoved_ = false;
    RawInput::SetVirtual(control, value_);
}

void OnScreenStick::OnPointerDown(const PointerEventData& event) {
    if (IsHeld() || !handle) return;
    pointerId_ = event.pointerId;
    pixelsPerUnit_ = event.pixelsPerUnit;
    if (RectTransform* moving = base.Get()) {
        // Move the base so its centre lies under the finger, staying inside the area.
        const UiRect area = Owner().GetComponent<RectTransform>()->CanvasRect();
        const UiRect now = moving->CanvasRect();
        const Vector2 half = now.Size() * 0.5f;
        // Raising `hi` to at least `lo` keeps the clamp valid when the base is larger than the
        // area: area 0..80 with half 50 gives lo 50 and hi 50, not 30.
        const Vector2 lo = area.min + half, hi = glm::max(area.max - half, lo);
        const Vector2 wanted = glm::clamp(event.position / pixelsPerUnit_, lo, hi);
        // Kept from the first move only, so `baseRest_` never takes a displaced position as the
        // rest one.
        if (!baseMoved_) baseRest_ = moving->AnchoredPosition();
        baseMoved_ = true;
        moving->SetAnchoredPosition(moving->AnchoredPosition() + (wanted - now.Center()));
    }
    Update();
}

void OnScreenStick::Update() {
    if (!IsHeld()) return;
    const Pointer* pointer = RawInput::FindPointer(pointerId_);
    if (!pointer || !pointer->IsDown()) {
        Recenter();
        return;
    }
    RectTransform& knob = *handle;
    // Taking the handle's own offset away gives its rest centre, which stays right after the base
    // has moved.
    const Vector2 rest = knob.CanvasRect().Center() - knob.AnchoredPosition();
    Vector2 offset = pointer->position / pixelsPerUnit_ - rest;
    const float length = glm::length(offset);
    // Shortens the offset but keeps its direction: with range 50, (60, 80) has length 100 and
    // becomes (30, 40), a value of (0.6, 0.8).
    if (length > range && length > 0.0f) offset *= range / length;
    knob.SetAnchoredPosition(offset);
    value_ = range > 0.0f ? offset / range : Vector2(0.0f);
    RawInput::SetVirtual(control, value_);
}

void OnScreenButton::OnPointerDown(const PointerEventData& event) {
    if (IsHeld()) return;
    pointerId_ = event.pointerId;
    RawInput::SetVirtual(control, Vector2(1.0f, 0.0f));
}

void OnScreenButton::Update() {
    if (!IsHeld()) return;
    const Pointer* pointer = RawInput::FindPointer(pointerId_);
    if (pointer && pointer->IsDown()) return;
    pointerId_ = NoPointer;
    RawInput::SetVirtual(control, Vector2(0.0f));
}

void OnScreenButton::OnDisable() {
    // An idle button writes nothing here, so disabling it leaves the control's current value
    // alone.
    if (IsHeld()) RawInput::SetVirtual(control, Vector2(0.0f));
    pointerId_ = NoPointer;
}

}  // namespace Engine
