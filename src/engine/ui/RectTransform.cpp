/*
 * Stores anchors, pivot, offset and size, and turns them into a canvas-space rectangle only when
 * one is asked for. Setters that change something move `version_`; `CanvasRect` climbs to the
 * parent first and recomputes when its own version, the parent's stamp, the transform's version or
 * the parent itself differs from what it last saw. A recomputed parent gets a new stamp, so
 * children notice on their next query without being told.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace Engine {

namespace {
uint64_t counter = 1;  // One sequence for versions and stamps, so no two states ever compare equal by chance.
}

void RectTransform::Changed() { version_ = ++counter; }

// Like the other setters, it ignores an equal value, so writing the same layout again does not
// invalidate the cache here and below.
void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == anchorMin_) return;
    anchorMin_ = value;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == anchorMax_) return;
    anchorMax_ = value;
    Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot_) return;
    pivot_ = value;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (value == anchoredPosition_) return;
    anchoredPosition_ = value;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    Changed();
}

// For a parent 400 wide and anchors 0.25 to 0.75, the span is 200, so asking for 300 stores a
// delta of 100. Without a parent rectangle the span counts as 0. The result is tied to the
// parent's present size: with the anchors apart, a later parent resize changes this size too.
void RectTransform::SetSize(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->CanvasRect().Size()[axis] : 0.0f;
    Vector2 delta = sizeDelta_;
    delta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(delta);
}

void RectTransform::Stretch(Edges insets) {
    SetAnchors(Vector2(0.0f), Vector2(1.0f));
    SetPivot(Vector2(0.5f));
    SetSizeDelta({-(insets.left + insets.right), -(insets.bottom + insets.top)});
    // Insets of 10 left and 30 right give a delta of -40 and an offset of -10; in a parent
    // spanning 0..200 that yields 10..170. The halving relies on the centred pivot set above.
    SetAnchoredPosition({(insets.left - insets.right) * 0.5f, (insets.bottom - insets.top) * 0.5f});
}

void RectTransform::Place(Vector2 anchor, Vector2 offset, Vector2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetAnchoredPosition(offset);
    SetSizeDelta(size);
}

// Looks at the immediate parent only: an object without a `RectTransform` in between ends the
// chain.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const RectTransform* at = this; at; at = at->ParentRect()) {
        // Only the topmost rectangle is asked, so a canvas nested lower down is never returned.
        if (!at->ParentRect()) found = at->Owner().GetComponent<Canvas>();
    }
    return found;
}

const UiRect& RectTransform::CanvasRect() const {
    const RectTransform* parent = ParentRect();
    UiRect parentRect;
    uint64_t parentStamp = 0;
    const Canvas* canvas = nullptr;
    if (parent) {
        parentRect = parent->CanvasRect();
        // Read after the parent's `CanvasRect` call, which may have just renewed it.
        parentStamp = parent->stamp_;
    } else if ((canvas = Owner().GetComponent<Canvas>())) {
        parentStamp = canvas->Version();
    }
    const uint64_t transformVersion = GetTransform().Version();
    const void* parentKey = parent ? static_cast<const void*>(parent) : static_cast<const void*>(canvas);
    // A stamp of 0 means nothing has been computed yet.
    if (stamp_ != 0 && seenVersion_ == version_ && seenParentStamp_ == parentStamp &&
        seenTransform_ == transformVersion && seenParent_ == parentKey)
        return rect_;

    // A root canvas supplies its own rectangle; anchors and anchored position play no part.
    if (!parent && canvas) {
        rect_ = canvas->RootRect(sizeDelta_, pivot_);
    } else {
        // With neither parent nor canvas, `parentRect` is empty at the origin, so the pivot lands
        // on `anchoredPosition_` itself.
        const Vector2 span = parentRect.Size();
        const Vector2 lowAnchor = parentRect.min + span * anchorMin_;
        const Vector2 highAnchor = parentRect.min + span * anchorMax_;
        const Vector2 size = highAnchor - lowAnchor + sizeDelta_;
        const Vector2 pivotAt = lowAnchor + (highAnchor - lowAnchor) * pivot_ + anchoredPosition_;
        // Size extends around the pivot: pivot 0 at 110 with size 100 gives 110..210, pivot 0.5
        // gives 60..160.
        rect_.min = pivotAt - size * pivot_;
        rect_.max = rect_.min + size;
    }
    seenVersion_ = version_;
    seenParentStamp_ = parentStamp;
    seenTransform_ = transformVersion;
    seenParent_ = parentKey;
    stamp_ = ++counter;
    return rect_;
}

UiRect RectTransform::ScreenRect() const {
    const UiRect& rect = CanvasRect();
    const Canvas* canvas = RootCanvas();
    if (!canvas || canvas->Mode() != Canvas::RenderMode::Screen) return rect;
    const float scale = canvas->ScaleFactor();
    return {rect.min * scale, rect.max * scale};
}

uint64_t RectTransform::Stamp() const {
    // Brings the cache up to date first; otherwise a pending change would go unseen.
    CanvasRect();
    return stamp_;
}

}  // namespace Engine
