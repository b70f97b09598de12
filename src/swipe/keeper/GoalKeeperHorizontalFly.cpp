/*
 * Shifts the keeper along x during a shot. While he stands, each frame draws up a fresh flight
 * plan; in the "save" state his x runs between the plan's two ends, and on leaving it he drifts on
 * for a set time. The shoot event opens this cycle; the finish event, reset() or the end of the
 * drift closes it. The animator's integer "move" is the shared channel: the buttons and the plan
 * write it, and GoalKeeperRootMotion turns it into walking. A move of -1 goes toward +x, and +1
 * toward -x.
 */
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/input/PrimaryPointer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"
#include "swipe/shot/ShootEvents.hpp"

namespace Morwick::Swipe {

namespace {

bool IsStanding(const Engine::AnimatorStateInfo& state) {
    return state.IsName("idle") || state.IsName("move left") || state.IsName("move right");
}

// The component may be destroyed during the wait, so the reference is tested afterwards. The value
// passed has no effect, since SetIsAIControl goes by the scene.
Engine::Task<> ApplyControlAfterFirstFrame(Engine::Ref<GoalKeeperHorizontalFly> fly) {
    co_await Engine::EndOfFrame();
    if (fly) fly->SetIsAIControl(true);
}

}  // namespace

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

void GoalKeeperHorizontalFly::Awake() {
    share = this;
    _isShoot = false;
    if (!_animator) _animator = Owner().GetComponent<Engine::Animator>();
}

void GoalKeeperHorizontalFly::Start() {
    // A starting value: a level applied later overwrites it through setLevel.
    setFlyDistance(0.5f);
    _goalKeeper = Owner().GetComponent<GoalKeeper>();
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { eventShoot(); });
    finish_ =
        GoalDetermine::EventFinishShoot.Connect(this, [this](bool isGoal, Area area) { finishShoot(isGoal, area); });
    StartRoutine(ApplyControlAfterFirstFrame(this));
}

void GoalKeeperHorizontalFly::OnDestroy() {
    // The connected lambdas hold a bare this, so they must be gone before the component is.
    ShootEvents::EventShoot.Disconnect(shoot_);
    GoalDetermine::EventFinishShoot.Disconnect(finish_);
}

// The flag is stored before the level is applied, and the control event goes out last, after the
// events setLevel raises.
void GoalKeeperHorizontalFly::SetIsAIControl(bool) {
    _isAIControl = Engine::World::ActiveScene() != GoalKeeperSceneName;
    if (GoalKeeperLevel::share) {
        if (_isAIControl) {
            GoalKeeperLevel::share->setGKPreviousLevel();
        } else {
            GoalKeeperLevel::share->setGKControlByHuman();
        }
    }
    KeeperEvents::EventChangeIsAIControl(_isAIControl);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
    _deltaDistance = distance;
    // Listeners get a share of 4 m: a distance of 2.1 goes out as 0.525.
    KeeperEvents::EventChangeFlyDistance(distance * 0.25f);
}

void GoalKeeperHorizontalFly::MoveGKToLeft() {
    if (_animator) _animator->SetInteger("move", -1);
}

void GoalKeeperHorizontalFly::MoveGKToRight() {
    if (_animator) _animator->SetInteger("move", 1);
}

void GoalKeeperHorizontalFly::reset() {
    _postSaveMoveDurationDeltaTime = 0.0f;
    justFinishSaving = false;
    _isShoot = false;
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
    if (!ballTarget) return;
    const GoalKeeperClone* clone = GoalKeeperClone::share.Get();
    const DiveBlend blend = _goalKeeper ? _goalKeeper->Blend() : DiveBlend{};
    // EvaluateBlend clamps, so a ball far enough to the -x side gives exactly 0 and can be tested
    // for equality. With no clone the reach is taken as 1 m.
    const float reach = clone ? (blend._direction == 0.0f ? clone->nearDistanceRight : clone->nearDistanceLeft) : 1.0f;
    plan_ = PlanFlight(ballTarget->Position().x, GetTransform().Position().x, reach, _deltaDistance, _isAIControl);
    if (_isAIControl && _animator) _animator->SetInteger("move", plan_.move);
}

