/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and
 * pixels. `WorldToScreenPoint` builds on `WorldToViewportPoint`, and `ViewPointFromScreen` runs
 * the other way for `ScreenToWorldPoint` and `ScreenPointToRay`. Both directions rely on the same
 * pixel size, aspect and unscaled pose, so they have to change together.
 */
#include "engine/render/Camera.hpp"

#include <cmath>

#include <algorithm>

#include "engine/platform/Screen.hpp"
#include "engine/render/Pipeline.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

namespace {
std::vector<Camera*>& EnabledList() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

const std::vector<Camera*>& Camera::All() { return EnabledList(); }

// The list is in enabling order, so a camera that is disabled and enabled again goes behind the
// others with the tag.
Camera* Camera::Main() {
    for (Camera* camera : EnabledList()) {
        if (camera->Owner().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { EnabledList().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledList(), this); }

int Camera::PixelWidth() const {
    const int target = targetTexture ? targetTexture->Width() : Screen::Width();
    // Rounds to whole pixels but not below 1, so `Aspect` cannot divide by zero: 1280 times 0.5 is
    // 640, and a zero width gives 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(target) * viewport.width)));
}

int Camera::PixelHeight() const {
    const int target = targetTexture ? targetTexture->Height() : Screen::Height();
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(target) * viewport.height)));
}

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Scale is fixed at 1, so the scale of the camera's object does not stretch the view.
    return glm::inverse(Math::TRS(transform.Position(), transform.Rotation(), Vector3(1.0f)));
}

Matrix4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, Aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 clip = ViewProjection() * Vector4(world, 1.0f);
    const float depthAlongView = (ViewMatrix() * Vector4(world, 1.0f)).z;
    // In perspective, w is the depth. Near 0 it is swapped for 1e-12 to avoid dividing by zero;
    // behind the camera it is negative, which mirrors x and y, so callers need to look at z first.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depthAlongView};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const float targetW = static_cast<float>(targetTexture ? targetTexture->Width() : Screen::Width());
    const float targetH = static_cast<float>(targetTexture ? targetTexture->Height() : Screen::Height());
    // With a viewport starting at 0.5 and 0.5 wide on a 1280-pixel target, a `v.x` of 0.5 lands at
    // 640 + 320 = 960.
    return {viewport.x * targetW + v.x * static_cast<float>(PixelWidth()),
            viewport.y * targetH + v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ViewPointFromScreen(Vector2 screen, float depthAlongView) const {
    const float targetW = static_cast<float>(targetTexture ? targetTexture->Width() : Screen::Width());
    const float targetH = static_cast<float>(targetTexture ? targetTexture->Height() : Screen::Height());
    const float nx = (screen.x - viewport.x * targetW) / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    const float ny = (screen.y - viewport.y * targetH) / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    if (orthographic) return {nx * orthographicSize * Aspect(), ny * orthographicSize, depthAlongView};
    // The view widens with depth: at 60 degrees and 10 metres, half the height is tan(30) times
    // 10, about 5.77 metres.
    const float halfHeight = std::tan(fieldOfView * Math::Deg2Rad * 0.5f) * depthAlongView;
    return {nx * halfHeight * Aspect(), ny * halfHeight, depthAlongView};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 view = ViewPointFromScreen({screen.x, screen.y}, screen.z);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Transform& transform = GetTransform();
    const Vector3 nearPoint = transform.Position() + transform.Rotation() * ViewPointFromScreen(screen, nearClip);
    if (orthographic) return {nearPoint, transform.Forward()};
    // Needs a near plane above 0, or the two points coincide and leave no direction to normalize.
    return {nearPoint, Math::Normalized(nearPoint - transform.Position())};
}

void Camera::Render() { Detail::Pipeline::RenderCamera(*this); }

}  // namespace Engine
