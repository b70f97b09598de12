#pragma once
// Automatic placement: rows, columns and grids of children, sizes that follow content, and per-child hints.
//
// `Layout::Apply` runs over a canvas before it is drawn or hit: top down, each layout group places its
// children, and each fitter sets its own size from what its content prefers. A child's preferred size is its
// `LayoutElement` hint, else what its layout group or text or image wants, else its current size.
#include "engine/scene/Component.hpp"
#include "engine/ui/Rect.hpp"

namespace Engine {

class RectTransform;

/// Hints for the group that places this object. Negative means "no hint".
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;  ///< Placed by hand; groups skip it.
    Vector2 minSize{-1.0f};     ///< Canvas units. Controls keep 44 for touch.
    Vector2 preferredSize{-1.0f};
    Vector2 flexibleSize{-1.0f};  ///< Share of spare room when a group expands its children; 0 none.
};

class LayoutGroup : public Component {
public:
    Edges padding;
    float spacing = 0.0f;
    Align childAlignment = Align::TopLeft;
    bool controlChildWidth = false;  ///< Set children's widths (to preferred, or all the room with expand).
    bool controlChildHeight = false;
    bool expandWidth = false;  ///< Hand spare room to the children.
    bool expandHeight = false;

    /// Places the children inside `self`.
    virtual void Arrange(RectTransform& self) = 0;
    /// What the children need, padding included.
    virtual Vector2 Preferred(const RectTransform& self) const = 0;
};

/// Children side by side, left to right (`vertical` false), or top to bottom.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}
    void Arrange(RectTransform& self) override;
    Vector2 Preferred(const RectTransform& self) const override;

private:
    bool vertical_;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(false) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(true) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100.0f};
    Vector2 cellSpacing{0.0f};
    int columns = 0;  ///< 0 fits as many as the width allows.
    void Arrange(RectTransform& self) override;
    Vector2 Preferred(const RectTransform& self) const override;

private:
    int Columns(const RectTransform& self) const;
};

/// Sets its own rectangle's size from its content's preferred size, per axis.
class ContentSizeFitter final : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;
};

namespace Layout {
/// Lays out everything below `root`.
void Apply(RectTransform& root);
/// The size `rect` would like, by the rules above.
Vector2 PreferredSize(const RectTransform& rect, float widthHint = 0.0f);
Vector2 MinSize(const RectTransform& rect);
Vector2 FlexibleSize(const RectTransform& rect);
}  // namespace Layout

}  // namespace Engine
