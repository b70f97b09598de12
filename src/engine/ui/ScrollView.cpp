/*
 * Moves `content` behind a viewport by dragging, wheel, coasting or a direct position request. All
 * of these go through `MoveContent`, which applies the move and then takes back whatever
 * `Overshoot` reports. Dragging also measures `velocity_`, which `LateUpdate` spends after
 * `OnEndDrag`; a press, a new drag or the wheel clears it. `OnBeginDrag` has to come before
 * `OnDrag`, which does nothing without it.
 */
#include "engine/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

RectTransform* ScrollView::View() const { return viewport ? viewport.Get() : Owner().GetComponent<RectTransform>(); }

// Returns a correction to add, not a distance past the edge: with the view at 0..100 and content
// at 20..300, x gives -20. Each axis takes one branch, and the smaller-content case comes first
// because such content cannot cover both edges.
Vector2 ScrollView::Overshoot() const {
    const RectTransform* view = View();
    if (!content || !view) return Vector2(0.0f);
    const UiRect c = content->CanvasRect(), v = view->CanvasRect();
    Vector2 fix(0.0f);
    // x: content smaller than the view sits at the left; y: at the top.
    if (c.Width() <= v.Width())
        fix.x = v.min.x - c.min.x;
    else if (c.min.x > v.min.x)
        fix.x = v.min.x - c.min.x;
    else if (c.max.x < v.max.x)
        fix.x = v.max.x - c.max.x;
    if (c.Height() <= v.Height())
        fix.y = v.max.y - c.max.y;
    else if (c.max.y < v.max.y)
        fix.y = v.max.y - c.max.y;
    else if (c.min.y > v.min.y)
        fix.y = v.min.y - c.min.y;
    return fix;
}

void ScrollView::MoveContent(Vector2 delta) {
    if (!content) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    // Measured after the move, since `Overshoot` reads the content's current rectangle. A locked
    // axis is then left out of the correction, so content out of bounds on it stays where it is.
    Vector2 fix = Overshoot();
    if (!horizontal) fix.x = 0.0f;
    if (!vertical) fix.y = 0.0f;
    if (fix != Vector2(0.0f)) {
        content->SetAnchoredPosition(content->AnchoredPosition() + fix);
        for (int axis = 0; axis < 2; ++axis) {
            // Only the axis that hit an edge stops; coasting along the other goes on.
            if (fix[axis] != 0.0f) velocity_[axis] = 0.0f;
        }
    }
}

Vector2 ScrollView::NormalizedPosition() const {
    const RectTransform* view = View();
    if (!content || !view) return Vector2(0.0f);
    const UiRect c = content->CanvasRect(), v = view->CanvasRect();
    Vector2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = c.Size()[axis] - v.Size()[axis];
        // Content 300 high in a view of 100 has room 200; if its bottom lies 50 below the view's,
        // the result is 0.25. Without room the answer is the resting end: top for y, left for x.
        result[axis] =
            room > 0.0f ? std::clamp((v.min[axis] - c.min[axis]) / room, 0.0f, 1.0f) : (axis == 1 ? 1.0f : 0.0f);
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    const RectTransform* view = View();
    if (!content || !view) return;
    const UiRect c = content->CanvasRect(), v = view->CanvasRect();
    Vector2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = c.Size()[axis] - v.Size()[axis];
        if (room <= 0.0f) continue;
        // Inverse of `NormalizedPosition`: 0.25 with room 200 puts the content's low edge 50 below
        // the view's. An axis without room keeps a zero delta, and a locked axis is dropped by
        // `MoveContent`.
        const float wantedMin = v.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * room;
        delta[axis] = wantedMin - c.min[axis];
    }
    MoveContent(delta);
}

Vector2 ScrollView::VisibleFraction() const {
    const RectTransform* view = View();
    if (!content || !view) return Vector2(1.0f);
    const Vector2 c = content->CanvasRect().Size(), v = view->CanvasRect().Size();
    return {c.x > v.x ? v.x / c.x : 1.0f, c.y > v.y ? v.y / c.y : 1.0f};
}

void ScrollView::OnPointerDown(const PointerEventData&) { velocity_ = Vector2(0.0f); }

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    if (!content) return;
    dragging_ = true;
    velocity_ = Vector2(0.0f);
    dragStartContent_ = lastContent_ = content->AnchoredPosition();
    dragStartPointer_ = event.pressPosition;  // Follow the finger from where it went down.
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag rather than added up per event. A finger that went 50
    // units past an edge must therefore come back those 50 before the content moves again.
    const Vector2 wanted = dragStartContent_ + (event.position - dragStartPointer_) / event.pixelsPerUnit;
    MoveContent(wanted - content->AnchoredPosition());
    // Smoothed speed, in canvas units per second, for coasting after release.
    const Vector2 now = content->AnchoredPosition();
    // The floor avoids dividing by zero on a frame with no elapsed time.
    const float dt = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    // Uses the distance really moved after clamping, so pushing against an edge builds no speed.
    // From rest, 10 units in 0.02 s is 500, mixed to 250.
    velocity_ = glm::mix(velocity_, (now - lastContent_) / dt, 0.5f);
    lastContent_ = now;
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEventData& event) {
    velocity_ = Vector2(0.0f);
    // The wheel turned toward the user shows what lies further down (or, in a row, further right).
    Vector2 delta(-event.scroll.x, -event.scroll.y);
    // A view that scrolls only sideways also takes the vertical wheel; otherwise `MoveContent`
    // would discard it.
    if (horizontal && !vertical) delta = Vector2(event.scroll.y - event.scroll.x, 0.0f);
    MoveContent(delta * scrollSensitivity);
}

void ScrollView::LateUpdate() {
    if (dragging_ || !content) return;
    if (!inertia) velocity_ = Vector2(0.0f);
    const float dt = Time::UnscaledDeltaTime();
    if (glm::length(velocity_) > stopSpeed) {
        // The power makes decay independent of frame rate: at 0.135, two frames of 0.5 s keep the
        // same share as one of 1 s, so 100 falls to 13.5.
        velocity_ *= std::pow(decelerationRate, dt);
        MoveContent(velocity_ * dt);
    } else {
        velocity_ = Vector2(0.0f);
        MoveContent(Vector2(0.0f));  // Stay in bounds when the content or the view changes size.
    }
}

}  // namespace Engine
