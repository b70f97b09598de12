#pragma once
// The animated keeper: turns the ball's predicted arrival point into the animator's blend values, starts
// the save so that it meets the ball, reaches for it with both hands, and stands on the bisector of the
// shooting angle at each new turn. He saves with the colliders on his animated body, never by chance.
//
// Animator contract (keeper and clone): states "idle", "move left", "move right", "save", "save center";
// floats "direction", "distance", "height"; int "move"; layer 0 is the body.
#include "engine/math/Curve.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/Area.hpp"
#include "swipe/keeper/KeeperDive.hpp"
#include "swipe/keeper/KeeperEvents.hpp"

namespace Engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Morwick::Swipe {

/// One arm's bones, upper arm to hand.
struct ArmSystem {
    Engine::Ref<Engine::Transform> bone1, bone2, bone3;
};

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

class GoalKeeper : public Engine::Component, public KeeperEvents {
public:
    static inline Engine::Ref<GoalKeeper> share;

    Engine::Ref<Engine::Rigidbody> ball;
    Engine::Ref<Engine::Transform> ballTarget;  ///< Where the ball's flight line meets the goal plane.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Animator> _animatorSave;  ///< The hidden clone's.
    Engine::Ref<Engine::Transform> poleLeft, poleRight;

    float _weight = 1.0f;
    Engine::KeyframeCurve distanceWeight;  ///< Hand reach by the ball's distance (m) from the target along z.
    Engine::KeyframeCurve hitWeightCurve;  ///< Hand reach by the save's normalised time.
    DiveRanges ranges;
    float _predictFactor = 1.0f;  ///< 1 has the hands peak as the ball arrives.
    float contactShare = 0.55f;   ///< Share of the save clip after which the hands are furthest out.
    float _delayFactor = 1.0f;    ///< Set by the level.
    float _goalKeeperZ = -0.5f;
    bool isEvaluateTarget = true;  ///< Follow the target marker with the blend values each physics step.
    ArmSystem armLeft, armRight;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void reset();
    void placeGK();
    /// The ball touched the keeper or a post: the hands stop reaching, and a touch in flight is announced.
    void BallTouched(bool byKeeper);

    bool IsShootEnd() const { return _isShootEnd; }
    bool IsJumped() const { return _isJumped; }
    const DiveBlend& Blend() const { return blend_; }
    int TouchedTheBall() const { return _isTouchedTheBall; }
    void ClearTouched() { _isTouchedTheBall = 0; }

private:
    void eventShootBegin();
    void eventShootFinish(bool, Area) { _isShootEnd = true; }
    void updateParamToAnimator();
    void evaluateTarget();
    void checkJump();
    void doJump(float startTime);
    float GetHitWeight(const Engine::KeyframeCurve& curve) const;
    void UpdateIK(Engine::Animator& animator, int layer);

    DiveBlend blend_;
    bool _isJumped = true;
    bool _isShootEnd = true;
    bool isShot = false;
    bool updateParams = true;
    bool _updateDirection = true;
    bool updateFrame = false;
    float hitWeight = 0.0f;
    float trueLength = 1.0f;
    int _isTouchedTheBall = 1;
    float _jumpDuration = 1.0f;                    ///< s: the dive window of the current step.
    float _speedBall = 0.0f;                       ///< m/s toward the goal.
    float _timeLeftForBallToReachEndPoint = 0.0f;  ///< s until the ball is level with the target.
    float _startTime = 0.0f;                       ///< Normalised time the save started at.
    bool hitAnnounced_ = false;                    ///< EventBallHitGK was raised for this shot.
    Engine::Connection shoot_ = 0, finish_ = 0;
};

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

/// The hidden second keeper: plays the same save so that its length and the hands' reach are known first.
class GoalKeeperClone : public Engine::Component {
public:
    static inline Engine::Ref<GoalKeeperClone> share;
    Engine::Ref<Engine::Transform> _pointLeft, _pointRight;  ///< How far the clone's dive reaches each way.
    float nearDistanceLeft = 1.0f, nearDistanceRight = 1.0f;

    void Awake() override { share = this; }
    void FixedUpdate() override;
};

}  // namespace Morwick::Swipe
