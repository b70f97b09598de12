#pragma once
// A view of the scene. It looks along its object's +z with +x to the right on screen and +y up (a left-
// handed view); the field of view is vertical, in degrees. Screen points are pixels from the bottom left of
// the camera's target (the screen, or its render texture); a point's z is its depth in metres along the
// camera's forward axis.
#include <memory>
#include <vector>
#include "engine/math/Math.hpp"
#include "engine/math/Ray.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class RenderTexture;

class Camera : public Component {
public:
    enum class Clear : uint8_t {
        Sky,    ///< The sky of `RenderSettings`, then depth.
        Color,  ///< `background`, then depth.
        Depth,  ///< Draws over what earlier cameras drew.
        Nothing,
    };
    /// A part of the target, as fractions of its size from the bottom left.
    struct Rect {
        float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
    };

    float fieldOfView = 60.0f;  ///< Degrees, vertical.
    float nearClip = 0.3f;      ///< Metres.
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< Half the view's height in metres.
    Clear clearFlags = Clear::Sky;
    Color background{0.19f, 0.30f, 0.47f, 1.0f};  ///< Linear.
    int cullingMask = ~0;                         ///< Layers drawn, as bits (`Layers::Mask`).
    float depth = 0.0f;                           ///< Cameras draw in rising depth, each over the last.
    Rect viewport;
    /// Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The target's size in pixels times the viewport.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Pixels from the bottom left of the target, and the depth along the view in metres (negative behind).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Fractions of the viewport from its bottom left, and the depth in metres.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// The world point at pixel (x, y) and depth z metres in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// From the near plane through the pixel, in the direction the camera sees it.
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Draws this camera once, now, into its target; a no-op without a GL context.
    void Render();

    /// The enabled camera tagged "MainCamera" (the first made), or null.
    static Camera* Main();
    static const std::vector<Camera*>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ViewPointFromScreen(Vector2 screen, float depth) const;
};

}  // namespace Engine
