#pragma once
// Touch controls that feed the input action maps through `RawInput::SetVirtual`.
#include <string>
#include "engine/scene/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Engine {

class RectTransform;

/// A thumb stick. A finger that goes down in this object's rectangle (its area) drags `handle` with it,
/// up to `range` units from its rest position (anchored position 0, 0); the control's value is that offset
/// over `range`, -1..1 per axis, y up. Let go, the handle returns to rest and the value to zero.
/// With `base` set, the stick first moves its base under the finger, so it sits wherever the thumb lands.
class OnScreenStick final : public Component, public IPointerDownHandler {
public:
    std::string control = "Stick";
    Ref<RectTransform> handle;
    Ref<RectTransform> base;
    float range = 50.0f;  ///< Canvas units.

    Vector2 Value() const { return value_; }
    bool IsHeld() const { return pointerId_ != NoPointer; }
    /// Back to rest: handle, base and value.
    void Recenter();

    void OnPointerDown(const PointerEventData& event) override;
    void Update() override;
    void OnDisable() override { Recenter(); }

private:
    static constexpr int NoPointer = -1000;
    int pointerId_ = NoPointer;
    float pixelsPerUnit_ = 1.0f;
    Vector2 value_{0.0f};
    Vector2 baseRest_{0.0f};
    bool baseMoved_ = false;
};

/// A button whose control reads 1 while a finger (or the mouse) holds it and 0 otherwise.
class OnScreenButton final : public Component, public IPointerDownHandler {
public:
    std::string control = "Button";
    bool IsHeld() const { return pointerId_ != NoPointer; }

    void OnPointerDown(const PointerEventData& event) override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr int NoPointer = -1000;
    int pointerId_ = NoPointer;
};

}  // namespace Engine
