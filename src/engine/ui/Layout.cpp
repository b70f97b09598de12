/*
 * Sizes and positions interface objects by walking down the tree. Apply first fits an object to
 * its content, then lets its group place the children, then visits the children, so a child is
 * handled after its parent has settled its rectangle. Measuring runs the other way: PreferredSize
 * asks a group, which asks PreferredSize of its children. Groups measure and arrange the same set
 * of children, chosen by Placed, and place them by offsets from the parent's top left corner.
 */
#include "engine/ui/Layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {

namespace {

// Tells whether a group should count this child: active, with a RectTransform, and not opted out
// by an enabled LayoutElement. `rect` is not written for an inactive child, so read it only after
// a true result.
bool Placed(const Transform& child, RectTransform*& rect) {
    GameObject& object = child.Owner();
    if (!object.ActiveSelf()) return false;
    rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    const auto* element = object.GetComponent<LayoutElement>();
    return !(element && element->Enabled() && element->ignoreLayout);
}

// Puts a child's top left corner `offset` right of and below its parent's top left, at `size`.
void PlaceChild(RectTransform& child, Vector2 offset, Vector2 size) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // Offsets grow downwards but positions grow upwards, and the position is that of the pivot.
    // Offset (10, 20) with size (100, 40) and a centred pivot gives (60, -40).
    child.SetAnchoredPosition({offset.x + size.x * child.Pivot().x, -offset.y - size.y * (1.0f - child.Pivot().y)});
    child.SetSizeDelta(size);
}

// A disabled element counts as none, so switching it off restores the defaults.
const LayoutElement* Hints(const RectTransform& rect) {
    const auto* element = rect.Owner().GetComponent<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

LayoutGroup* GroupOf(const RectTransform& rect) {
    auto* group = rect.Owner().GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

}  // namespace

Vector2 Layout::MinSize(const RectTransform& rect) {
    const LayoutElement* hints = Hints(rect);
    return hints ? glm::max(hints->minSize, Vector2(0.0f)) : Vector2(0.0f);
}

Vector2 Layout::FlexibleSize(const RectTransform& rect) {
    const LayoutElement* hints = Hints(rect);
    // Negative means no weight was given; LinearLayout::Arrange reads that as 1, while an explicit
    // 0 keeps a child from growing.
    return hints ? hints->flexibleSize : Vector2(-1.0f);
}

Vector2 Layout::PreferredSize(const RectTransform& rect, float widthHint) {
    // The current size is the fallback when no group, text or hint says otherwise. A group takes
    // precedence over a Text on the same object, hints of 0 or more replace either axis, and the
    // minimum is applied last, so it beats a smaller preferred size.
    Vector2 size = rect.CanvasRect().Size();
    if (const LayoutGroup* group = GroupOf(rect)) {
        size = group->Preferred(rect);
    } else if (const auto* text = rect.Owner().GetComponent<Text>()) {
        const bool wraps = text->GetStyle().wrap;
        // Wrapped text needs a width to find its height: the hint, or else its present width. Text
        // that does not wrap passes 0.
        size = text->PreferredSize(wraps ? (widthHint > 0.0f ? widthHint : rect.CanvasRect().Width()) : 0.0f);
        if (wraps && widthHint > 0.0f) size.x = std::min(size.x, widthHint);
    }
    if (const LayoutElement* hints = Hints(rect)) {
        for (int axis = 0; axis < 2; ++axis) {
            if (hints->preferredSize[axis] >= 0.0f) size[axis] = hints->preferredSize[axis];
        }
    }
    return glm::max(size, MinSize(rect));
}

void LinearLayout::Arrange(RectTransform& self) {
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const Vector2 inner =
        self.CanvasRect().Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
    const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    const bool expandMain = vertical_ ? expandHeight : expandWidth;
    const bool expandCross = vertical_ ? expandWidth : expandHeight;

    // Two walks over the children: sizes and spare room first, then positions.
    float total = 0.0f, flexible = 0.0f;
    int count = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect;
        if (!Placed(*child, rect)) continue;
        // A column that sets its children's widths passes its inner width on, so wrapped text is
        // measured for the lines it will have there.
        const float hint = vertical_ && controlChildWidth ? inner.x : 0.0f;
        total += controlMain ? Layout::PreferredSize(*rect, hint)[main] : rect->CanvasRect().Size()[main];
        const float flex = Layout::FlexibleSize(*rect)[main];
        flexible += flex >= 0.0f ? flex : 1.0f;
        ++count;
    }
    // Leaves before the spacing sum, where a count of 0 would give minus one gap.
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);
    const float spare = inner[main] - total;
    // Growing needs spare room and a positive weight sum, which is divided by below. Otherwise the
    // spare room shifts the whole run: with 300 inside, 200 used and an alignment of 0.5, it
    // starts at 50. Negative spare makes the children overflow by the same rule.
    const bool grow = expandMain && controlMain && spare > 0.0f && flexible > 0.0f;
    const float alignMain = vertical_ ? 1.0f - AlignY(childAlignment) : AlignX(childAlignment);
    const float alignCross = vertical_ ? AlignX(childAlignment) : 1.0f - AlignY(childAlignment);
    float at = grow ? 0.0f : spare * alignMain;

    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect;
        if (!Placed(*child, rect)) continue;
        const float hint = vertical_ && controlChildWidth ? inner.x : 0.0f;
        // Must measure exactly as the first walk did, or the sizes would not add up to `total`.
        const Vector2 preferred = Layout::PreferredSize(*rect, hint);
        Vector2 size = rect->CanvasRect().Size();
        if (controlMain) size[main] = preferred[main];
        if (grow) {
            const float flex = Layout::FlexibleSize(*rect)[main];
            // Spare room is shared by weight on top of the preferred size: 90 units over weights 1
            // and 2 add 30 and 60.
            size[main] += spare * (flex >= 0.0f ? flex : 1.0f) / flexible;
        }
        if (controlCross) size[cross] = expandCross ? inner[cross] : std::min(preferred[cross], inner[cross]);
        Vector2 offset;
        offset[main] = at;
        offset[cross] = (inner[cross] - size[cross]) * alignCross;
        PlaceChild(*rect, offset + Vector2(padding.left, padding.top), size);
        at += size[main] + spacing;
    }
}

