#pragma once
// The single match ball: the only way to give the ball to a player, take it back and launch it. A
// scene-wide component on the ball object, with a dynamic rigid body and a capsule collider.
//
// Launches are not the ball's own idea: a kick animation's ball-hit event makes the player call `Pass`,
// `Cross` or `Shoot`. Contacts become touches and frame hits; the trigger volumes become goals, outs and
// throw-ins, only while the status has `Playing`, and each volume releases the ball.
//
// Invariant: while `HolderPlayer` is set the body is kinematic and the collider off; after any release
// the body is dynamic and the collider on. Positions are pitch coordinates (m), velocities m/s, times
// game seconds unless named otherwise.
#include <functional>
#include <memory>

#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Task.hpp"
#include "match/ball/IBallMatch.hpp"
#include "match/events/BallEvents.hpp"

namespace Engine {
class Rigidbody;
class CapsuleCollider;
class Material;
}  // namespace Engine

namespace Morwick::MatchEngine::Players {
class PlayerBase;
}

namespace Morwick::MatchEngine {

class GameTeam;

class Ball : public Morwick::Utilities::SceneObjectSingleton<Ball> {
public:
    static constexpr const char* BALL_POSITION_SHADER_VARIABLE = "_BallPosition";
    static constexpr const char* NETS_FACTOR_SHADER_VARIABLE = "_NetsFactor";
    static constexpr const char* BALL_SHADOW_POWER = "_Power";
    static constexpr float NETS_FACTOR_SPEED = 5.0f;                      ///< Per second toward 1 after a goal.
    static constexpr float NETS_FACTOR_DISABLED_SPEED = 0.5f;             ///< Per second back toward 0.
    static constexpr float IGNORE_COLLISION_TIME_FOR_BALL_HITTER = 1.0f;  ///< Unscaled seconds.
    static constexpr float BALL_COLLIDE_DELAY = 0.25f;  ///< Least game time between two player-contact checks.
    static constexpr float MAX_WORLD_POW = 200.0f;      ///< Bound of each coordinate, m.
    static constexpr float MAX_VELOCTIY_POW = 200.0f;   ///< Bound of each velocity component, m/s.
    static constexpr float HOLD_BLOCKER_TIME = 0.25f;   ///< Unscaled seconds after a release no touch takes it.
    static constexpr float GOAL_FLAG_TIME = 0.25f;      ///< Game seconds the nets bulge after a goal.

    // Scene data.
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::CapsuleCollider> Collider;
    Engine::Ref<Engine::Transform> ballAssetPoint;  ///< Parent of the ball model the ball loader brings in.
    Engine::Ref<Engine::Transform> ballShadow;
    Engine::Ref<Engine::GameObject> crossIndicator;    ///< Ground marker of a cross's landing point.
    std::shared_ptr<Engine::Material> shadowMaterial;  ///< Its "_Power" follows the ball's height.
    Engine::KeyframeCurve followSpeedCurve;            ///< Carry easing by its progress 0..1.
    float holdedBallFollowSpeed = 1.0f;                ///< Carry progress per second.

    // State, read (and set) by the match.
    Engine::Ref<Players::PlayerBase> LastTouchedPlayer;
    Engine::Ref<Players::PlayerBase> LastHolder;  ///< The holder at the last release; none after a reset.
    Engine::Ref<Players::PlayerBase> HolderPlayer;
    Engine::Vector3 CrossTarget{0.0f};  ///< After a cross, its drag target on the ground.
    float crossHeight = 0.0f;           ///< After a cross, the vertical part of its launch velocity.
    /// Called with the hitter's side after each launch, when set.
    std::function<void(GameTeam*)> OnBallHit;

    Engine::Vector3 Velocity() const;
    GameTeam* HolderTeam() const;
    bool IsOnCrossMode() const { return m_isOnCrossMode; }
    bool IsOnGoal() const { return isOnGoal; }
    bool IsHoldBlocked() const;
    void SetCrossMode(bool on);  ///< Also shows or hides the indicator.
    Engine::Vector3 Position() const { return GetTransform().Position(); }

