/*
 * A kick clears _isShootEnd and _isJumped, which opens FixedUpdate until the verdict. Each physics
 * step there works out the blend values, hands them to both animators and tests whether the save
 * must start; once it has, _isJumped blocks a second one. Update decides from the animation state
 * which values may still change, and the animator's IK pass pulls the hands to the target. Call
 * reset before the next shot, as a kick does not restore the touched flag.
 */
#include "swipe/keeper/GoalKeeper.hpp"

#include <cmath>

#include "engine/animation/Animator.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/shot/ShootEvents.hpp"

namespace Morwick::Oruno {

using Engine::Vector3;

void GoalKeeper::Awake() {
    share = this;
    if (!animator) animator = Owner().GetComponent<Engine::Animator>();
}

void GoalKeeper::Start() {
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { eventShootBegin(); });
    finish_ =
        GoalDetermine::EventFinishShoot.Connect(this, [this](bool goal, Area area) { eventShootFinish(goal, area); });
    _isShootEnd = true;
    if (animator) animator->onIKPass = [this](Engine::Animator& a, int layer) { UpdateIK(a, layer); };
}

void GoalKeeper::OnDestroy() {
    ShootEvents::EventShoot.Disconnect(shoot_);
    GoalDetermine::EventFinishShoot.Disconnect(finish_);
    // The callback holds a bare this, so it must not stay on an animator that outlives the keeper.
    if (animator) animator->onIKPass = nullptr;
}

void GoalKeeper::eventShootBegin() {
    hitAnnounced_ = false;
    _isJumped = false;
    _isShootEnd = false;
}

void GoalKeeper::reset() {
    _isTouchedTheBall = 1;
    // Counts as already jumped, so no dive can start until a kick clears the flag.
    _isJumped = true;
    if (animator) animator->Play("idle");
    placeGK();
}

void GoalKeeper::placeGK() {
    if (!ball || !poleLeft || !poleRight) return;
    const Vector3 at = PlaceKeeper(ball->Position(), poleLeft->Position(), poleRight->Position(), _goalKeeperZ);
    GetTransform().SetPosition(at);
    Engine::Log::Info("<color=#c3ff44>Place GK Pos = {0}</color>",
                      fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z));
}

void GoalKeeper::BallTouched(bool byKeeper) {
    // Multiplies the hand weight to 0 and stops height updates until reset sets it back to 1.
    _isTouchedTheBall = 0;
    // Each limb has its own collider: announce the first touch of a shot only, so its cue sounds once.
    if (byKeeper && !_isShootEnd && !hitAnnounced_) {
        hitAnnounced_ = true;
        EventBallHitGK();
    }
}

void GoalKeeper::FixedUpdate() {
    if (_isShootEnd || !ball || !ballTarget) return;
    updateFrame = true;
    // Done first, so that the animator values and the jump test below use this step's blend.
    if (isEvaluateTarget) evaluateTarget();
    if (updateParams && ball->Position().z < 0.0f) updateParamToAnimator();
    if (!_isJumped) checkJump();
}

void GoalKeeper::updateParamToAnimator() {
    if (!animator || !animator->Enabled()) return;
    // The clone gets the same values, so that its save is blended like the keeper's.
    for (Engine::Animator* a : {animator.Get(), _animatorSave.Get()}) {
        if (!a) continue;
        if (_updateDirection) a->SetFloat("direction", blend_._direction);
        a->SetFloat("distance", blend_._distance);
        if (_isTouchedTheBall == 1) a->SetFloat("height", blend_._height);
    }
}

void GoalKeeper::evaluateTarget() { blend_ = EvaluateBlend(ballTarget->Position(), GetTransform().Position(), ranges); }

