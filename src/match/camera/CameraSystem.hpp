#pragma once
// The match camera: a scene-wide component on the main camera that moves it every frame. Normally it asks
// the active camera asset (`MatchCamera`) where to stand, how to turn and how wide to look for the
// followed point, and eases toward that; during a goal celebration it frames the scorer itself.
//
// It receives no events. The match manager, the corner routine, the goal celebration, the human input (for
// the camera's yaw) and the pause panel call it directly. Camera assets are found by name:
// "Stadium" (on start), "Corner", and the views the user picks ("Broadcast View", "Classic View",
// "Telephoto View", "Panoramic View"). Angles are degrees, fields of view vertical degrees, times game
// seconds.
#include <optional>
#include <string>

#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Task.hpp"

namespace Morwick::MatchEngine::Camera {

/// Where a camera stands and looks for one followed point.
struct CameraShot {
    Engine::Vector3 position{0.0f};
    Engine::Quaternion rotation = Engine::Math::Identity;
    float fieldOfView = 60.0f;
};

/// A camera asset. One `Behave` per frame with the physics step as the step length.
class MatchCamera {
public:
    virtual ~MatchCamera() = default;
    const std::string& CameraName() const { return cameraName; }
    virtual CameraShot Behave(float deltaTime, Engine::Vector3 targetPosition) const = 0;

    std::string cameraName;
};

enum class CelebrationCamStyle : int32_t { Orbit = 0, Dolly = 1, Static = 2 };

class CameraSystem : public Morwick::Utilities::SceneObjectSingleton<CameraSystem> {
public:
    /// Loads the named asset and cuts to it on the next frame; completes once loaded. Raises the
    /// active-camera notice.
    Engine::Task<> SwitchCamera(std::string cameraType);
    void SetTarget(Engine::Ref<Engine::Transform> target);
    /// Follows the ball and cuts to it on the next frame.
    void FocusToBall();
    /// Stops following anything (the final whistle).
    void ClearTarget();
    void SetCelebrationCamStyle(Engine::Ref<Engine::Transform> target, CelebrationCamStyle style,
                                Engine::Vector3 offset, float duration);
    void StopCelebrationFollow();

    const std::string& CurrentCameraType() const { return currentCameraType; }
    /// The camera's yaw in degrees, by which the stick is turned so that up is up on the screen.
    float Yaw() const;

    std::optional<Engine::Vector3> TargetPosition;  ///< Followed instead of the target while set.
    float ZoomMultiplier = 0.0f;                    ///< The field of view is divided by (1 + this).
    bool CelebrationAnimStarted = false;            ///< Set by the goal celebration.

    void Start() override;
    void LateUpdate() override;

private:
    std::string currentCameraType;
};

}  // namespace Morwick::MatchEngine::Camera
