#include "match/ball/Ball.hpp"

#include <cmath>

namespace Morwick::MatchEngine {

Engine::Vector3 Ball::CalcBallisticVelocityVector(Engine::Vector3 source, Engine::Vector3 target, float angle,
                                                  float g) {
    const float dx = target.x - source.x;
    const float dz = target.z - source.z;
    const float dy = target.y - source.y;
    const float h = std::sqrt(dx * dx + dz * dz);
    const float theta = angle * Engine::Math::Deg2Rad;
    const float tangent = std::tan(theta);
    const float speedSquared = (h + (dy * 0.5f) / tangent) * g / std::sin(2.0f * theta);
    // An angle of 0 or 90 degrees, or a target above the arc, has no ballistic answer.
    if (!(speedSquared >= 0.0f) || !std::isfinite(speedSquared)) return Engine::Vector3(0.0f);
    const Engine::Vector3 direction = Engine::Math::Normalized(Engine::Vector3(dx, h * tangent, dz));
    return std::sqrt(speedSquared) * direction;
}

}  // namespace Morwick::MatchEngine