void GoalKeeper::checkJump() {
    if (!animator) return;
    // Without a clone, the keeper's own current state supplies the length.
    const Engine::Animator& clone = _animatorSave ? *_animatorSave : *animator;
    const float saveLength = clone.GetCurrentStateInfo(0).length;
    _jumpDuration = saveLength * contactShare * _delayFactor;
    _speedBall = ball->Velocity().z;
    // A ball that is not heading for the goal has no arrival time, and the division below needs a
    // non-zero speed.
    if (_speedBall <= 0.0f) return;
    // A ball 10 m short of the target at 20 m/s gives 0.5 s.
    _timeLeftForBallToReachEndPoint = (ballTarget->Position().z - ball->Position().z) / _speedBall;
    const auto start = DiveStart(saveLength, contactShare, _delayFactor, _speedBall, ballTarget->Position().z,
                                 ball->Position().z, _predictFactor);
    // No start time yet: the next physics step tries again.
    if (!start) return;
    _isJumped = true;
    _startTime = *start;
    doJump(_startTime);
}

void GoalKeeper::doJump(float startTime) {
    animator->Play(blend_._distance < 0.1f ? "save center" : "save", 0, startTime);
    isShot = true;
}

void GoalKeeper::Update() {
    if (!animator) return;
    const auto state = animator->GetCurrentStateInfo(0);
    if (state.IsName("idle") || state.IsName("move left") || state.IsName("move right")) {
        updateParams = true;
        _updateDirection = true;
    } else if (state.IsName("save") || state.IsName("save center")) {
        if (isShot) {
            isShot = false;
            trueLength = state.length;
        }
        updateParams = true;
        _updateDirection = false;  // The side is frozen once he is in the air.
    } else {
        // In other states the animator keeps the values it was last given.
        updateParams = false;
        _updateDirection = false;
    }
}

void GoalKeeper::LateUpdate() {
    // FixedUpdate sets the flag, so frames without a physics step during a shot skip the refresh.
    if (!updateFrame) return;
    hitWeight = GetHitWeight(hitWeightCurve);
    updateFrame = false;
}

float GoalKeeper::GetHitWeight(const Engine::KeyframeCurve& curve) const {
    if (!animator || !ball || !ballTarget) return 0.0f;
    const auto state = animator->GetCurrentStateInfo(0);
    const Vector3 target = ballTarget->Position();
    if (!(state.IsName("save") || state.IsName("save center")) || target.y >= 2.5f) return 0.0f;
    const float byTime = curve.Empty() ? 1.0f : curve.Evaluate(state.normalizedTime);
    const float byDistance =
        distanceWeight.Empty() ? 1.0f : distanceWeight.Evaluate(std::abs(target.z - ball->Position().z));
    return byTime * static_cast<float>(_isTouchedTheBall) * byDistance;
}

void GoalKeeper::UpdateIK(Engine::Animator& a, int layer) {
    if (layer != 0 || !ballTarget) return;
    hitWeight = GetHitWeight(hitWeightCurve);
    const Vector3 target = ballTarget->Position();
    a.SetIKPosition(Engine::IKGoal::LeftHand, target);
    a.SetIKPosition(Engine::IKGoal::RightHand, target);
    // With the other weights at 1, direction 0.5 gives both hands 1, while 0.25 gives the left 0.5
    // and the right 1.5, clamped to 1.
    a.SetIKPositionWeight(Engine::IKGoal::LeftHand,
                          Engine::Math::Clamp01(blend_._direction * 2.0f * hitWeight * _weight));
    a.SetIKPositionWeight(Engine::IKGoal::RightHand,
                          Engine::Math::Clamp01((1.0f - blend_._direction) * 2.0f * hitWeight * _weight));
}

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

using Engine::Vector3;

void GoalKeeperClone::FixedUpdate() {
    const float x = GetTransform().Position().x;
    // An absent point leaves its distance as it was. With the clone at x 0.5 and a point at x -2.5
    // the distance is 3.
    if (_pointLeft) nearDistanceLeft = std::abs(_pointLeft->Position().x - x);
    if (_pointRight) nearDistanceRight = std::abs(_pointRight->Position().x - x);
}

}  // namespace Morwick::Swipe
