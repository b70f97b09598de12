#include "match/input/InputRules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Morwick::MatchEngine::Input::InputRules {

using Engine::Vector2;
using Engine::Vector3;
using Players::PlayerController::MovementType;

Vector3 StickToPitch(Vector2 stick, float cameraYaw) {
    return Engine::Math::Rotate(Engine::Math::AngleAxis(cameraYaw, Engine::Math::Up), Vector3(stick.x, 0.0f, stick.y));
}

std::optional<MovementType> Effort(float deflection, float deadzone) {
    if (deflection < deadzone) return std::nullopt;
    if (deflection < 0.5f) return MovementType::Relax;
    if (deflection < 0.75f) return MovementType::Normal;
    return MovementType::BestHeCanDo;
}

Tactics::TacticPresetTypes StepPreset(Tactics::TacticPresetTypes current, bool increase) {
    constexpr int last = static_cast<int>(Tactics::TacticPresetTypes::Offensive);
    int next = static_cast<int>(current) + (increase ? 1 : -1);
    if (next < 0) next = last;
    if (next > last) next = increase ? 0 : last;
    return static_cast<Tactics::TacticPresetTypes>(next);
}

namespace {

bool Inside(Vector2 p, Vector2 screen, float margin) {
    return p.x >= margin && p.x <= screen.x - margin && p.y >= margin && p.y <= screen.y - margin;
}

/// A point behind the camera projects mirrored through the screen's centre; turn it back.
Vector2 Facing(Vector3 point, Vector2 screen) {
    const Vector2 p(point.x, point.y);
    return point.z < 0.0f ? screen - p : p;
}

/// Distance along `d` (a unit step) from `from`, inside the margin, to its edge.
float ToEdge(Vector2 from, Vector2 d, Vector2 screen, float margin) {
    float t = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] > 0.0f) t = std::min(t, (screen[axis] - margin - from[axis]) / d[axis]);
        if (d[axis] < 0.0f) t = std::min(t, (margin - from[axis]) / d[axis]);
    }
    return t;
}

}  // namespace

PointerPlacement PlacePointer(Vector3 player, Vector3 ball, Vector2 screen, float margin) {
    const Vector2 p = Facing(player, screen);
    if (player.z >= 0.0f && Inside(p, screen, margin)) return {p, -90.0f};
    const Vector2 b = Facing(ball, screen);
    const Vector2 toPlayer = p - b;
    const float length = glm::length(toPlayer);
    if (length < Engine::Math::NormalizeEpsilon) return {b, -90.0f};
    const Vector2 d = toPlayer / length;
    const float angle = std::atan2(d.y, d.x) * Engine::Math::Rad2Deg;
    if (!Inside(b, screen, margin)) return {b, angle};
    // Behind the camera but mirrored into the margin: still off the screen, so the walk goes on to its edge.
    // The first whole step from the ball that leaves the margin, found at once rather than walked.
    const float steps = std::floor(ToEdge(b, d, screen, margin)) + 1.0f;
    return {b + d * steps, angle};
}

}  // namespace Morwick::MatchEngine::Input::InputRules
