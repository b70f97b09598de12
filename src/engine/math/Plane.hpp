#pragma once
// A plane, and where a line meets it.
#include <optional>
#include "engine/math/Math.hpp"

namespace Engine {

struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};  ///< Unit length.
    float distance = 0.0f;             ///< The plane holds the points p with dot(normal, p) + distance = 0.

    Plane() = default;
    Plane(Vector3 normal, Vector3 point);
    float SignedDistance(Vector3 point) const;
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
