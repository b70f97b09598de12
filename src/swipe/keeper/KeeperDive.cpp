/*
 * Works out a dive from positions and speeds alone, keeping no state between calls: blend values,
 * start time, standing spot and sideways flight.
 */
#include "swipe/keeper/KeeperDive.hpp"

#include <algorithm>
#include <cmath>

namespace Morwick::Swipe {

using Engine::Vector3;
namespace Math = Engine::Math;

DiveBlend EvaluateBlend(Vector3 target, Vector3 keeper, const DiveRanges& ranges) {
    const float dx = target.x - keeper.x;
    DiveBlend blend;
    // With the default ranges, 1.4 m to either side gives (1.4 - 0.4) / 2 = 0.5.
    blend._distance = (Math::Clamp(std::abs(dx), ranges._minDistance, ranges._maxDistance) - ranges._minDistance) /
                      (ranges._maxDistance - ranges._minDistance);
    // Saturates at the minimum distance: with 0.4 m, dx of -0.4 or less gives 0, 0.2 gives 0.75.
    blend._direction = (ranges._minDistance + Math::Clamp(dx, -ranges._minDistance, ranges._minDistance)) /
                       (2.0f * ranges._minDistance);
    blend._height = (Math::Clamp(target.y, ranges._minHeight, ranges._maxHeight) - ranges._minHeight) /
                    (ranges._maxHeight - ranges._minHeight);
    return blend;
}

std::optional<float> DiveStart(float saveLength, float contactShare, float delayFactor, float ballSpeedZ, float targetZ,
                               float ballZ, float predictFactor) {
    if (saveLength <= 0.0f) return std::nullopt;
    const float window = saveLength * contactShare * delayFactor;
    if (ballSpeedZ <= 0.0f) return std::nullopt;
    const float timeLeft = (targetZ - ballZ) / ballSpeedZ;
    // For a 1 s clip with a 0.5 s window, a ball 0.3 s away starts the clip at 0.2.
    if (timeLeft < 0.0f || timeLeft > window) return std::nullopt;
    // A kick that starts inside the window joins the save further in; never so far that it is over.
    return std::min((window - timeLeft) / saveLength * predictFactor, 0.95f);
}

Vector3 PlaceKeeper(Vector3 ball, Vector3 poleLeft, Vector3 poleRight, float keeperZ) {
    const Vector3 b(ball.x, 0.0f, ball.z);
    const Vector3 l(poleLeft.x, 0.0f, poleLeft.z);
    const Vector3 r(poleRight.x, 0.0f, poleRight.z);
    const float toLeft = glm::length(l - b);
    const float d = toLeft > 0.0f ? glm::length(r - b) / toLeft : 1.0f;
    // The bisector cuts the goal line in the ratio of the distances to the posts. At 4 m from the
    // left and 2 m from the right, d is 0.5 and p lies two thirds of the way to the right post.
    const Vector3 p = (r + d * l) / (1.0f + d);
    const float depth = p.z - b.z;
    const float m = depth != 0.0f ? Math::Clamp01((keeperZ - b.z) / depth) : 0.0f;
    return {b.x + (p.x - b.x) * m, 0.0f, b.z + (p.z - b.z) * m};
}

FlyPlan PlanFlight(float targetX, float keeperX, float reach, float flyDistance, bool computerControl) {
    FlyPlan plan;
    plan._sign = targetX - keeperX >= 0.0f ? 1.0f : -1.0f;
    const float away = std::abs(targetX - keeperX);
    if (computerControl && away > reach + 0.3f * flyDistance) plan.move = static_cast<int>(-plan._sign);
    // With reach 1 and flyDistance 0.5, a ball 2 m away gives 0.5, the most allowed; one 0.4 m
    // away gives -0.6, so the body backs off to put the hand on the ball.
    plan.deltaX = std::min(away, reach + flyDistance) - reach;
    plan.beginX = keeperX;
    plan.endX = keeperX + plan.deltaX * plan._sign;
    plan._postSaveMoveSpeed = 2.0f * plan.deltaX;
    return plan;
}

}  // namespace Morwick::Swipe