void GoalKeeperHorizontalFly::Update() {
    if (!_animator) return;
    const auto state = _animator->GetCurrentStateInfo(0);
    bool isSaving = false;
    if (_isShoot) {
        if (IsStanding(state)) {
            calculateFlyingDistance();
        } else if (state.IsName("save")) {
            // Otherwise the plan from the last standing frame holds for the dive, apart from the
            // user's steering.
            if (_superGoalKeeper && state.normalizedTime < 0.5f) calculateFlyingDistance();
            if (!_isAIControl) SteerDive(Engine::Time::DeltaTime());
            const float covered =
                Engine::Math::Clamp01(_curve.Empty() ? state.normalizedTime : _curve.Evaluate(state.normalizedTime));
            Engine::Vector3 at = GetTransform().Position();
            at.x = plan_.beginX + (plan_.endX - plan_.beginX) * covered;
            GetTransform().SetPosition(at);
            isSaving = true;
            justFinishSaving = false;
        }
        // Leaving the save is seen by comparing with the previous frame, and that starts the drift
        // below.
        if (previousIsSaving && !isSaving) justFinishSaving = true;
        previousIsSaving = isSaving;
    } else if (_isAIControl && _animator->Enabled()) {
        _animator->SetInteger("move", 0);
    }
    if (justFinishSaving) Drift(Engine::Time::DeltaTime());
    if (!_isAIControl && IsStanding(state) && !Engine::PrimaryPointer::Held() && _animator->Enabled()) {
        _animator->SetInteger("move", 0);  // The keeper stops when the user lets go.
    }
}

void GoalKeeperHorizontalFly::SteerDive(float deltaTime) {
    // The user's keeper answers to his buttons in the air too: his walk carries the whole dive that way.
    const int move = _animator->GetInteger("move");
    const float speed = GoalKeeperRootMotion::share ? GoalKeeperRootMotion::share->WalkSpeed() : 0.0f;
    // Both ends move together, so the flight keeps its length. Update rewrites x from the plan, so
    // a step added to the position alone would be lost. At level 13 the speed is 2.6 * 0.4 = 1.04
    // m/s.
    const float shift = -static_cast<float>(move) * speed * deltaTime;
    plan_.beginX += shift;
    plan_.endX += shift;
}

void GoalKeeperHorizontalFly::Drift(float deltaTime) {
    _postSaveMoveDurationDeltaTime += deltaTime;
    // A negative speed, from a target inside the hand's reach, carries him away from the ball's
    // side, as the flight did.
    GetTransform().Translate({deltaTime * plan_._postSaveMoveSpeed * plan_._sign, 0.0f, 0.0f});
    if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
        _postSaveMoveDurationDeltaTime = 0.0f;
        justFinishSaving = false;
        _isShoot = false;
    }
}

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

void GoalKeeperRootMotion::Awake() {
    share = this;
    // Connected in Awake so that levels applied from Start onward are caught; until one arrives
    // the keeper does not walk.
    level_connection_ = KeeperEvents::EventChangeLevel.Connect(
        this, [this](LevelGK newLevel, int level) { OnChangeLevel(newLevel, level); });
}

void GoalKeeperRootMotion::Start() {
    if (!_animator) _animator = Owner().GetComponent<Engine::Animator>();
    if (_animator) _animator->onRootMotion = [this](Engine::Animator& animator) { Walk(animator); };
}

void GoalKeeperRootMotion::OnDestroy() {
    KeeperEvents::EventChangeLevel.Disconnect(level_connection_);
    if (_animator) _animator->onRootMotion = nullptr;
}

void GoalKeeperRootMotion::Walk(Engine::Animator& animator) {
    if (!_levelGK || !_shouldMove) return;
    const float move = static_cast<float>(animator.GetInteger("move"));
    // At level 5 this is 1.7 * 0.4 = 0.68 m/s. The minus matches PlanFlight, which asks for -1
    // when the ball is toward +x.
    GetTransform().Translate({_levelGK->_moveSpeed * baseSpeed * Engine::Time::DeltaTime() * -move, 0.0f, 0.0f});
}

}  // namespace Morwick::Swipe
