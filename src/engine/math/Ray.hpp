#pragma once
// Half-lines and planes, for picking and for drawing on a surface.
#include <optional>
#include "engine/math/Math.hpp"

namespace Engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  ///< Unit length.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 point) : normal(Math::Normalized(inNormal)), distance(-glm::dot(normal, point)) {}

    /// Distance along the ray to the plane, when the ray meets it in front of its origin.
    std::optional<float> Raycast(const Ray& ray) const {
        const float along = glm::dot(normal, ray.direction);
        if (std::abs(along) < 1e-6f) return std::nullopt;
        const float t = -(glm::dot(normal, ray.origin) + distance) / along;
        if (t < 0.0f) return std::nullopt;
        return t;
    }
};

}  // namespace Engine
