#pragma once
// The logic object of one footballer, and the base of the three referees. Not a scene component: it owns
// one body in the scene, reached through `IPlayerController`, and a fixed list of behaviours in priority
// order (the 31 of `BehaviourList.hpp`, then the role's own; the keeper replaces the whole list, the
// referees have none).
//
// Ownership: its `GameTeam` owns each player (the match manager owns the referees). `Dispose` destroys the
// body and marks the player dead, so every `Ref<PlayerBase>` reads empty at once; the memory lives until
// the end of the frame. Everything runs on the main thread inside the match manager's late step.
//
// Times are game seconds (`Time` scaled), distances metres, positions pitch coordinates.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/AILevel.hpp"
#include "engine/containers/FixedVector.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/Object.hpp"
#include "engine/task/Task.hpp"
#include "match/enums/MatchStatus.hpp"
#include "match/players/PassTarget.hpp"
#include "match/players/PlayerEnums.hpp"
#include "match/players/controller/IPlayerController.hpp"
#include "match/records/MatchPlayer.hpp"
#include "match/settings/ThroughtPassOption.hpp"
#include "match/tactics/TeamBehaviour.hpp"
#include "match/utilities/LimitedCollection.hpp"

namespace Engine {
class GameObject;
class Material;
struct Collision;
}  // namespace Engine

namespace Morwick::MatchEngine {
class Ball;
class GameTeam;
class GoalNet;
}  // namespace Morwick::MatchEngine

namespace Morwick::MatchEngine::Players::Behaviours {
class BaseBehaviour;
}

namespace Morwick::MatchEngine::Players {

class PlayerBase;
/// Some of one side's players, best first: room for a whole side and then some, off the heap.
using BestOptions = Engine::FixedVector<PlayerBase*, 32>;

/// One candidate point of a pass to one teammate, straight from the holder's `passPoints`.
struct PassCandidate {
    std::string OptionName;
    PlayerBase* Target = nullptr;
    Engine::Vector3 Position{0.0f};
    int Priority = 0;
    bool EnableUserInput = false;
    std::shared_ptr<const std::vector<PassType>> PassTypes;
    Engine::Color DebugColor{1.0f};

    bool Allows(PassType type) const;
};

/// A candidate that survived the lane tests, as one kind of pass, with its score (higher is better).
struct ScoredPassTarget {
    PassType Type = PassType::ShortPass;
    std::string OptionName;
    Engine::Vector3 Position{0.0f};
    int Priority = 0;
    PlayerBase* Target = nullptr;
    float Score = 0.0f;
};

class PlayerBase : public Engine::Object {
public:
    using Behaviour = Behaviours::BaseBehaviour;
    using Controller = PlayerController::IPlayerController;

    static constexpr float BEHAVIOUR_CHANGE_OFFSET_AS_SECONDS = 0.2f;  ///< Hold of a behaviour chosen by a scan.
    static constexpr float STRUGGLE_TIME = 1.5f;
    static constexpr float BALL_CONTROL_FAIL_DISABLING_TIME = 0.4f;
    static constexpr float MAX_THROWIN_DISTANCE = 15.0f;
    static constexpr float TACKLING_DISTANCE = 2.0f;
    static constexpr float TACKLING_RESPONSE_TIME = 0.25f;
    static constexpr float TACKLING_RECOVERY_TIME_FOR_TACKLER = 1.2f;
    static constexpr float TACKLING_RECOVERY_TIME_FOR_TACKLED = 2.25f;
    static constexpr float AVOIDANCE_MIN_ANGLE = -50.0f;
    static constexpr float AVOIDANCE_MAX_ANGLE = 50.0f;

    /// Per-frame chance in percent that the behaviour run is skipped, by the side's `AILevel`.
    static constexpr std::array<float, 5> difficultySkipRate = {80.0f, 45.0f, 25.0f, 5.0f, 0.0f};

