#pragma once
// Half-lines and planes: where a line or a ray meets a plane, for picking and for drawing on a surface.
#include <optional>
#include "engine/math/Math.hpp"

namespace Engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  ///< Unit length.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};  ///< Unit length.
    float distance = 0.0f;             ///< The plane holds the points p with dot(normal, p) + distance = 0.

    Plane() = default;
    Plane(Vector3 normal, Vector3 point);
    float SignedDistance(Vector3 point) const;
    /// Distance along the ray to the plane, when the ray meets it in front of its origin.
    std::optional<float> Raycast(const Ray& ray) const;
};

struct LineHit {
    enum class Kind { Point, Parallel, InPlane };
    Kind kind = Kind::Parallel;
    Vector3 point{0.0f};  ///< Where the line meets the plane; only for Kind::Point.
    float t = 0.0f;       ///< Along the line: point = origin + t * direction. Negative is behind the origin.
};

/// The line through `origin` along `direction` (any length) against `plane`. A line parallel to the plane,
/// within a tiny tolerance, is reported as Parallel, or InPlane when it lies in it.
LineHit IntersectLine(const Plane& plane, Vector3 origin, Vector3 direction);

}  // namespace Engine