    /// Gives the ball to `player` (releasing any holder first); resets offsides and behaviour timers.
    void Hold(Players::PlayerBase& player);
    /// Hands the ball back to physics and starts the 0.25 s hold blocker.
    void Release();
    /// One step of the carry toward the ball point; true once the easing has reached 1. Does nothing
    /// (false) without a holder or while the status is exactly `NotPlaying` or `WaitingForKickOff`.
    bool HolderBehave(Engine::Vector3 position, Engine::Quaternion rotation, float deltaTime, float speedMod);
    /// Ballistic pass at `target`. `ignoreOffside` is true for a throw-in, which also raises no pass event.
    void Pass(Engine::Vector3 target, Players::PlayerBase& hitter, float speedMod, bool ignoreOffside);
    void Cross(Engine::Vector3 target, Players::PlayerBase& hitter, bool ignoreOffside);
    /// A shot with a velocity the shooter prepared; always counts offsides.
    void Shoot(Engine::Vector3 velocity, Players::PlayerBase& hitter);
    /// A still ball at (x, 0.1, z): holder, last holder and last toucher cleared, hold blocker started.
    void ResetBall(Engine::Vector3 position);
    /// Where `player` should run to meet the ball, on the ground.
    Engine::Vector3 BallPosition(const Players::PlayerBase& player, float relaxation) const;

    /// The two landing predictors on plain values: `playerHeight` is the player's collider height (m),
    /// `playerSpeed` his running speed (m/s). Both return finite points.
    Engine::Vector3 Predicter(Engine::Vector3 playerPosition, float playerHeight, float relaxation) const;
    Engine::Vector3 CrossModePredicter(Engine::Vector3 playerPosition, float playerHeight, float playerSpeed) const;
    /// A random rotation of a kick direction by the engine settings' error curves; identity when they are off.
    static Engine::Quaternion GetDirectionError(float magnitude, float skill);
    /// `direction` turned by `GetDirectionError` read at its own length: a pass's unit aim, or a shot's whole
    /// run to its point.
    static Engine::Vector3 ApplyDirectionError(Engine::Vector3 direction, float skill);
    /// The running match in the scene, found on first need; none in a scene without one.
    IBallMatch* Match() const;
    /// The match's status, or `Playing` without a match.
    Enums::MatchStatus Status() const;
    /// The match's pitch, or 85 by 60 without a match.
    Engine::Vector2 FieldEnd() const;
    /// Radius of the ball's collider, m (0.11 without one).
    float Radius() const;

    /// Velocity for a ballistic launch from `source` to `target` at `angle` degrees, under gravity `g`.
    static Engine::Vector3 calcBallisticVelocityVector(Engine::Vector3 source, Engine::Vector3 target, float angle,
                                                       float g);

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void BallHit(Players::PlayerBase& hitter, Engine::Vector3 velocity, bool ignoreOffside);
    /// A low kick may tear the grass: the harder, the likelier (certain from 100 m/s).
    void LeaveKickMark(float speed) const;
    Engine::Vector3 ApplyError(Engine::Vector3 target, float skill) const;
    /// A kick from low down loses some of its lift, by the ball's height.
    Engine::Vector3 HeightRemovalByHeight(Engine::Vector3 velocity) const;
    /// Even a tap leaves at the least launch speed of the settings, in its own direction; zero stays zero.
    static Engine::Vector3 ClampVelocity(Engine::Vector3 velocity);
    void OnContact(const Engine::Collision& collision);
    /// The touch of the player a physics step brought nearest the ball, once the step's contacts are all in;
    /// none if the ball went dead in that step.
    void SettleSteppedTouch();
    bool CheckPlayerTouch(float power, Players::PlayerBase& player);
    void OnGoal(std::shared_ptr<Events::GoalEvent> record);
    Engine::Task<> GoalFlag();

    mutable Engine::Ref<IBallMatch> match_;
    bool m_isOnCrossMode = false;
    bool volumeReported = false;    ///< A volume already reported this ball; cleared by the next hold or launch.
    double holdBlockerUntil = 0.0;  ///< Unscaled time the 0.25 s blocker after a release ends.
    float nextCollision = 0.0f;
    Engine::Ref<Players::PlayerBase> steppedToucher_;  ///< Nearest player the last step's contacts brought.
    float steppedToucherDistance_ = 0.0f;              ///< His distance from the ball then, m.
    float steppedToucherPower_ = 0.0f;                 ///< His contact's impulse.
    float crossCollisionCheck = 0.0f;
    Engine::Vector3 holdedPosition{0.0f};
    float followSpeedProgress = 0.0f;
    float followSpeed = 0.0f;
    bool isOnGoal = false;  ///< Set for 250 game milliseconds after a goal.
    float netsFactor = 0.0f;
};

}  // namespace Morwick::MatchEngine