    /// Clones the body from `PlayerControllerTemplate` at the origin, dresses it (`SetPlayer`), binds its
    /// contacts to this player and leaves its physics off until placement switches it on. `gameTeam` is
    /// none for referees.
    PlayerBase(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer, std::shared_ptr<Engine::Material> kitMaterial);
    ~PlayerBase() override;

    /// Destroys the body and marks this player dead.
    void Dispose();

    // The role's hooks, in this order.
    virtual std::span<Behaviour* const> PrivateBehaviours() const;
    /// Base behaviours then private ones, built on first use and cached.
    virtual std::span<Behaviour* const> Behaviours();
    virtual void FocusToBall(float deltaTime, Ball& ball);
    /// The per-frame base step: offside test, positioning mistake, field progress, body upkeep, head look.
    /// A role steps its movement (`ProcessMovement`) first, then calls this.
    virtual void Behave(bool isInputControlled, float time, float deltaTime, int fieldEndX, int fieldEndY,
                        Enums::MatchStatus matchStatus, Tactics::TeamBehaviour tactics, float offsideLine, Ball& ball,
                        GoalNet* goalNet, GoalNet* targetGoalNet, std::span<PlayerBase* const> teammates,
                        std::span<PlayerBase* const> opponents);
    /// The player's tactical place: the tactics' point, kept one metre on side, plus the positioning
    /// mistake, clamped to the pitch. The keeper overrides it.
    virtual Engine::Vector3 GetFieldPosition(bool teammateHasTheBall, Tactics::TeamBehaviour teamBehaviour,
                                             int fieldEndX, int fieldEndY, Engine::Vector3 ballPosition,
                                             PlayerBase* markingTarget, float offsideLine, GoalNet& goalNet,
                                             GoalNet& targetGoalNet);
    /// Whether the player takes the ball on a touch: `touchHeight` the ball's height (metres), `impulse`
    /// its horizontal speed (m/s).
    virtual bool OnBallTouch(float touchHeight, float impulse, Ball& ball);
    /// The kick animation reached its ball-hit moment: launches the pending kick.
    virtual void BallHitEvent();
    virtual void OnBallHold();
    virtual void OnBallRelease();

    // Kick orders: each only starts a kick animation and stores the kick, which leaves the foot at the
    // animation's ball-hit event. Without the ball, or while a blocking clip plays, nothing happens.
    void Pass(Engine::Vector3 targetPoint, float speedMod);
    void Cross(Engine::Vector3 targetPoint);  ///< Every long ball: crosses, corners, throw-ins, clearances.
    void Shoot(Engine::Vector3 targetVelocity);
    /// Turns toward the point and passes once facing it; whether it faced it.
    bool PassToTarget(float deltaTime, Engine::Vector3 targetPosition);
    /// Starts the kick clip through the body; false while a blocker plays. Headers and volleys disable the
    /// player for their block time.
    bool PlayBallHitAnimation(Engine::Vector3 velocity, PlayerController::PlayerAnimatorVariable request,
                              bool disableVolley);
    /// A receiver's launch-speed factor by his acceleration and top speed.
    float SpeedModForPassing() const;
    /// Drops a stored kick, as a cut-short clip or a restart does.
    void ClearPendingKick() { ballHitAnimationEvent = BallHitAnimationEvent::None; }

