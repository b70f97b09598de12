/*
 * Both intersections divide the origin's signed distance by the direction's component along the
 * normal; the ray query drops hits behind the origin, while the line query keeps them.
 */
#include "engine/math/Plane.hpp"

#include <cmath>

namespace Engine {

// distance reads the member normal, already normalised because it is declared first.
Plane::Plane(Vector3 normal_, Vector3 point) : normal(Math::Normalized(normal_)), distance(-glm::dot(normal, point)) {}

float Plane::SignedDistance(Vector3 point) const { return glm::dot(normal, point) + distance; }

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float along = glm::dot(normal, ray.direction);
    if (std::abs(along) < 1e-6f) return std::nullopt;
    // From 5 above the plane heading straight down, this is -5 / -1 = 5.
    const float t = -SignedDistance(ray.origin) / along;
    if (t < 0.0f) return std::nullopt;
    return t;
}

LineHit IntersectLine(const Plane& plane, Vector3 origin, Vector3 direction) {
    LineHit hit;
    const float along = glm::dot(plane.normal, direction);
    const float length = glm::length(direction);
    // Scaling the tolerance by length makes the verdict independent of how long direction is.
    if (length <= Math::NormalizeEpsilon || std::abs(along) <= 1e-6f * length) {
        hit.kind = std::abs(plane.SignedDistance(origin)) <= 1e-6f ? LineHit::Kind::InPlane : LineHit::Kind::Parallel;
        return hit;
    }
    hit.kind = LineHit::Kind::Point;
    hit.t = -plane.SignedDistance(origin) / along;
    hit.point = origin + direction * hit.t;
    return hit;
}

}  // namespace Engine
