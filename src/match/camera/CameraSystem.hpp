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
#include <cstdint>
#include <optional>
#include <string>

#include "core/collections/SerializableAssetCollection.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Camera.hpp"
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

/// The camera assets by name; each entry's value is the resource path of a camera file.
using MatchCameraTable = Morwick::Utilities::SerializableAssetCollection<std::string, MatchCamera>;

class CameraSystem : public Morwick::Utilities::SceneObjectSingleton<CameraSystem> {
public:
    /// Loads the named asset and cuts to it on the next frame; completes once loaded. Raises the
    /// active-camera notice. A name the table does not know, or a file that fails to load, keeps the
    /// current view (with a warning). When switches overlap, the one asked for last wins, whichever load
    /// finishes first. Safe to leave running when the system is destroyed.
    Engine::Task<> SwitchCamera(std::string cameraType);
    void SetTarget(Engine::Ref<Engine::Transform> target);
    /// Follows the ball and cuts to it on the next frame.
    void FocusToBall();
    /// Stops following anything (the final whistle).
    void ClearTarget();
    /// Frames `target` (a player's body) in one style until `StopCelebrationFollow`. `offset` is in the
    /// player's own axes (right, up, forward); `duration` is the dolly's length in seconds.
    void SetCelebrationCamStyle(Engine::Ref<Engine::Transform> target, CelebrationCamStyle style,
                                Engine::Vector3 offset, float duration);
    void StopCelebrationFollow();

    const std::string& CurrentCameraType() const { return currentCameraType; }
    /// The active camera asset, or null before the first switch has loaded.
    const MatchCamera* CurrentCamera() const { return currentCamera.get(); }
    /// The camera's yaw in degrees, by which the stick is turned so that up is up on the screen.
    float Yaw() const;

    std::optional<Engine::Vector3> TargetPosition;  ///< Followed instead of the target while set.
    float ZoomMultiplier = 0.0f;                    ///< The field of view is divided by (1 + this).
    bool CelebrationAnimStarted = false;            ///< Set by the goal celebration.

    Engine::Ref<Engine::Camera> camera;  ///< Its field of view is driven; the system moves its own object.
    MatchCameraTable matchCameras;
    /// Loads a camera file by resource path; null loads through `Engine::Assets`. Streaming stand-ins set it.
    using CameraLoader = Engine::Task<Engine::AssetPtr<MatchCamera>> (*)(std::string resourcePath);
    CameraLoader loader = nullptr;

    float positionDifferencePower = 0.25f;  ///< Higher closes the gap to the wanted position faster.
    float rotationDifferencePower = 0.25f;  ///< The same for the rotation.
    float transitionSpeed = 0.5f;           ///< Slow-in after a transition: share gained per second.
    float CameraPositionSpeed = 4.0f;
    float CameraRotationSpeed = 20.0f;
    float CameraZoomSpeed = 4.0f;  ///< Share of the field-of-view gap closed per second.

    /// Dolly paths that would pass closer than this to the head (metres) start in front of the player.
    static constexpr float HeadClearance = 0.6f;
    static constexpr float HeadHeight = 1.65f;  ///< Above the player's feet, metres.
    static constexpr float DollyFrontStart =
        2.2f;  ///< Metres ahead of his face where such a dolly starts: head to knees in view.

    void Start() override;
    void LateUpdate() override;

private:
    void FollowTarget();
    void FollowCelebration();
    void PlaceCamera(Engine::Vector3 position, Engine::Quaternion rotation, float fieldOfView);
    void RaiseActiveCameraNotice() const;

    std::string currentCameraType;
    Engine::AssetPtr<MatchCamera> currentCamera;
    Engine::Ref<Engine::Transform> target;
    uint64_t lastSwitch = 0;  ///< Counts switches asked for; a load that is no longer the last is dropped.
    bool isInTransition = false;
    float transitionValue = 1.0f;
    bool instantTransitionInNextFrame = false;

    bool isCelebrationFollow = false;
    Engine::Ref<Engine::Transform> celebrationTarget;
    Engine::Ref<Engine::Transform> celebrationLookAt;  ///< The target's "CameraLookAtTarget", when it has one.
    CelebrationCamStyle chosenCamStyle = CelebrationCamStyle::Orbit;
    Engine::Vector3 staticOffset{0.0f};
    Engine::Vector3 dollyStartOffset{0.0f};
    Engine::Vector3 dollyEndOffset{0.0f};
    float camMoveDuration = 2.0f;
    float camMoveTime = 0.0f;
};

}  // namespace Morwick::MatchEngine::Camera
