/*
 * Evaluates Bezier curves by repeatedly blending neighbouring control points; Sample calls Point
 * at eased parameters to fill a list.
 */
#include "engine/animation/tween/Bezier.hpp"

#include <algorithm>
#include <array>

namespace Engine::Bezier {

Vector3 Point(std::span<const Vector3> controls, float t) {
    if (controls.empty()) return Vector3(0.0f);
    // Curves here have a handful of points; past that, fall back to the heap once.
    std::array<Vector3, 16> small{};
    std::vector<Vector3> large;
    Vector3* work = small.data();
    if (controls.size() > small.size()) {
        large.assign(controls.begin(), controls.end());
        work = large.data();
    } else {
        std::copy(controls.begin(), controls.end(), small.begin());
    }
    // Each level blends neighbours in place and leaves one point fewer: 0, 10, 20 at t = 0.5
    // become 5, 15, then 10.
    for (size_t level = controls.size() - 1; level > 0; --level) {
        for (size_t i = 0; i < level; ++i) work[i] = glm::mix(work[i], work[i + 1], t);
    }
    return work[0];
}

void Sample(std::span<const Vector3> controls, Ease ease, int slices, std::vector<Vector3>& out) {
    out.clear();
    // Negative slices count as zero, so the divisor is at least 1.
    const int last = std::max(slices, 0) + 1;
    for (int k = 0; k <= last; ++k) {
        out.push_back(Point(controls, Easing::Evaluate(ease, static_cast<float>(k) / static_cast<float>(last))));
    }
}

}  // namespace Engine::Bezier
