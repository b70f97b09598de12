/*
 * Turns a rectangle and an optional texture into quads. Populate picks the path by type: one
 * stretched quad, up to nine for a sliced border, or a straight or radial cut showing part of the
 * picture. The setters change the settings and mark the graphic dirty, so the geometry is worked
 * out at the next Quads call. Positions have y up while v runs down from the texture's top, so
 * each path flips v.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.hpp"

namespace Engine {

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    SetDirty();
}

void Image::SetType(Type type) {
    type_ = type;
    SetDirty();
}

void Image::SetBorder(Edges border) {
    border_ = border;
    SetDirty();
}

void Image::SetBorderScale(float unitsPerPixel) {
    // A negative scale becomes 0, which gives the border no width and makes NativeSize zero, so
    // Populate then ignores the aspect setting.
    borderScale_ = std::max(unitsPerPixel, 0.0f);
    SetDirty();
}

void Image::SetFillCenter(bool fill) {
    fillCenter_ = fill;
    SetDirty();
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
    // Choosing a fill also switches the type, so no separate SetType call is needed.
    type_ = Type::Filled;
    fillMethod_ = method;
    fillOrigin_ = origin;
    clockwise_ = clockwise;
    SetDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Compared after clamping, so asking for 1.5 when the image is already full costs no rebuild.
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetDirty();
}

Vector2 Image::NativeSize() const {
    if (!texture_) return Vector2(0.0f);
    return Vector2(static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())) * borderScale_;
}

void Image::Populate(std::vector<UiQuad>& out, const UiRect& rect, float) {
    switch (type_) {
        case Type::Sliced:
            if (texture_) {
                Sliced(out, rect);
                return;
            }
            // Without a texture there is nothing to slice, so the image falls through to one plain
            // quad.
            break;
        case Type::Filled:
            Filled(out, rect);
            return;
        case Type::Simple:
            break;
    }
    UiRect shown = rect;
    const Vector2 native = NativeSize();
    if (preserveAspect_ && native.x > 0.0f && native.y > 0.0f && rect.Width() > 0.0f && rect.Height() > 0.0f) {
        // The smaller ratio fits both sides: a 200x100 picture in a 100x100 rectangle gets
        // min(0.5, 1) = 0.5 and shows as 100x50, centred.
        const float scale = std::min(rect.Width() / native.x, rect.Height() / native.y);
        const Vector2 half = native * scale * 0.5f;
        shown = {rect.Center() - half, rect.Center() + half};
    }
    AddRect(out, shown, Vector2(0.0f), Vector2(1.0f), FinalColor(), texture_.get());
}

void Image::Sliced(std::vector<UiQuad>& out, const UiRect& rect) const {
    const Vector2 texSize(static_cast<float>(std::max(texture_->Width(), 1)),
                          static_cast<float>(std::max(texture_->Height(), 1)));
    // Border widths in canvas units, shrunk together when the rectangle is smaller than the two borders.
    Vector2 low(border_.left * borderScale_, border_.bottom * borderScale_);
    Vector2 high(border_.right * borderScale_, border_.top * borderScale_);
    for (int axis = 0; axis < 2; ++axis) {
        const float total = low[axis] + high[axis];
        const float room = rect.Size()[axis];
        // Both borders shrink by one factor and keep their ratio: 30 and 10 in a room of 20 become
        // 15 and 5, leaving no middle. The texture cuts below stay put, so the border is squeezed,
        // not cropped.
        if (total > room && total > 0.0f) {
            low[axis] *= room / total;
            high[axis] *= room / total;
        }
    }
    const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.max.x - high.x, rect.max.x};
    // Row 0 is the bottom row: ys rises from the bottom edge while vs falls from 1.
    const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.max.y - high.y, rect.max.y};
    // Texture rows run from the top, so v for the bottom edge is 1.
    const float us[4] = {0.0f, border_.left / texSize.x, 1.0f - border_.right / texSize.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - border_.bottom / texSize.y, border_.top / texSize.y, 0.0f};
    const Color color = FinalColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter_) continue;
            const UiRect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // Drops parts with no area, as when a border is 0 or the borders have used up the
            // middle.
            if (part.Width() <= 0.0f || part.Height() <= 0.0f) continue;
            // AddRect takes uvMin as the top left: v of the part's top edge.
            AddRect(out, part, {us[column], vs[row + 1]}, {us[column + 1], vs[row]}, color, texture_.get());
        }
    }
}

void Image::Filled(std::vector<UiQuad>& out, const UiRect& rect) const {
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Radial) {
        Radial(out, rect);
        return;
    }
    UiRect part = rect;
    Vector2 uvMin(0.0f), uvMax(1.0f);
    // Rectangle and texture are cut by the same share, so the picture is revealed rather than
    // squashed. At 0.25 from the right, a 200 wide rectangle keeps its last 50 units and u runs
    // from 0.75 to 1.
    const float amount = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        if (fillOrigin_ == FillOrigin::Right) {
            part.min.x = rect.max.x - rect.Width() * amount;
            uvMin.x = 1.0f - amount;
        } else {
            part.max.x = rect.min.x + rect.Width() * amount;
            uvMax.x = amount;
        }
    } else {
        if (fillOrigin_ == FillOrigin::Top) {
            part.min.y = rect.max.y - rect.Height() * amount;
            uvMax.y = amount;  // The top rows of the texture.
        } else {
            part.max.y = rect.min.y + rect.Height() * amount;
            uvMin.y = 1.0f - amount;
        }
    }
    AddRect(out, part, uvMin, uvMax, FinalColor(), texture_.get());
}

void Image::Radial(std::vector<UiQuad>& out, const UiRect& rect) const {
    // Swept in a square of -1..1 then stretched over the rectangle, so a quarter of the amount is a quarter of
    // the rectangle whatever its proportions. Each quarter is one quad fanned from the centre.
    float start = 270.0f;
    if (fillOrigin_ == FillOrigin::Right) start = 0.0f;
    if (fillOrigin_ == FillOrigin::Top) start = 90.0f;
    if (fillOrigin_ == FillOrigin::Left) start = 180.0f;
    const float sign = clockwise_ ? -1.0f : 1.0f;  // y up: clockwise lowers the angle.
    const float total = 360.0f * fillAmount_;
    // Dividing by the larger component pushes a direction out to the square's edge: 45 degrees,
    // about (0.71, 0.71), becomes (1, 1).
    const auto onSquare = [](float degrees) {
        const Vector2 d(std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad));
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    const Color color = FinalColor();
    const auto vertex = [&](Vector2 n) {
        return InterfaceVertex{Vector3(center + n * half, 0.0f), {0.5f + n.x * 0.5f, 0.5f - n.y * 0.5f}, color};
    };
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Each quarter takes what is left, up to 90 degrees. An amount of 0.6 sweeps 216 degrees:
        // 90, 90, then 36, and the fourth quarter ends the loop.
        const float swept = std::clamp(total - 90.0f * static_cast<float>(quarter), 0.0f, 90.0f);
        if (swept <= 0.0f) break;
        const float from = start + sign * 90.0f * static_cast<float>(quarter);
        const Vector2 first = onSquare(from);
        const Vector2 last = onSquare(from + sign * swept);
        // The start is a multiple of 90, so the square's corner lies 45 degrees into each quarter.
        // Past it the quad needs that corner to follow the edge; before it the third point repeats
        // the last and the quad becomes a triangle.
        const Vector2 corner = swept > 45.0f ? onSquare(from + sign * 45.0f) : last;
        UiQuad quad;
        quad.corners = {vertex(Vector2(0.0f)), vertex(first), vertex(corner), vertex(last)};
        quad.texture = texture_.get();
        out.push_back(quad);
    }
}

}  // namespace Engine
