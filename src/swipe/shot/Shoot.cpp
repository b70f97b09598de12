/*
 * Carries a turn from the pointer to the flying ball. Update() feeds the pointer to mouseBegin()
 * and mouseMove(); a good stroke goes through SwipeHit() and KickVelocity() to Kick(), and later
 * moves bend the flight in AfterTouchStep(). Three flags steer this: _isShooting lets the turn
 * read input and hold the speed, _isShoot marks the ball as kicked, and _canControlBall allows
 * bending. reset() sets them for a new turn; a stopping contact or the goal event clears
 * _isShooting, after which strokes are ignored until the next reset().
 */
#include "swipe/shot/Shoot.hpp"

#include <cmath>

#include "core/joystick/InputMobile.hpp"
#include "engine/input/PrimaryPointer.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "swipe/camera/CameraManager.hpp"
#include "swipe/flow/RunAfter.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/goal/Pole.hpp"
#include "swipe/keeper/GoalKeeper.hpp"

namespace Morwick::Oruno {

using Engine::Vector2;
using Engine::Vector3;
namespace Math = Engine::Math;

void Shoot::Awake() {
    share = this;
    _isShooting = true;
    _ballParent = _ball ? _ball->GetTransform().Parent() : nullptr;
}

void Shoot::Start() {
    if (CameraManager::share) _mainCam = CameraManager::share->MainCamera();
    // Read before the setters below replace them; OnDestroy() has no other source for the old
    // values.
    savedStep_ = Engine::Time::FixedDeltaTime();
    savedMaxDelta_ = Engine::Time::MaximumDeltaTime();
    Engine::Time::SetMaximumDeltaTime(maximumDeltaTime);
    Engine::Time::SetFixedDeltaTime(physicsStep);
    calculateFactors();
    EventChangeBallLimit(_ballControlLimit);
    reset();
    if (CameraManager::share) CameraManager::share->reset();
    if (GoalKeeper::share) GoalKeeper::share->reset();
    finish_ =
        GoalDetermine::EventFinishShoot.Connect(this, [this](bool isGoal, Area area) { goalEvent(isGoal, area); });
}

void Shoot::OnDestroy() {
    GoalDetermine::EventFinishShoot.Disconnect(finish_);
    // A later match and its cameras must not depend on what was played here.
    Engine::Time::SetFixedDeltaTime(savedStep_);
    Engine::Time::SetMaximumDeltaTime(savedMaxDelta_);
}

void Shoot::calculateFactors() {
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    screenHeight = h;
    screenWidth = w;
    factors_ = SwipeFactors::ForScreen(w, h, tuning);
    Engine::Log::Info(
        "Orientation : {}\t Screen height = {}\t Screen width = {}\t factorUp = {}\t factorDown = {}"
        "\t factorLeftRight = {}\t minDistance = {}",
        h > w ? "Portrait" : "Landscape", h, w, factors_.factorUp, factors_.factorDown, factors_.factorLeftRight,
        factors_.minDistance);
}

void Shoot::LateUpdate() {
    if (static_cast<float>(Engine::Screen::Height()) == screenHeight) return;
    // With the default tuning, turning a 1080 by 1920 screen on its side cuts the shortest kicking
    // stroke from 200 to 112.5 pixels.
    calculateFactors();  // The screen has turned.
    if (CameraManager::share) CameraManager::share->reset();
}

// A goal and a miss end the turn alike. _isShoot stays set until reset().
void Shoot::goalEvent(bool, Area) {
    _isShooting = false;
    _canControlBall = false;
}

void Shoot::Update() {
    if (_isShooting) ReadTouches();
}

void Shoot::ReadTouches() {
    if (_enableTouch && !_isInTutorial) {
        const Vector2 position = Engine::PrimaryPointer::Position();
        if (Engine::PrimaryPointer::Down()) {
            mouseBegin(position);
        } else if (Engine::PrimaryPointer::Held()) {
            mouseMove(position);
        }
    }
    // Stands outside the touch check, so the speed is held with touch disabled too. Only z is
    // replaced, which leaves gravity and after-touch their effect on the other axes.
    if (_isShoot && _ball) {
        Vector3 local = LocalVelocity();
        local.z = _zVelocity;
        SetLocalVelocity(local);
    }
}

Vector3 Shoot::LocalVelocity() const {
    const Vector3 v = _ball->Velocity();
    return _ballParent ? _ballParent->InverseTransformDirection(v) : v;
}

void Shoot::SetLocalVelocity(Vector3 velocity) {
    _ball->SetVelocity(_ballParent ? _ballParent->TransformDirection(velocity) : velocity);
}

void Shoot::mouseBegin(Vector2 position) {
    // A stroke that starts on a control belongs to the control.
    if (pointerOverControl && pointerOverControl(position)) {
        // A mark far below real pixel positions. mouseMove() tests for it and ignores the stroke
        // until the next press.
        beginPos = Vector2(-1e6f);
        _curPos = _prePos = position;
        return;
    }
    _curPos = _prePos = beginPos = position;
}

void Shoot::mouseMove(Vector2 position) {
    // A resting finger stops here, so its last step is not applied a second time.
    if (glm::dot(position - _curPos, position - _curPos) < 1e-10f) return;
    if (beginPos.x < -1e5f) return;  // Began on a control.
    _prePos = _curPos;
    _curPos = position;
    if (!_isShoot) {
        const Vector2 stroke = position - beginPos;
        // A stroke that is still too short keeps its start and can kick on a later move.
        // KickVelocity() repeats these tests; here they spare the raycast.
        if (stroke.y <= 0.0f || glm::length(stroke) < factors_.minDistance) return;
        if (auto velocity = KickVelocity(beginPos, position, factors_, SwipeHit(position), _zVelocity)) Kick(*velocity);
        return;
    }
    AfterTouchStep();
}

std::optional<Vector3> Shoot::SwipeHit(Vector2 screen) const {
    if (!_mainCam || !_ball) return std::nullopt;
    const Engine::Ray ray = _mainCam->ScreenPointToRay(screen);
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.0f)) return std::nullopt;
    if (hit.Object().CompareTag("Ball")) return std::nullopt;
    // The height of the hit is dropped: a ray that meets something 2 m up counts as the ground
    // point below it.
    const Vector3 ground(hit.point.x, 0.0f, hit.point.z);
    const Vector3 ballAt = _ball->Position();
    const Vector3 offset = ground - Vector3(ballAt.x, 0.0f, ballAt.z);
    return _ballParent ? _ballParent->InverseTransformDirection(offset) : offset;
}

