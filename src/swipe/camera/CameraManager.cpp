/*
 * Places and moves the swipe mode's cameras. CameraManager's reset sets the main camera by the
 * ball and the back camera by the goal, both on the line between ball and goal centre; a shot
 * event then starts a tween and hands the aim to SmoothLookAt until the next reset. SwitchCamera
 * swaps front and back views and fades the keeper and net materials to suit.
 */
#include "swipe/camera/CameraManager.hpp"

#include <cmath>

#include "engine/animation/tween/Tweens.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/Time.hpp"
#include "swipe/shot/ShootEvents.hpp"
#include "swipe/wall/Wall.hpp"

namespace Morwick::Swipe {

using Engine::Vector3;
namespace Math = Engine::Math;

void SmoothLookAt::LateUpdate() {
    if (!target) return;
    Engine::Transform& self = GetTransform();
    const Vector3 toward = target->Position() - self.Position();
    // Too short a vector gives no direction to look along, so the rotation is left as it was.
    if (Math::Magnitude(toward) < Math::NormalizeEpsilon) return;
    const Engine::Quaternion look = Math::LookRotation(toward);
    self.SetRotation(smooth ? Math::Slerp(self.Rotation(), look, Engine::Time::DeltaTime() * damping) : look);
}

CameraPlacement PlaceCameras(Vector3 ball, float distanceToBall, float mainY, float backY, float backDistance) {
    const Vector3 toGoal = Math::Normalized(-ball);
    // A ball at the goal centre has no direction to the goal; yaw 0 stands in. The goal centre is
    // the world origin, which is why -ball points at it.
    const float yaw = Math::Magnitude(toGoal) > 0.0f ? std::atan2(toGoal.x, toGoal.z) * Math::Rad2Deg : 0.0f;
    const float s = std::sin(yaw * Math::Deg2Rad), c = std::cos(yaw * Math::Deg2Rad);
    // The sign of distanceToBall picks the side: with the ball at z = -20 and x = 0, -5 puts the
    // camera at z = -25, behind the ball, and 5 at z = -15. The back camera is measured from the
    // goal centre instead.
    return {{ball.x + s * distanceToBall, mainY, ball.z + c * distanceToBall},
            yaw,
            {s * backDistance, backY, c * backDistance}};
}

void CameraManager::Awake() {
    share = this;
    if (_cameraMain) _cameraMainComponent = _cameraMain->GetComponent<Engine::Camera>();
}

void CameraManager::Start() {
    updateCameraFOV();
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { MoveCameraWhenShoot(); });
}

// The connected handler captures `this`, so it must be gone before the manager is.
void CameraManager::OnDestroy() { ShootEvents::EventShoot.Disconnect(shoot_); }

Engine::Camera* CameraManager::MainCamera() const { return _cameraMainComponent.Get(); }

void CameraManager::updateCameraFOV() {
    // A square screen counts as landscape.
    isPortrait = Engine::Screen::Height() > Engine::Screen::Width();
    for (auto& camera : _camerasMain) {
        if (camera && !camera->orthographic) camera->fieldOfView = isPortrait ? _FOVportrait : _FOVlandscape;
    }
}

void CameraManager::reset() {
    // The tween and the look target go first, or they would pull the camera off the pose set
    // below.
    if (_tweenCamera) _tweenCamera->Kill();
    if (_cameraMain) {
        if (auto* look = _cameraMain->GetComponent<SmoothLookAt>()) look->target = nullptr;
    }
    _isCameraMoving = false;
    updateCameraFOV();
    if (ball && _cameraMain) {
        const CameraPlacement at =
            PlaceCameras(ball->Position(), cameraMainDistanceToBall, cameraMainY, yBackCamera, backCameraDistance);
        _cameraMain->GetTransform().SetPosition(at.mainPosition);
        _cameraMain->GetTransform().SetEulerAngles({cameraPitch, at.yaw, 0.0f});
        if (_cameraBack) {
            _cameraBack->GetTransform().SetPosition(at.backPosition);
            _cameraBack->GetTransform().LookAt(ball->Position());
        }
    }
    EventReset();
}

void CameraManager::MoveCameraWhenShoot() {
    // The flag stays set until reset, so further shot events during the same turn do not restart
    // the move.
    if (_isCameraMoving || !_cameraMain || !ball) return;
    _isCameraMoving = true;
    if (auto* look = _cameraMain->GetComponent<SmoothLookAt>()) look->target = ball;
    const Vector3 at = ball->Position();
    // The camera goes to the ball's spot scaled toward the goal centre: with testXZ at 0.5, a ball
    // at (4, -20) in x and z sends it to (2, -10).
    _tweenCamera =
        &Engine::Tweens::Move(_cameraMain->GetTransform(), {at.x * testXZ, testY, at.z * testXZ}, flightSeconds);
}

void CameraManager::turnOn() {
    if (_cameraMain) _cameraMain->SetActive(true);
    if (_cameraBack) _cameraBack->SetActive(false);
}

void CameraManager::turnOff() {
    if (_cameraMain) _cameraMain->SetActive(false);
    if (_cameraBack) _cameraBack->SetActive(false);
}

void SwitchCamera::OnDestroy() {
    // The faded materials are shared objects that can outlive this component, so the front look is
    // put back before it goes.
    if (!_isFront) SetLook(true);
}

void SwitchCamera::SetIsFront(bool front) {
    _isFront = front;
    if (_cameraFront) _cameraFront->SetActive(front);
    if (_cameraBack) _cameraBack->SetActive(!front);
    SetLook(front);
    if (Wall::share) Wall::share->setWallAlpha(front);
}

void SwitchCamera::SetLook(bool front) {
    const std::shared_ptr<Engine::Material> materials[] = {_matGK1, _matGK2, _matGK3, _matNetGoal};
    // The front look is recorded once, before the first change. Recording it again from behind
    // would store the faded values as the original ones.
    if (front_.empty()) {
        for (const auto& material : materials) {
            // A missing material still takes a slot, because the loop below matches materials and
            // looks by index.
            front_.push_back(material ? FrontLook{static_cast<uint8_t>(material->blend), material->GetColor().a}
                                      : FrontLook{0, 1.0f});
        }
    }
    // From behind the goal the keeper and the net are 40 % opaque, so the shot stays in sight.
    for (size_t i = 0; i < std::size(materials); ++i) {
        const auto& material = materials[i];
        if (!material) continue;
        Engine::Color color = material->GetColor();
        // Scaling the recorded alpha, not the current one, keeps repeated calls from adding up:
        // 0.8 gives 0.32 each time.
        color.a = front ? front_[i].alpha : 0.4f * front_[i].alpha;
        material->SetColor(color);
        material->blend =
            front ? static_cast<Engine::Material::Blend>(front_[i].blend) : Engine::Material::Blend::Transparent;
    }
}

}  // namespace Morwick::Swipe
