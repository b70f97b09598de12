#pragma once
// The shot controller on the mode's ball: reads the swipe, turns the first long-enough upward stroke into a
// kick, bends the flight while the finger keeps moving, holds the forward speed during the flight, ends the
// user's control when the ball meets a player, the wall, the net or an obstacle, and places the ball for
// each turn. Every other part of the mode learns of kicks, contacts and new turns from `ShootEvents`.
//
// World frame: y up, the goal line on z = 0 with the goal centred on x = 0, the spots at negative z. The
// ball's parent (the pivot, at the origin) is turned each turn so that its +z points from the spot at the
// goal centre; "forward speed" is the velocity along it.
#include <functional>

#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/Area.hpp"
#include "swipe/shot/ShootEvents.hpp"
#include "swipe/shot/SwipeKick.hpp"

namespace Engine {
class Camera;
class Rigidbody;
class Transform;
class TrailRenderer;
}  // namespace Engine

namespace Morwick::Oruno {

class Shoot : public Engine::Component, public ShootEvents {
public:
    static inline Engine::Ref<Shoot> share;
    /// True when a screen point lies on an interface control: such a touch never kicks. Set by the scene.
    static inline std::function<bool(Engine::Vector2)> pointerOverControl;

    float _ballControlLimit = 6.0f;  ///< m: after-touch is allowed while the ball's z is below minus this.
    Engine::Ref<Engine::Transform> _ballTarget;
    Engine::Ref<Engine::Rigidbody> _ball;
    Engine::Ref<Engine::Transform> _ballShadow;
    Engine::Ref<Engine::TrailRenderer> _effect;
    Engine::Ref<Engine::Camera> _mainCam;
    SwipeTuning tuning;
    float _speedMin = 18.0f, _speedMax = 30.0f;  ///< m/s at the nearest and farthest spot.
    float _distanceMinZ = 16.5f, _distanceMaxZ = 30.0f;
    float _distanceMinX = -15.0f, _distanceMaxX = 15.0f;
    bool _enableTouch = true;
    bool _isInTutorial = false;
    /// The mode's physics: a fine step for the fast ball. Both are put back when the mode is left.
    float physicsStep = 0.008f;
    float maximumDeltaTime = 0.2f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    virtual void goalEvent(bool isGoal, Area area);
    /// A new turn on a random spot.
    virtual void reset();
    /// A new turn on the spot (x, z).
    virtual void reset(float x, float z);

    void mouseBegin(Engine::Vector2 position);
    void mouseMove(Engine::Vector2 position);
    /// The trail shows again (it is cleared while the ball is placed).
    void enableEffect();
    void enableTouch() { _enableTouch = true; }
    void disableTouch();

    float BallPositionZ() const { return _ballPostitionZ; }
    float BallPositionX() const { return _ballPostitionX; }
    void SetBallPositionZ(float z) { _ballPostitionZ = z; }
    void SetBallPositionX(float x) { _ballPostitionX = x; }
    float ZVelocity() const { return _zVelocity; }
    void SetZVelocity(float v) { _zVelocity = v; }
    bool IsShoot() const { return _isShoot; }
    bool IsShooting() const { return _isShooting; }
    bool CanControlBall() const { return _canControlBall; }
    const SwipeFactors& Factors() const { return factors_; }
    Engine::Transform* BallParent() const { return _ballParent; }

protected:
    /// The user's part of a frame: the pointer, then the held forward speed.
    void ReadTouches();
    void calculateFactors();
    /// The ball's velocity in the pivot's frame, and back.
    Engine::Vector3 LocalVelocity() const;
    void SetLocalVelocity(Engine::Vector3 velocity);

    Engine::Transform* _ballParent = nullptr;
    float _zVelocity = 24.0f;
    bool _isShooting = true;
    bool _canControlBall = false;
    bool _isShoot = false;

private:
    std::optional<Engine::Vector3> SwipeHit(Engine::Vector2 screen) const;
    void Kick(Engine::Vector3 localVelocity);
    void AfterTouchStep();

    SwipeFactors factors_;
    Engine::Vector2 beginPos{0.0f}, _prePos{0.0f}, _curPos{0.0f};
    float screenHeight = 0.0f, screenWidth = 0.0f;  ///< Pixels, when the factors were last computed.
    float savedStep_ = 0.02f, savedMaxDelta_ = 1.0f / 3.0f;
    float _ballPostitionZ = -22.0f, _ballPostitionX = 0.0f;
    Engine::Connection finish_ = 0;
};

}  // namespace Morwick::Oruno
