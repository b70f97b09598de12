/*
 * Solves From + t * d1 = other.From + u * d2 in x and z with cross products.
 */
#include "core/utilities/LineSegment2f.hpp"

#include <limits>

namespace Morwick::Utilities {

bool LineSegment2f::TryIntersect(const LineSegment2f& other, Engine::Vector3& intersectionPoint, float& t,
                                 float& u) const {
    const Engine::Vector3 d1 = Delta();
    const Engine::Vector3 d2 = other.Delta();
    const float denom = Fake2DCross(d1, d2);
    intersectionPoint = Engine::Vector3(0.0f);
    // Segments on the same line land here too, even when they overlap.
    if (denom == 0.0f) {
        t = u = std::numeric_limits<float>::quiet_NaN();
        return false;
    }
    const Engine::Vector3 w = other.From - From;
    // In (x, z), (0, 0)-(4, 0) against (1, -1)-(1, 3): denom is 16, t = 4 / 16 and u = 4 / 16, so
    // they meet at (1, 0).
    t = Fake2DCross(w, d2) / denom;
    u = Fake2DCross(w, d1) / denom;
    if (u < 0.0f || u > 1.0f || t < 0.0f || t > 1.0f) return false;
    intersectionPoint = {From.x + t * d1.x, From.y, From.z + t * d1.z};
    return true;
}

}  // namespace Morwick::Utilities
