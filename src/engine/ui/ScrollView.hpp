#pragma once
// A window onto content larger than itself: dragged (with inertia once let go), or scrolled by the wheel.
// The viewport clips the content with a `RectMask`; the content never leaves a gap at the viewport's edges.
#include "engine/scene/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Engine {

class RectTransform;

class ScrollView final : public Component,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    Ref<RectTransform> content;
    /// The visible window; this object's rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< Share of speed kept after one second of coasting.
    float stopSpeed = 10.0f;          ///< Canvas units per second below which coasting stops.
    float scrollSensitivity = 20.0f;  ///< Canvas units per wheel step; negative turns the wheel round.

    /// 0 shows the bottom (or left) end, 1 the top (or right).
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// How much of the content the viewport shows, per axis: 1 when all of it fits.
    Vector2 VisibleFraction() const;
    Vector2 Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    void MoveContent(Vector2 delta);
    /// How far the content must move to leave no gap; zero when it is within bounds.
    Vector2 Overshoot() const;

    bool dragging_ = false;
    Vector2 velocity_{0.0f};
    Vector2 dragStartContent_{0.0f};
    Vector2 dragStartPointer_{0.0f};
    Vector2 lastContent_{0.0f};
};

}  // namespace Engine
