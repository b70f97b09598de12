/*
 * Collects world points under a finger or the mouse and hands the whole list to the line renderer
 * after each change. Update turns the pointer's state into StartLine, AddPoint or EndLine. Touch
 * takes precedence: while there is a touch, the mouse is not read.
 */
#include "shell/components/DrawLine.hpp"

#include "engine/input/RawInput.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Shell {

void DrawLine::Awake() {
    points.reserve(256);
    if (!lineRenderer) lineRenderer = Owner().GetComponent<Engine::LineRenderer>();
    Publish();
}

void DrawLine::Update() {
    using Engine::PointerPhase;
    Engine::Vector3 at;
    if (Engine::RawInput::TouchCount() > 0) {
        for (const Engine::Pointer& pointer : Engine::RawInput::Pointers()) {
            // The mouse can be listed among the pointers too; it has its own branch below.
            if (pointer.id == Engine::Pointer::MouseId) continue;
            if (!GetWorldPointFromScreen(pointer.position, at)) return;
            if (pointer.phase == PointerPhase::Began)
                StartLine(at);
            else if (pointer.phase == PointerPhase::Moved || pointer.phase == PointerPhase::Stationary)
                AddPoint(at);
            else
                EndLine();
            return;  // The first finger only.
        }
        return;
    }
    const Engine::Vector2 mouse = Engine::RawInput::MousePosition();
    if (Engine::RawInput::MouseButtonDown(0)) {
        if (GetWorldPointFromScreen(mouse, at)) StartLine(at);
    } else if (Engine::RawInput::MouseButton(0)) {
        if (GetWorldPointFromScreen(mouse, at)) AddPoint(at);
    } else if (Engine::RawInput::MouseButtonUp(0)) {
        EndLine();
    }
}

// The empty list makes AddPoint accept the first point whatever the spacing.
void DrawLine::StartLine(Engine::Vector3 point) {
    points.clear();
    Publish();
    AddPoint(point);
}

void DrawLine::AddPoint(Engine::Vector3 point) {
    // Kept points are already lifted, so the new one is lifted before the distance is measured.
    // With a spacing of 0.05, a move of 0.03 is dropped and adds up with the next.
    point.y += lift;
    if (!points.empty() && glm::distance(points.back(), point) < minSpacing) return;
    points.push_back(point);
    Publish();
}

void DrawLine::EndLine() {
    if (!deleteOnRelease) return;  // The line stays until the next one starts.
    points.clear();
    Publish();
}

// Fails without a camera ray, when the ray has no single meeting point with the plane, or when
// that point is not ahead of the origin. worldPosition is then left unchanged.
bool DrawLine::GetWorldPointFromScreen(Engine::Vector2 screenPosition, Engine::Vector3& worldPosition) const {
    if (!screenRay) return false;
    const std::optional<Ray> ray = screenRay(screenPosition);
    if (!ray) return false;
    const Engine::LineHit hit = Engine::IntersectLine(drawPlane, ray->origin, ray->direction);
    if (hit.kind != Engine::LineHit::Kind::Point || hit.t <= 0.0f) return false;
    worldPosition = hit.point;
    return true;
}

void DrawLine::Publish() {
    if (lineRenderer) lineRenderer->SetPositions(points);
}

}  // namespace Morwick::Shell
