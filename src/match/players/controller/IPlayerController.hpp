#pragma once
// The seam between a player's logic and his body in the scene. The logic never moves the body itself:
// it gives orders here once per frame, from inside the team step. Implemented by the body component
// (`CodeBasedController`); one body per player and referee, created by `PlayerBase` and destroyed by its
// `Dispose`.
//
// Units: metres, seconds (the frame's scaled delta `dT`), pitch coordinates with y up. Orders that take
// `dT` ease toward their goal; an infinite `dT` completes every easing at once.
#include <functional>
#include <memory>
#include <span>

#include "engine/math/Math.hpp"
#include "match/enums/MatchStatus.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"

namespace Engine {
class GameObject;
class CapsuleCollider;
struct Collision;
class Material;
}  // namespace Engine

namespace Morwick::MatchEngine {
class Ball;
}

namespace Morwick::MatchEngine::Players {
class PlayerBase;
class PlayerUI;
}  // namespace Morwick::MatchEngine::Players

namespace Morwick::MatchEngine::Players::PlayerController {

class PlayerAnimator;

class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    virtual Engine::GameObject& BodyObject() = 0;
    virtual Engine::CapsuleCollider& BodyCollider() = 0;
    virtual PlayerBase* BasePlayer() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    /// The handler called with every contact the body reports, once per physics step; the player object
    /// binds it. Read and written through the reference.
    virtual std::function<void(const Engine::Collision&)>& CollisionEnterEvent() = 0;
    virtual Engine::Vector3 Forward() const = 0;  ///< Unit facing.
    /// Off: kinematic body, collider disabled, the player skipped by the team step. On after placement.
    virtual bool IsPhysicsEnabled() const = 0;
    virtual void SetPhysicsEnabled(bool enabled) = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    /// Horizontal travel direction; a unit vector except while `Stop` blends it toward the facing.
    virtual Engine::Vector3 Direction() const = 0;
    virtual bool IsDebuggerEnabled() const = 0;
    virtual float MoveSpeed() const = 0;           ///< m/s now.
    virtual float TargetMoveSpeed() const = 0;     ///< Wanted share 0..1 of the player's top speed.
    virtual void SetOffside(bool isInOffide) = 0;  ///< Shows or hides the offside marker.
    virtual PlayerAnimator& Animator() = 0;
    virtual PlayerUI& UI() = 0;
    virtual void SetUI(bool showName) = 0;
    /// True while one of the clips plays on layer 0, or is being blended into.
    virtual bool IsAnimationABlocker(std::span<const PlayerAnimatorVariable> clips) const = 0;
    /// Binds and dresses the body: mass, collider size by height and weight, kit, scale. Physics ends off.
    virtual void SetPlayer(int number, PlayerBase& basePlayer, std::shared_ptr<Engine::Material> kitMaterial) = 0;
    virtual void SetAsLineReferee() = 0;
    /// One frame of walking toward `to`; true once within the collider's radius (then it stops instead).
    virtual bool MoveTo(float dT, Engine::Vector3 to, bool faceTowards, MovementType movementType) = 0;
    /// One frame of slowing: target speed and direction ease toward 0 and the facing by clamp01(5 dT).
    virtual void Stop(float dT) = 0;
    virtual void SetInstantPosition(Engine::Vector3 position) = 0;  ///< y is put to 0.
    virtual void SetInstantRotation(Engine::Quaternion rotation) = 0;
    /// One frame of turning toward a horizontal direction; true when roughly facing it.
    virtual bool LookTo(float dT, Engine::Vector3 lookDirection) = 0;
    /// Per-frame upkeep: carries the held ball to the ball point.
    virtual void Up(float dT, Enums::MatchStatus matchStatus, Ball& ball) = 0;
    virtual void SetHeadLook(float dT, Engine::Vector3 target, float weight) = 0;
    /// Starts a kick animation; false (nothing started) while a ball-hit blocker plays. `result` receives
    /// the chosen animation.
    virtual bool HitBall(Engine::Vector3 targetVelocity, PlayerAnimatorVariable animatorVariable,
                         PlayerAnimatorVariable& result, float ballHoldTime, bool disableVolley) = 0;
    /// One frame of speed easing, animator driving and stepping the body.
    virtual void ProcessMovement(float time, float dT) = 0;
    /// The model's ball-hit animation event, relayed to the player.
    virtual void BallHitEvent() = 0;
};

}  // namespace Morwick::MatchEngine::Players::PlayerController