void Shoot::Kick(Vector3 localVelocity) {
    // Flag and velocity are set before EventShoot, so listeners already find the ball in flight.
    // _ball needs no check: without one SwipeHit() returns none, and KickVelocity() then gives no
    // kick.
    _isShoot = true;
    SetLocalVelocity(localVelocity);
    // The starting spin copies the sideways speed: 3 m/s to the side gives 3 rad/s about y.
    _ball->SetAngularVelocity({0.0f, localVelocity.x, 0.0f});
    EventShoot();
    Input::InputMobile::ResetJoystickPosition();  // The stick reads "stop" at rest.
}

void Shoot::AfterTouchStep() {
    if (!_canControlBall) return;
    // With the default limit of 6, control ends at z = -6 and stays off for the turn, even if the
    // ball bounces back past that line.
    if (_ball->Position().z >= -_ballControlLimit) {
        _canControlBall = false;
        return;
    }
    const AfterTouch touch = ApplyAfterTouch(LocalVelocity(), _curPos - _prePos, factors_);
    SetLocalVelocity(touch.velocity);
    Vector3 spin = _ball->AngularVelocity();
    spin.y += touch.spin;
    _ball->SetAngularVelocity(spin);
}

void Shoot::enableEffect() {
    if (_effect) _effect->time = 1.0f;
}

void Shoot::disableTouch() {
    Engine::Ref<Shoot> self = this;
    // The reference is passed as a parameter, not captured: the lambda object is gone when the
    // coroutine resumes, while parameters live in its frame.
    StartRoutine([](Engine::Ref<Shoot> shoot) -> Engine::Task<> {
        co_await Engine::EndOfFrame();
        if (shoot) shoot->_enableTouch = false;
    }(self));
}