    // Pass-target search. The blockers are the opponents of this frame's step (`Behave`).
    /// The holder's best pass; invalid when there is none. `ignoreChecks` keeps teammates far behind too.
    PassTarget FindPassTarget(std::span<PlayerBase* const> teammates, Engine::Vector3 targetGoalNetPosition,
                              bool ignoreChecks);
    PassTarget BestPassTarget(std::span<PlayerBase* const> possibleTeammates, Engine::Vector3 targetGoalNetPosition);
    /// Scored targets, best first (equal scores keep short passes before long ones, then candidate order).
    std::vector<ScoredPassTarget> AvailablePassTargets(std::span<PlayerBase* const> possibleTeammates,
                                                       Engine::Vector3 targetGoalNetPosition);
    /// The candidate points of a pass to `targetPlayer`; none after a configuration error.
    std::vector<PassCandidate> FindPassPositions(PlayerBase& targetPlayer);
    /// The same, added to `out`; false after a configuration error.
    bool FindPassPositions(PlayerBase& targetPlayer, std::vector<PassCandidate>& out);
    /// (short pass possible, long pass possible) to `target` for receiver `actualTarget` past the players
    /// `colliders` who might cut it out.
    std::pair<bool, bool> CanSeeTarget(const std::vector<PassType>& passTypes, const PlayerBase& actualTarget,
                                       Engine::Vector3 target, std::span<PlayerBase* const> colliders) const;
    bool DoesItMakeSenseToFindThisTeammate(const PlayerBase& teammate) const;
    bool IsFrontOfMe(Engine::Vector3 target, float threshold) const;
    float XPower(float sizeOfFieldX, Engine::Vector3 position) const;
    static bool BoundCheck(float fieldBoundCheck, Engine::Vector3 position, Engine::Vector2 fieldSize);
    Engine::Vector3 PredictPositionWithVelocityMod(float velocityMod) const;

    /// The user's pass along the stick: the teammate nearest in angle to `inputDirection` inside a cone that
    /// starts at `START_CONE` and widens by `CONE_STEP` up to below 180°, then his highest-priority point
    /// open to user input that allows `passType`. A teammate with no such point is passed over and the next
    /// nearest in angle is tried, so a pass fails only when nobody within 175° of the stick can take one.
    /// `cone` receives the half angle that found it.
    PassTarget FindPassTargetInCone(Engine::Vector3 inputDirection, PassType passType,
                                    std::span<PlayerBase* const> teammates, float* cone = nullptr);
    static constexpr float START_CONE = 5.0f;  ///< Degrees.
    static constexpr float CONE_STEP = 5.0f;   ///< Degrees per widening.

    // Pursuit and avoidance.
    /// Where `source` should run to meet a target at `target` moving with `targetVelocity`.
    static Engine::Vector3 Predicter(const PlayerBase& source, Engine::Vector3 target, Engine::Vector3 targetVelocity);
    /// Where `sourcePlayer` should run to meet `targetPlayer` on his way.
    static Engine::Vector3 Predicter(const PlayerBase& sourcePlayer, const PlayerBase& targetPlayer);
    static float AngleBetweenPlayer(const PlayerBase& source, Engine::Vector3 targetPosition,
                                    Engine::Vector3 targetVelocity);
    static float AngleDifferenceMod(float angle, const PlayerBase& source);
    /// A distance's weight in the pursuit angle: `distance` raised to the settings' `Angle_Distance_Power`.
    static float AngleDistanceMod(float distance);
    /// The players best placed to reach `target`, fastest first.
    static BestOptions BestOptionsToTargetPlayer(const PlayerBase& target, std::span<PlayerBase* const> players,
                                                 float ballProgress, int howManyPlayersToPick, bool considerOffside);
    /// Whether a marker can catch this holder within `carefulness`; remembers the quickest as `chaserTarget`.
    bool CanMyMarkersChaseMe(float carefulness);
    std::pair<bool, float> CanChaseMe(const PlayerBase& player, float carefulness) const;
    /// Bends `targetPosition` away from opponents nearer than `avoidanceDistance`.
    void AvoidMarkers(std::span<PlayerBase* const> targets, Engine::Vector3& targetPosition, float avoidanceDistance);

