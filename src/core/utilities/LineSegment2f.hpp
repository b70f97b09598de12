#pragma once
// A segment seen from above: intersections are found in the ground plane (x-z); heights play no part.
#include "engine/math/Math.hpp"

namespace Morwick::Utilities {

class LineSegment2f {
public:
    LineSegment2f(Engine::Vector3 from, Engine::Vector3 to) : From(from), To(to) {}

    /// The segment projected on the ground: (To.x - From.x, 0, To.z - From.z).
    Engine::Vector3 Delta() const { return {To.x - From.x, 0.0f, To.z - From.z}; }

    /// True when the two meet, ends included. `t` runs along this segment and `u` along `other` (both written
    /// even on a miss, NaN when the segments are parallel); the point keeps this segment's start height and
    /// is zero on a miss.
    bool TryIntersect(const LineSegment2f& other, Engine::Vector3& intersectionPoint, float& t, float& u) const;

    /// a.x * b.z - a.z * b.x.
    static float Fake2DCross(Engine::Vector3 a, Engine::Vector3 b) { return a.x * b.z - a.z * b.x; }

    const Engine::Vector3 From;
    const Engine::Vector3 To;
};

}  // namespace Morwick::Utilities
