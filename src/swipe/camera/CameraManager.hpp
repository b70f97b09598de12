#pragma once
// The mode's views: the main camera behind the ball and a back camera behind the goal, placed at each
// turn; the field of view by orientation; the flight up toward the goal at the kick, eyes on the ball.
// `SwitchCamera` flips between the kicker's view and the keeper's, making keeper, net and wall
// see-through from behind; `SmoothLookAt` turns a camera toward a target.
#include <memory>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"

namespace Engine {
class Camera;
class Material;
class Tween;
}  // namespace Engine

namespace Morwick::Swipe {

class SmoothLookAt : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    float damping = 6.0f;  ///< 1/s: how fast it turns.
    bool smooth = true;
    void LateUpdate() override;
};

/// Where the cameras stand for a ball at `ball`: main position and yaw, back camera position.
struct CameraPlacement {
    Engine::Vector3 mainPosition;
    float yaw;  ///< Degrees, toward the goal centre.
    Engine::Vector3 backPosition;
};
CameraPlacement PlaceCameras(Engine::Vector3 ball, float distanceToBall, float mainY, float backY, float backDistance);

class CameraManager : public Engine::Component {
public:
    static inline Engine::Ref<CameraManager> share;
    static inline Engine::Signal<> EventReset;

    Engine::Ref<Engine::GameObject> _cameraMain;
    Engine::Ref<Engine::Camera> _cameraMainComponent;  ///< Taken at creation; the swipe's ray starts from it.
    Engine::Ref<Engine::GameObject> _cameraBack;
    Engine::Ref<Engine::Transform> ball;
    std::vector<Engine::Ref<Engine::Camera>> _camerasMain;
    float _FOVportrait = 40.0f, _FOVlandscape = 30.0f;
    float yBackCamera = 1.9f;
    float backCameraDistance = 4.4f;  ///< m behind the goal centre: inside the boards, so nothing hides the pitch.
    float cameraMainDistanceToBall = -5.0f;  ///< Negative: behind the ball.
    float cameraMainY = 1.7f;
    float cameraPitch = 6.0f;           ///< Degrees down.
    float testXZ = 0.8f, testY = 5.0f;  ///< Kick flight target: ball x, z scaled, and height.
    float flightSeconds = 3.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Camera* MainCamera() const;
    void updateCameraFOV();
    void reset();
    void MoveCameraWhenShoot();
    void turnOn();
    void turnOff();
    bool IsPortrait() const { return isPortrait; }

private:
    bool isPortrait = true;
    bool _isCameraMoving = false;
    Engine::Ref<Engine::Tween> _tweenCamera;
    Engine::Connection shoot_ = 0;
};

class SwitchCamera : public Engine::Component {
public:
    static inline Engine::Ref<SwitchCamera> share;
    Engine::Ref<Engine::GameObject> _cameraFront, _cameraBack;
    /// The keeper's body, far body and hair, and the net: see-through from behind the goal.
    std::shared_ptr<Engine::Material> _matGK1, _matGK2, _matGK3, _matNetGoal;

    void Awake() override { share = this; }
    /// The materials are shared with other scenes (the stadium's net, the figures' hair): they leave with
    /// their own look, whatever the view.
    void OnDestroy() override;
    bool IsFront() const { return _isFront; }
    void SetIsFront(bool front);
    void OnToggle_BeGoalKeeper(bool val) { SetIsFront(!val); }
    void onValueChange_FrontCamera(bool val) { SetIsFront(val); }

private:
    /// The keeper's and the net's materials for the view: their own look in front, 40 % opaque behind.
    void SetLook(bool front);

    bool _isFront = true;
    struct FrontLook {
        uint8_t blend;  ///< An `Engine::Material::Blend`.
        float alpha;
    };
    std::vector<FrontLook> front_;  ///< Each material's own blend and alpha, kept for the front view.
};

}  // namespace Morwick::Swipe
