/*
 * Keeps this camera trained on the two walk-out lines. Enabling it rests the match camera and
 * frames the shot at once; each late update then frames it again through Follow, and disabling
 * wakes the camera it put to rest.
 */
#include "shell/scenes/WalkOutCamera.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Shell {

using Engine::Vector3;

Vector3 WalkOutCamera::Focus() const {
    Vector3 middle{0.0f, 0.0f, 0.0f};
    int count = 0;
    // A missing line is left out of the average, so one line alone is framed on its own middle.
    for (const auto* line : {home.Get(), away.Get()}) {
        if (!line) continue;
        middle += line->Position() - line->Forward() * lineHalfLength;
        ++count;
    }
    if (count > 0) middle /= static_cast<float>(count);
    return middle + Vector3(0.0f, framing.lookHeight, 0.0f);
}

void WalkOutCamera::OnEnable() {
    if (auto* camera = Owner().GetComponent<Engine::Camera>()) camera->fieldOfView = framing.fieldOfView;
    // Two full views a frame would halve the frame rate for nothing: the match camera sits this out.
    Engine::Camera* main = Engine::Camera::Main();
    if (main && main != Owner().GetComponent<Engine::Camera>()) {
        resting_ = Engine::Ref<Engine::Camera>(main);
        main->SetEnabled(false);
    }
    Follow();
}

void WalkOutCamera::LateUpdate() { Follow(); }

void WalkOutCamera::OnDisable() {
    if (resting_) resting_->SetEnabled(true);
    resting_ = {};
}

void WalkOutCamera::Follow() {
    if (!home && !away) return;
    const Vector3 focus = Focus();
    Engine::Transform& at = Owner().GetTransform();
    // Focus already holds lookHeight; taking it off measures the offset from the lines' own
    // height.
    at.SetPosition(focus + framing.offset - Vector3(0.0f, framing.lookHeight, 0.0f));
    at.LookAt(focus);
}

}  // namespace Morwick::Shell
