#pragma once
// Points of a Bezier curve, evenly spaced in an eased parameter.
#include <span>
#include <vector>
#include "engine/animation/tween/Ease.hpp"
#include "engine/math/Math.hpp"

namespace Engine::Bezier {

/// The curve's point at parameter t (0..1) for any number of control points (de Casteljau).
/// One control point gives that point; none gives zero.
Vector3 Point(std::span<const Vector3> controls, float t);

/// `slices` + 2 points from the first control point to the last, at eased parameters k / (slices + 1),
/// k = 0 .. slices + 1. Ten slices give twelve points. Replaces the contents of `out`.
void Sample(std::span<const Vector3> controls, Ease ease, int slices, std::vector<Vector3>& out);

}  // namespace Engine::Bezier
