#pragma once
// The player's body: the one implementation of `IPlayerController`. It turns "move to", "look to" and
// "stop" into a smoothed travel direction and speed, steps the body's position in code once per frame
// (never by forces), turns it, drives the animator's parameters, carries the held ball and relays the
// body's contacts to its player. It draws nothing itself, so the simulator runs it unchanged.
//
// Built by the "Players/Body" template (`RegisterPlayerBodyTemplate`) with a rigid body, a capsule, an
// animator on the player graph, its `PlayerBodyAnimator` front, a `PlayerBallPoint`, the footballer model
// with its `PlayerGraphic` and `PlayerWeight`, and the name overlay `PlayerUI`.
// Units: metres, seconds of scaled frame time, pitch coordinates; travel stays on the ground (y 0).
#include <functional>

#include "engine/scene/Component.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/controller/IPlayerController.hpp"

namespace Engine {
class Rigidbody;
}

namespace Morwick::MatchEngine::Players::PlayerController {

class PlayerBodyAnimator;
class PlayerGraphic;

class CodeBasedController final : public Engine::Component, public IPlayerController {
public:
    static constexpr const char* TemplateKey = "Players/Body";

    // Scene data, set by the template.
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::CapsuleCollider> collider;
    Engine::Ref<PlayerBodyAnimator> playerAnimator;
    Engine::Ref<PlayerUI> playerUI;
    Engine::Ref<PlayerGraphic> playerGraphic;  ///< Dresses the model; none on a body without one.
    bool debugger = false;

    Engine::GameObject& BodyObject() override { return Owner(); }
    Engine::CapsuleCollider& BodyCollider() override { return *collider; }
    PlayerBase* BasePlayer() const override { return basePlayer_.Get(); }
    Engine::Vector3 Position() const override;
    std::function<void(const Engine::Collision&)>& CollisionEnterEvent() override { return collisionEnterEvent; }
    Engine::Vector3 Forward() const override;
    bool IsPhysicsEnabled() const override { return m_IsPhysicsEnabled; }
    /// On: dynamic body, collider on. Off: kinematic, collider off.
    void SetPhysicsEnabled(bool enabled) override;
    Engine::Quaternion Rotation() const override;
    Engine::Vector3 Direction() const override { return direction_; }
    bool IsDebuggerEnabled() const override { return debugger; }
    float MoveSpeed() const override { return moveSpeed_; }
    float TargetMoveSpeed() const override { return targetMoveSpeed_; }
    void SetOffside(bool isInOffide) override;
    PlayerAnimator& Animator() override;
    PlayerUI& UI() override { return *playerUI; }
    void SetUI(bool showName) override;
    bool IsAnimationABlocker(std::span<const PlayerAnimatorVariable> clips) const override;
    void SetPlayer(int number, PlayerBase& basePlayer, std::shared_ptr<Engine::Material> kitMaterial) override;
    void SetAsLineReferee() override;
    bool MoveTo(float dT, Engine::Vector3 to, bool faceTowards, MovementType movementType) override;
    void Stop(float dT) override;
    void SetInstantPosition(Engine::Vector3 position) override;
    void SetInstantRotation(Engine::Quaternion rotation) override;
    bool LookTo(float dT, Engine::Vector3 lookDirection) override;
    void Up(float dT, Enums::MatchStatus matchStatus, Ball& ball) override;
    void SetHeadLook(float dT, Engine::Vector3 target, float weight) override;
    /// Chooses the kick clip (volley, header, the request, or the first allowed) and fires its footed
    /// trigger; false while a ball-hit blocker plays.
    bool HitBall(Engine::Vector3 targetVelocity, PlayerAnimatorVariable animatorVariable,
                 PlayerAnimatorVariable& result, float ballHoldTime, bool disableVolley) override;
    void ProcessMovement(float time, float dT) override;
    void BallHitEvent() override;

    /// The `_R` or `_L` member of a kick pair: `_R` when the kick goes to the body's left.
    PlayerAnimatorVariable FootedAnim(PlayerAnimatorVariable defaultAnim, Engine::Vector3 targetVelocity) const;
    /// (turn rate per second, |angle| in degrees) toward `targetDirection` from the travel direction.
    std::pair<float, float> AgileToDirection(Engine::Vector3 targetDirection) const;
    float Height() const;
    void InstantStop();

    void Start() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void SetPosition(Engine::Vector3 position);
    void SetRotation(Engine::Quaternion rotation);
    /// Turns body and rigid body by the share `t` (0..1) of the way to `rotation`.
    void LerpRotation(Engine::Quaternion rotation, float t);
    /// Drops a pending kick whose clip was left before its ball-hit moment, so the player is not frozen.
    void WatchPendingKick(PlayerBase& player);
    void ClearContactVelocity();

    std::function<void(const Engine::Collision&)> collisionEnterEvent;
    Engine::Ref<PlayerBase> basePlayer_;
    Engine::Vector3 direction_{0.0f};
    Engine::Vector3 targetPosition_{0.0f};
    bool m_IsPhysicsEnabled = false;
    /// Where the animator's `Vertical` (x, the cosine) and `Horizontal` (y, the sine of the angle from facing
    /// to travel) ease to, times the target speed; zero while not moving.
    Engine::Vector3 targetAnimatorDirection{0.0f};
    float moveSpeed_ = 0.0f;
    float targetMoveSpeed_ = 0.0f;
    PlayerAnimatorVariable kickState_ = PlayerAnimatorVariable::ParameterCount;  ///< None pending.
    bool kickSeen_ = false;  ///< The animator has entered the pending kick's state.
};

/// Registers the "Players/Body" template every player and referee clones.
void RegisterPlayerBodyTemplate();

}  // namespace Morwick::MatchEngine::Players::PlayerController
