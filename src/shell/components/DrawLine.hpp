#pragma once
// A trail that follows the first finger (or the mouse with its left button) over a plane in the world.
// The camera turns screen points into rays (`screenRay`); the points go to `lineRenderer`, the one on the
// same object unless the scene gives another.
#include <functional>
#include <optional>
#include <span>
#include <vector>
#include "engine/math/Math.hpp"
#include "engine/math/Plane.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/scene/Component.hpp"

namespace Morwick::Shell {

class DrawLine : public Engine::Component {
public:
    struct Ray {
        Engine::Vector3 origin;
        Engine::Vector3 direction;
    };
    bool deleteOnRelease = true;
    float lift = 0.01f;        ///< m above the plane, so the line is not hidden in it.
    float minSpacing = 0.05f;  ///< m between kept points.
    std::function<std::optional<Ray>(Engine::Vector2 screenPixels)> screenRay;  ///< The main camera's.
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Plane drawPlane{Engine::Vector3(0.0f, 0.0f, 1.0f), Engine::Vector3(0.0f)};

    void Awake() override;
    void Update() override;

    void StartLine(Engine::Vector3 point);
    void AddPoint(Engine::Vector3 point);
    void EndLine();
    /// True, with the point, when the screen point's ray meets the plane in front of the camera.
    bool GetWorldPointFromScreen(Engine::Vector2 screenPosition, Engine::Vector3& worldPosition) const;

    std::span<const Engine::Vector3> Points() const { return points; }

private:
    void Publish();
    std::vector<Engine::Vector3> points;
};

}  // namespace Morwick::Shell
