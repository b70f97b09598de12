/*
 * Drives the main camera each frame from whichever camera asset is active. `SwitchCamera` loads an
 * asset asynchronously and, once it is accepted, marks the next placement as a cut; `SetTarget`
 * and `FocusToBall` choose what is followed. `LateUpdate` then hands the frame either to the
 * celebration mode or to `FollowTarget`, which asks the asset for a shot and eases toward it. Both
 * modes end in `PlaceCamera`. Nothing moves in the normal mode until both a target and a loaded
 * asset exist.
 */
#include "match/camera/CameraSystem.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/events/EventManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "match/ball/Ball.hpp"
#include "match/camera/MatchCameraAsset.hpp"
#include "match/events/MatchEvents.hpp"

namespace Morwick::MatchEngine::Camera {

namespace Math = Engine::Math;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

/// A linear blend of two rotations along the shorter way, renormalised.
Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    // q and -q are the same rotation; flipping the sign when the dot product is negative keeps the
    // blend from going the long way round.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(glm::lerp(from, to, Math::Clamp01(t)));
}

// The pointer leads into the table's own entry, so it is good only while the table is unchanged.
// An unknown name gives null.
const std::string* PathOf(const MatchCameraTable& table, const std::string& name) {
    for (const auto& entry : table.Entries) {
        if (entry.Id == name) return &entry.Val;
    }
    return nullptr;
}

}  // namespace

void CameraSystem::Start() {
    // A view asked for before this start (the stored choice of the pause panel) outranks the opening shot.
    if (lastSwitch == 0) StartRoutine(SwitchCamera("Stadium"));
}

// The name is taken by value because the coroutine still needs it after the load, when the
// caller's string may be gone.
Engine::Task<> CameraSystem::SwitchCamera(std::string cameraType) {
    Engine::Log::Info("[CameraSystem] Switch Camera: {}", cameraType);
    const std::string* path = PathOf(matchCameras, cameraType);
    if (!path) {
        Engine::Log::Warning("[CameraSystem] No camera named \"{}\"; the view stays \"{}\".", cameraType,
                             currentCameraType);
        co_return;
    }
    // Taken only after the name is found, so an unknown name does not cancel a load already under
    // way. If switches 1 and 2 overlap, `lastSwitch` is 2 and load 1 is dropped even when it
    // finishes last.
    const uint64_t ticket = ++lastSwitch;
    const Engine::Ref<CameraSystem> self(this);
    // Loaded straight from the path, not through the table: this frame may outlive the system.
    Engine::AssetPtr<MatchCamera> asset;
    if (loader) {
        asset = co_await loader(*path);
    } else {
        asset = co_await Engine::Assets::LoadAsync<MatchCamera>(*path);
    }
    // `self` must be tested first: `lastSwitch` is a member and cannot be read once the system is
    // destroyed.
    if (!self || ticket != lastSwitch) co_return;  // Gone, or a newer switch was asked for meanwhile.
    if (!asset) {
        Engine::Log::Warning("[CameraSystem] Camera \"{}\" did not load; the view stays \"{}\".", cameraType,
                             currentCameraType);
        co_return;
    }
    // State changes only from here on, after all the checks, so a failed or outdated load leaves
    // the old view whole.
    currentCamera = std::move(asset);
    currentCameraType = std::move(cameraType);
    isInTransition = false;
    instantTransitionInNextFrame = true;
    RaiseActiveCameraNotice();
}

void CameraSystem::SetTarget(Engine::Ref<Engine::Transform> newTarget) {
    Engine::Log::Info("[SetTarget] {}", newTarget ? newTarget->Owner().Name() : std::string());
    target = newTarget;
    RaiseActiveCameraNotice();
}

void CameraSystem::FocusToBall() {
    Ball* ball = Ball::Current();
    SetTarget(ball ? &ball->GetTransform() : nullptr);
    // A leftover `TargetPosition` would outrank the ball in `FollowTarget`.
    TargetPosition.reset();
    instantTransitionInNextFrame = true;
    isInTransition = false;
}