    // Duels.
    /// A sliding tackle on the ball's holder; nothing without a holder or when holding the ball himself.
    void Tackle(Ball& ball);
    /// Thrown off balance: pending kick dropped, ball released, off his feet for `STRUGGLE_TIME`.
    void Struggle();
    /// Body physics off for `seconds` of game time (real time / time scale at the start).
    void DisablePlayerForAWhile(float seconds);
    /// Real milliseconds of a game-time hold at `timeScale`, rounded half to even; 0 when the scale is not
    /// positive (the hold then waits on game time instead).
    static int DisableMilliseconds(float seconds, float timeScale);
    /// Hold of a special kick: `blockSeconds` at agility 100, over agility / 100; agility below 1 counts as 1.
    static float SpecialKickBlockTime(float blockSeconds, int agility);

    /// The team's setup hands over the shared behaviours of the list (slots of `BehaviourList.hpp`).
    void SetBaseBehaviours(std::vector<std::unique_ptr<Behaviour>> behaviours);

    /// The behaviour run, called only by the team step: blocker clips, the skill-level skip, forced
    /// behaviours, the active behaviour's hold, then a scan in list order.
    void ProcessBehaviours(float time);
    /// Makes the first behaviour named `behaviourName` the active one until it gives up (`NextBehaviour` −1).
    void ActivateBehaviour(std::string_view behaviourName);
    /// Clears every forced flag, drops the active behaviour, `NextBehaviour` = 0.
    void ResetBehaviours();

    // Movement, forwarded to the body.
    bool MoveTo(float dT, Engine::Vector3 to, bool faceTowards, PlayerController::MovementType movementType);
    bool LookTo(float dT, Engine::Vector3 to);
    void Stop(float dT);
    void ProcessMovement(float time, float dT);
    /// `Stop` with an infinite delta and the animator's `Horizontal` and `Vertical` at 0.
    void InstantStop();

    void RandomizePositioningMistake(float time);
    /// (offside, on-side x): offside when |g − x| < |g − offsideLine|, g being the attacked goal's x; the
    /// on-side x is `offsideLine` + the x of that goal's direction (a metre back into play).
    static std::pair<bool, float> IsPositionOffside(Engine::Vector3 position, const GoalNet& targetGoalNet,
                                                    float offsideLine);
    /// The same from the goal's middle x and its direction's x.
    static std::pair<bool, float> IsPositionOffside(float x, float goalX, float goalDirectionX, float offsideLine);

    void InitializeArrow();
    void SetArrowActive(bool active);
    void InitializeHitSlider();
    /// Turns a shown hit bar to face the main camera.
    void UpdateHitSliderRotation();
    /// Restarts the hit bar's fill from 0: it eases to full over `fillDuration` of game time.
    void StartHitSliderAnimation();
    /// Stops the fill and empties the bar.
    void StopHitSliderAnimation();
    /// The hit bar's value, 0 without a bar.
    float HitSliderValue() const;

    Engine::Vector3 Position() const;
    Engine::Quaternion Rotation() const;
    Engine::Vector3 Direction() const;
    float MoveSpeed() const;
    float TargetMoveSpeed() const;
    Engine::Vector3 Velocity() const { return Direction() * MoveSpeed(); }
    Engine::Vector3 GoalDirection() const { return {toGoalXDirection, 0.0f, 0.0f}; }
    bool IsGK() const { return Data::ContainsAll(MatchPlayer.Position, Data::Positions::GK); }
    bool IsInOffside() const { return m_isInOffside; }
    bool CaughtInOffside() const { return _caughtInOffside; }
    /// Also shows or hides the offside marker.
    void SetCaughtInOffside(bool caught);

