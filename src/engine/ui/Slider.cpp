/*
 * Keeps a number between two limits and sets it from pointer positions. Presses, drags and the
 * per-frame update all go through FollowPointer, which measures the pointer along the track and
 * hands a fraction to SetNormalizedValue, and from there to SetValue. SetValue is the one place
 * where a changed value is stored, shown and announced.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/RawInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void Slider::SetRange(float min, float max, bool wholeNumbers) {
    min_ = min;
    // A maximum below the minimum is raised to it, since std::clamp in SetValue needs ordered
    // limits.
    max_ = std::max(min, max);
    whole_ = wholeNumbers;
    SetValue(value_);
}

void Slider::SetValue(float value, bool notify) {
    value = std::clamp(value, min_, max_);
    if (whole_) value = std::round(value);
    if (value == value_) {
        // Still redraws, because the value can stay put while the range around it moves.
        Show();
        return;
    }
    value_ = value;
    Show();
    if (notify) onValueChanged(value_);
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_)); }

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button != 0) return;
    // Update gets no event, so the pointer and its scale are kept for it here.
    holder_ = event.pointerId;
    holderScale_ = event.pixelsPerUnit;
    FollowPointer(event.position, event.pixelsPerUnit);
}

void Slider::OnPointerUp(const PointerEventData& event) {
    Selectable::OnPointerUp(event);
    if (event.pointerId == holder_) holder_ = NoHolder;
}

void Slider::OnDrag(const PointerEventData& event) { FollowPointer(event.position, event.pixelsPerUnit); }

void Slider::Update() {
    Selectable::Update();
    if (holder_ == NoHolder) return;
    const Pointer* pointer = RawInput::FindPointer(holder_);
    if (!pointer || !pointer->IsDown()) {
        holder_ = NoHolder;
        return;
    }
    FollowPointer(pointer->position, holderScale_);
}

void Slider::FollowPointer(Vector2 pixel, float pixelsPerUnit) {
    if (!Interactable()) return;
    const RectTransform* track =
        handle && handle->ParentRect() ? handle->ParentRect() : Owner().GetComponent<RectTransform>();
    if (!track) return;
    const UiRect rect = track->CanvasRect();
    // Pixels to canvas units: at scale 2, pixel 300 is 150, and on a track starting at 100 and 200
    // long that gives 0.25.
    const Vector2 point = pixel / pixelsPerUnit;
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const float length = rect.Size()[axis];
    if (length <= 0.0f) return;
    SetNormalizedValue((point[axis] - rect.min[axis]) / length);
}

void Slider::Show() {
    const float t = NormalizedValue();
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    if (RectTransform* bar = fill.Get()) {
        Vector2 high(1.0f);
        high[axis] = t;
        bar->SetAnchors(Vector2(0.0f), high);
        bar->SetSizeDelta(Vector2(0.0f));
        bar->SetAnchoredPosition(Vector2(0.0f));
    }
    if (RectTransform* knob = handle.Get()) {
        Vector2 low(0.0f), high(1.0f);
        low[axis] = high[axis] = t;
        // Read before the anchors move: once both anchors meet on this axis, the size delta alone
        // sets the length there, so it must carry the old one.
        const Vector2 size = knob->CanvasRect().Size();
        knob->SetAnchors(low, high);
        Vector2 delta = knob->SizeDelta();
        delta[axis] = size[axis];
        knob->SetSizeDelta(delta);
        knob->SetAnchoredPosition(Vector2(0.0f));
    }
}

}  // namespace Engine