void Shoot::reset() {
    Engine::Random& random = Engine::Random::Gameplay();
    const float x = random.Range(_distanceMinX, _distanceMaxX);
    const float z = random.Range(_distanceMinZ, _distanceMaxZ);
    // The z range holds distances in front of the goal, so 16.5 to 30 becomes -16.5 to -30.
    reset(-x, -z);
}

void Shoot::reset(float x, float z) {
    Engine::Log::Info("<color=#c3ff55>Reset Ball Pos, x = {0}, z = {1}</color>", x, z);
    if (_effect) {
        // Emptied and given no duration, so that the jump to the new spot draws no streak.
        _effect->Clear();
        _effect->time = 0.0f;
        Engine::Ref<Shoot> self = this;
        RunAfter::runAfter(
            this,
            [self] {
                if (self) self->enableEffect();
            },
            0.1f);
    }
    _ballPostitionX = x;
    // The spot events go out before the ball has moved; a listener that needs it in place must
    // wait for EventDidPrepareNewTurn.
    EventChangeBallX(x);
    _ballPostitionZ = z;
    EventChangeBallZ(z);
    _isShoot = false;
    _isShooting = true;
    _canControlBall = true;
    if (_ball) {
        _ball->SetVelocity(Vector3(0.0f));
        _ball->SetAngularVelocity(Vector3(0.0f));
        _ball->GetTransform().SetLocalRotation(Math::Identity);
        // The pivot turns before the ball is placed: the ball is its child, and turning it
        // afterwards would swing the ball off the spot.
        if (_ballParent) _ballParent->SetLocalEulerAngles({0.0f, PivotYaw(x, z), 0.0f});
        _ball->SetPosition({x, 0.16f, z});
        _ball->SetRotation(_ballParent ? _ballParent->Rotation() : Math::Identity);
    }
    if (_ballTarget) {
        Vector3 target = _ballTarget->Position();
        target.x = 0.0f;
        _ballTarget->SetPosition(target);
    }
    // Along the turned pivot's z this is the straight distance to the goal centre: the spot (-15,
    // -20) gives 25 m.
    const float distance =
        _ballParent ? std::abs(_ballParent->InverseTransformPoint({x, 0.16f, z}).z) : std::sqrt(x * x + z * z);
    _zVelocity = SpotSpeed(distance, _distanceMinZ, _distanceMaxZ, _speedMin, _speedMax);
    EventChangeSpeedZ(_zVelocity);
    // Raised after the flags, the ball and the speed are set, so listeners can read the whole new
    // turn.
    EventDidPrepareNewTurn();
    if (GoalDetermine::share) GoalDetermine::share->HideGoalVfx();
}

void Shoot::FixedUpdate() {
    if (!_ballShadow || !_ball) return;
    const Vector3 at = _ball->Position();
    _ballShadow->SetPosition({at.x, 0.015f, at.z});
}

void Shoot::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::GameObject& other = collision.Other();
    const bool stops = other.CompareTag("Player") || other.CompareTag("Obstacle") || other.CompareTag("Net") ||
                       other.CompareTag("Wall");
    // This also ends the hold on the forward speed; otherwise the next Update() would push the
    // ball on at full speed after the contact.
    if (stops) _isShooting = false;
    // Leaves a third of the speed, so 24 m/s becomes 8.
    if (other.CompareTag("Net") && _ball) _ball->SetVelocity(_ball->Velocity() / 3.0f);
    // Searched up through the parents, so a hit on a child object of the keeper still counts.
    if (auto* keeper = other.GetComponentInParent<GoalKeeper>()) keeper->BallTouched(true);
    if (auto* pole = other.GetComponent<Pole>()) {
        pole->BallTouched(collision.ContactCount() > 0 ? collision.GetContact(0).point : _ball->Position());
    }
    EventBallContact(collision);
}

}  // namespace Morwick::Oruno
