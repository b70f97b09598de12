#pragma once
// The rectangle of an interface object, placed relative to its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0..1 per axis). With both anchors at one point the
// rectangle has the size `sizeDelta` and its pivot sits `anchoredPosition` away from that point; with the
// anchors apart the rectangle stretches with the parent and `sizeDelta` is added to the anchors' span.
// Units are the canvas's (points at the canvas's reference scale); y is up.
//
// The rectangle in canvas space is computed on demand and cached; the cache is checked against this
// rectangle's changes, the parent's rectangle and the transform's version (which moves on re-parenting).
#include <cstdint>
#include "engine/scene/Component.hpp"
#include "engine/ui/Rect.hpp"

namespace Engine {

class Canvas;

class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    /// Sets the size along one axis (0 x, 1 y) whatever the anchors: sizeDelta absorbs the anchors' span.
    void SetSize(int axis, float size);
    /// Fills the parent, inset by `insets`.
    void Stretch(Edges insets = {});
    /// Anchors and pivot at one point of the parent (0..1 each), at `offset` from it, of `size`.
    void Place(Vector2 anchor, Vector2 offset, Vector2 size);

    /// The rectangle in its canvas's space: origin at the canvas's bottom left.
    const UiRect& CanvasRect() const;
    /// Pixels, from the screen's bottom left, for a screen canvas. For a world canvas, the canvas rectangle.
    UiRect ScreenRect() const;
    /// The rectangle of the parent object, or null at a canvas's root.
    RectTransform* ParentRect() const;
    /// The canvas at the root of this rectangle's hierarchy, or null when there is none.
    Canvas* RootCanvas() const;
    /// Moves on every change of the computed rectangle.
    uint64_t Stamp() const;

private:
    void Changed();

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0.0f};
    Vector2 sizeDelta_{100.0f};

    uint64_t version_ = 1;
    mutable UiRect rect_;
    mutable uint64_t stamp_ = 0;
    mutable uint64_t seenVersion_ = 0;
    mutable uint64_t seenParentStamp_ = 0;
    mutable uint64_t seenTransform_ = 0;
    mutable const void* seenParent_ = nullptr;
};

}  // namespace Engine