void CameraSystem::ClearTarget() { SetTarget(nullptr); }

// The event is an object while there is a target and null when there is none.
void CameraSystem::RaiseActiveCameraNotice() const {
    using Morwick::Events::EventManager;
    EventManager::Trigger<Events::MatchCameraActiveEvent>(target ? std::make_shared<Events::MatchCameraActiveEvent>()
                                                                 : nullptr);
}

// Yaw is 0 along +z and grows toward +x: a forward of (1, 0, 0) gives 90.
float CameraSystem::Yaw() const {
    const Engine::Transform& self = GetTransform();
    Vector3 flat = Math::ProjectOnPlane(self.Forward(), Math::Up);
    // Looking straight down, the picture's up is the camera's own up.
    if (Math::Magnitude(flat) < 1e-3f) flat = Math::ProjectOnPlane(self.Up(), Math::Up);
    return std::atan2(flat.x, flat.z) * Math::Rad2Deg;
}

void CameraSystem::LateUpdate() {
    // If the celebrating body disappears, the normal follow takes over even though the flag is
    // still set.
    if (isCelebrationFollow && celebrationTarget) {
        FollowCelebration();
    } else {
        FollowTarget();
    }
}

void CameraSystem::FollowTarget() {
    const Engine::Transform* followed = target.Get();
    if (!followed) return;
    const float step = Engine::Time::FixedDeltaTime();
    if (isInTransition) {
        transitionValue += step * transitionSpeed;
        if (transitionValue >= 1.0f) {
            transitionValue = 1.0f;
            isInTransition = false;
        }
    } else {
        transitionValue = 1.0f;
    }
    if (!currentCamera) return;

    // `TargetPosition` replaces only the point looked at; a live target is still required to get
    // this far.
    const Vector3 focus = TargetPosition.value_or(followed->Position());
    const CameraShot shot = currentCamera->Behave(step, focus);
    // A zoom of -1 or less would turn the view inside out.
    const float fieldOfView = shot.fieldOfView / std::max(1.0f + ZoomMultiplier, 0.05f);
    // The flag is cleared only here, so a cut asked for before a target or an asset exists waits
    // until both do.
    if (instantTransitionInNextFrame) {
        instantTransitionInNextFrame = false;
        PlaceCamera(shot.position, shot.rotation, fieldOfView);
        return;
    }
    Engine::Transform& self = GetTransform();
    const Vector3 position = self.Position();
    const Quaternion rotation = self.Rotation();
    // The share grows with the gap, and the added 1 keeps it from fading to nothing close to the
    // goal. With the default settings, a full transition value, a 3 m gap and a step of 0.02 s it
    // is 0.25 * 4 * 0.02 * 4 = 0.08 of the gap.
    const float moveShare = positionDifferencePower * (Math::Distance(position, shot.position) + 1.0f) *
                            transitionValue * step * CameraPositionSpeed;
    const float turnShare = rotationDifferencePower * (Math::Angle(rotation, shot.rotation) + 1.0f) * transitionValue *
                            step * CameraRotationSpeed;
    // Without a camera component the blend starts at the wanted value and so changes nothing.
    const float currentFieldOfView = camera ? camera->fieldOfView : fieldOfView;
    PlaceCamera(Math::Lerp(position, shot.position, Math::Clamp01(moveShare)),
                Nlerp(rotation, shot.rotation, turnShare),
                Math::Lerp(currentFieldOfView, fieldOfView, Math::Clamp01(step * CameraZoomSpeed)));
}

void CameraSystem::PlaceCamera(Vector3 position, Quaternion rotation, float fieldOfView) {
    GetTransform().SetPositionAndRotation(position, rotation);
    if (camera) camera->fieldOfView = fieldOfView;
}

}  // namespace Morwick::MatchEngine::Camera
