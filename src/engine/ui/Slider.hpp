#pragma once
// A value between two limits, set by pressing or dragging along a track.
#include "engine/scene/Signal.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class RectTransform;

class Slider final : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction : uint8_t { LeftToRight, BottomToTop };

    Signal<float> onValueChanged;
    /// Stretched from the track's start to the value.
    Ref<RectTransform> fill;
    /// Moved along the track to the value; its parent's rectangle is the track.
    Ref<RectTransform> handle;
    Direction direction = Direction::LeftToRight;

    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max, bool wholeNumbers = false);
    bool WholeNumbers() const { return whole_; }
    float Value() const { return value_; }
    /// Clamped to the range and rounded for whole numbers; raises `onValueChanged` when it changes.
    void SetValue(float value, bool notify = true);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& event) override;
    void Start() override { Show(); }
    void Update() override;

private:
    void FollowPointer(Vector2 pixel, float pixelsPerUnit);
    void Show();

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool whole_ = false;
    // The pointer holding the slider: followed every frame, so it moves from the first pixel, not only once a
    // drag has begun.
    int holder_ = NoHolder;
    float holderScale_ = 1.0f;
    static constexpr int NoHolder = -1000;
};

}  // namespace Engine
