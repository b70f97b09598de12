/*
 * Turns a ball position into wall spots by stateless geometry, with the goal's centre as origin
 * and the field on the negative z side.
 */
#include "swipe/wall/WallLayout.hpp"

#include <cmath>

#include "engine/math/Plane.hpp"

namespace Morwick::Swipe {

using Engine::Vector3;
namespace Math = Engine::Math;

float ShootingAngle(Vector3 ball) {
    // A ball at (-10, 0, -10) gives a direction with equal x and z, so atan2 yields 45° and the
    // result is 45; at (10, 0, -10) it yields 135° and the result is -45.
    const Vector3 n = Math::Normalized(-ball);
    return 90.0f - std::atan2(n.z, n.x) * Math::Rad2Deg;
}

int WallCount(float angleDegrees) {
    const float a = std::abs(angleDegrees);
    if (a < 10.0f) return 6;
    if (a < 20.0f) return 5;
    if (a < 30.0f) return 4;
    if (a < 40.0f) return 3;
    return 2;
}

std::vector<Vector3> WallSpots(Vector3 ball, Vector3 poleLeft, Vector3 poleRight, const WallSettings& settings) {
    const float angle = ShootingAngle(ball);
    const int count = WallCount(angle);
    const Vector3 post = angle > 0.0f ? poleLeft : poleRight;
    const Engine::Plane plane(Math::Forward, Vector3(0.0f, 0.0f, ball.z + settings.depth));
    const Engine::LineHit hit = Engine::IntersectLine(plane, ball, post - ball);
    Vector3 start =
        hit.kind == Engine::LineHit::Kind::Point ? hit.point : Vector3(post.x, 0.0f, ball.z + settings.depth);
    start.y = 0.0f;
    // The sign makes the row grow toward the middle: with a positive angle, a start at x = -2 and
    // 0.6 spacing, the men stand at -2.6, -2.0, -1.4 and so on.
    const float s = angle >= 0.0f ? 1.0f : -1.0f;
    std::vector<Vector3> spots;
    spots.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        spots.emplace_back(start.x - s * settings.playerSpacing + s * settings.playerSpacing * static_cast<float>(i),
                           0.0f, start.z);
    }
    return spots;
}

}  // namespace Morwick::Swipe