    // Per-match state other parts read and write.
    Engine::Ref<Controller> PlayerController;
    std::array<ThroughtPassPoint, 15> passPoints;                      ///< Scratch of the pass-position search.
    Utilities::LimitedCollection<Engine::Ref<PlayerBase>> Markers{5};  ///< Opponents marking him, newest first.
    Acts CurrentAct = Acts::Nothing;
    Engine::Vector3 PositioningMistake{0.0f};
    float nextPositionMistakeCalculation = 0.0f;
    bool isInputControlled = false;
    float PlayerFieldProgress = 0.0f;  ///< 0 at his own goal line, 1 at the opponents'.
    float toGoalXDirection = 0.0f;     ///< x of the own goal's direction: positive for the side at x = 0.
    Engine::Vector3 TargetGoalNet{0.0f};
    BallHitAnimationEvent ballHitAnimationEvent = BallHitAnimationEvent::None;
    Engine::Vector3 runForwardBehaviourFinalPosition{0.0f};
    bool IsGKUntouchable = false;               ///< A keeper holds the ball protected in his area.
    Engine::Vector3 targetBallHitVector{0.0f};  ///< Pending kick: target point (pass, long ball) or velocity (shot).
    float targetBallHitSpeed = 0.0f;
    Engine::Ref<PlayerBase> PassingTarget;
    bool IsHoldingBall = false;
    float ballHoldTime = 0.0f;
    Engine::Ref<PlayerBase> MarkingTarget;
    Engine::Ref<PlayerBase> chaserTarget;
    bool IsThrowHolder = false;
    bool IsGoalKickHolder = false;
    bool IsCornerHolder = false;
    Behaviour* ActiveBehaviour = nullptr;
    float NextBehaviour = 0.0f;  ///< Game time the active behaviour is dropped; −1 keeps it until it gives up.
    GameTeam* Team = nullptr;    ///< The player's side; none for referees. The side outlives its players.
    MatchEngine::MatchPlayer MatchPlayer;
    Engine::Ref<Engine::GameObject> Arrow;
    Engine::Ref<Engine::GameObject> HitSlider;
    bool isFilling = false;
    float fillDuration = 2.5f;  ///< Game seconds from empty to full.
    float minFillValue = 0.0f;
    float maxFillValue = 1.0f;
    PlayerController::PlayerAnimatorVariable latestHitAnim = PlayerController::PlayerAnimatorVariable::Pass_R;
    /// The clips in which a failed tackle's holder is not sent spinning again.
    static constexpr std::array<PlayerController::PlayerAnimatorVariable, 1> spinBlockers = {
        PlayerController::PlayerAnimatorVariable::Spin};

protected:
    /// A holder's body contact with an opponent: a shoulder duel for the ball.
    void OnBodyCollision(const Engine::Collision& collision);
    /// The tackle itself, once the ball has a holder: the slide, then the judgment after the response time.
    void DoTackle(Ball& ball);
    void JudgeTackle(Ball& ball);
    void SetHitSliderValue(float value);
    /// One fill of the hit bar; `generation` ties a stoppable fill to `fillGeneration`, 0 runs until the bar hides.
    static Engine::Task<> FillHitSlider(Engine::Ref<PlayerBase> self, int generation);
    void StartFill(int generation);
    /// A kick shows the bar from empty with one more fill, beside any running one, that ends when the bar hides.
    void ShowHitSliderForKick();
    int fillGeneration = 0;  ///< Bumped by every start and stop: a stoppable fill ends when it moves on.

    bool m_isInOffside = false;
    bool _caughtInOffside = false;
    std::span<PlayerBase* const> frameOpponents;  ///< This frame's opponents, from `Behave`.
    std::vector<std::unique_ptr<Behaviour>> baseBehaviours;
    std::vector<Behaviour*> m_behaviours;
    Engine::KeyframeCurve avoidanceCurve;

private:
    // Scratch of the pass-target search, kept so that a holder looking for a pass every frame allocates nothing.
    std::vector<PlayerBase*> passPossible_;
    std::vector<PassCandidate> passCandidates_;
    std::vector<std::pair<PassType, const PassCandidate*>> passOpen_;
    std::vector<const PassCandidate*> passLong_;
    std::vector<ScoredPassTarget> passTargets_;
    void CollectPassTargets(std::span<PlayerBase* const> possibleTeammates, std::vector<ScoredPassTarget>& targets);
    void ReservePassSearch();
};

}  // namespace Morwick::MatchEngine::Players
