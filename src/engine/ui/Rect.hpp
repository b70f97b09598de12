#pragma once
// Plain rectangle and alignment types shared by the interface's components.
#include <cstdint>
#include "engine/math/Math.hpp"

namespace Engine {

/// An axis-aligned rectangle; in a canvas's units unless said otherwise, y up.
struct UiRect {
    Vector2 min{0.0f};
    Vector2 max{0.0f};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    /// Edges included on the low side and excluded on the high side, so two touching rects never share a point.
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const UiRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    UiRect Intersect(const UiRect& other) const {
        UiRect out{glm::max(min, other.min), glm::min(max, other.max)};
        out.max = glm::max(out.max, out.min);
        return out;
    }
    UiRect Union(const UiRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const UiRect&) const = default;
};

/// Left, bottom, right and top distances, in canvas units (or texture pixels for a sliced image's border).
struct Edges {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    bool operator==(const Edges&) const = default;
};

/// Where content sits inside a rectangle.
enum class Align : uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// 0 for left, 0.5 centre, 1 right.
inline float AlignX(Align align) { return static_cast<float>(static_cast<int>(align) % 3) * 0.5f; }
/// 0 for bottom, 0.5 middle, 1 top.
inline float AlignY(Align align) { return 1.0f - static_cast<float>(static_cast<int>(align) / 3) * 0.5f; }

}  // namespace Engine