// Adds the children up along the main axis and takes the largest across it. With no children to
// place, only the padding remains.
Vector2 LinearLayout::Preferred(const RectTransform&) const {
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    Vector2 size(0.0f);
    int count = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect;
        if (!Placed(*child, rect)) continue;
        const Vector2 preferred = Layout::PreferredSize(*rect);
        size[main] += preferred[main];
        size[cross] = std::max(size[cross], preferred[cross]);
        ++count;
    }
    if (count > 1) size[main] += spacing * static_cast<float>(count - 1);
    return size + Vector2(padding.left + padding.right, padding.top + padding.bottom);
}

int GridLayout::Columns(const RectTransform& self) const {
    if (columns > 0) return columns;
    const float inner = self.CanvasRect().Width() - padding.left - padding.right;
    // n cells have n - 1 gaps, so one gap is added to the room before dividing: 320 inside with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. A grid too narrow for one cell still gets
    // one column.
    return std::max(1, static_cast<int>(std::floor((inner + cellSpacing.x) / (cellSize.x + cellSpacing.x))));
}

void GridLayout::Arrange(RectTransform& self) {
    const int perRow = Columns(self);
    int count = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect;
        if (Placed(*child, rect)) ++count;
    }
    if (count == 0) return;
    // Rounds up, so 7 children at 3 per row take (7 + 2) / 3 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    // A single unfilled row counts only its own cells, so alignment centres what is there and not
    // the empty columns.
    const int used = std::min(count, perRow);
    const Vector2 block(static_cast<float>(used) * cellSize.x + static_cast<float>(used - 1) * cellSpacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * cellSpacing.y);
    const Vector2 inner =
        self.CanvasRect().Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const Vector2 start(padding.left + (inner.x - block.x) * AlignX(childAlignment),
                        padding.top + (inner.y - block.y) * (1.0f - AlignY(childAlignment)));
    int index = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect;
        if (!Placed(*child, rect)) continue;
        const Vector2 cell(static_cast<float>(index % perRow), static_cast<float>(index / perRow));
        PlaceChild(*rect, start + cell * (cellSize + cellSpacing), cellSize);
        // Moves on only for placed children, so skipped ones leave no hole.
        ++index;
    }
}

Vector2 GridLayout::Preferred(const RectTransform& self) const {
    int count = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect;
        if (Placed(*child, rect)) ++count;
    }
    // Automatic columns do not exceed the number of children, and the floor of 1 keeps the
    // division below valid for an empty grid.
    const int perRow = columns > 0 ? columns : std::max(1, std::min(count, Columns(self)));
    const int rows = count == 0 ? 0 : (count + perRow - 1) / perRow;
    const int used = std::min(count, perRow);
    const Vector2 block(
        std::max(0.0f, static_cast<float>(used) * cellSize.x + static_cast<float>(used - 1) * cellSpacing.x),
        std::max(0.0f, static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * cellSpacing.y));
    return block + Vector2(padding.left + padding.right, padding.top + padding.bottom);
}

void Layout::Apply(RectTransform& root) {
    GameObject& object = root.Owner();
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        // When only the height is fitted, the present width is the hint, so wrapped text gets the
        // height it needs at that width.
        const Vector2 preferred = PreferredSize(root, fitter->fitWidth ? 0.0f : root.CanvasRect().Width());
        if (fitter->fitWidth) root.SetSize(0, preferred.x);
        if (fitter->fitHeight) root.SetSize(1, preferred.y);
    }
    if (LayoutGroup* group = GroupOf(root)) group->Arrange(root);
    // Also visits children the group skipped for ignoring layout, since they may hold groups of
    // their own. A child's fitter runs here, after its parent placed it, so it has the last word
    // on the size.
    for (Transform* child : object.GetTransform().Children()) {
        if (!child->Owner().ActiveSelf()) continue;
        if (auto* rect = child->Owner().GetComponent<RectTransform>()) Apply(*rect);
    }
}

}  // namespace Engine
