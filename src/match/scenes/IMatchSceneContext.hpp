#pragma once
// What the scripted scenes need of a running match, in one seam: the status and score, the players (by
// their index in the match's player list, home then away), their bodies and animators, the camera and the
// joystick. `MatchSceneContext` serves it from the live match; tests serve it from plain values.
//
// Positions are pitch coordinates in metres; times game seconds. Pending timers end with the match.
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/database/PlayerEntry.hpp"
#include "engine/math/Math.hpp"
#include "match/camera/CameraSystem.hpp"
#include "match/enums/MatchStatus.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"

namespace Morwick::MatchEngine::MatchScenes {

class IMatchSceneContext {
public:
    using MovementType = Players::PlayerController::MovementType;

    virtual ~IMatchSceneContext() = default;

    // The match.
    virtual Enums::MatchStatus Status() const = 0;
    virtual void SetStatus(Enums::MatchStatus status) = 0;
    virtual void AddGoal(int side) = 0;                     ///< 0 home, 1 away.
    virtual void SetKickOffSide(int whichTeamStarted) = 0;  ///< 1 home, 2 away.
    virtual float Minutes() const = 0;
    virtual float Now() const = 0;  ///< Game seconds.
    virtual Engine::Vector2 FieldEnd() const = 0;
    virtual void SetGoalColliders(bool enabled) = 0;
    virtual std::span<const Engine::Vector3> CelebrationPoints() const = 0;
    /// Puts the ball on `point` and both sides on their kick-off places; the statistics forget the move.
    virtual void RestartFromCentre(Engine::Vector3 point) = 0;
    virtual void ReleaseBall() = 0;
    virtual Engine::Vector3 BallPosition() const = 0;
    /// Calls `done` after `seconds` of game time, unless the match ends first.
    virtual void After(float seconds, std::function<void()> done) = 0;
    /// The same on real time, which the match's own speed does not hurry: the camera's cues.
    virtual void AfterRealTime(float seconds, std::function<void()> done) = 0;

    // Players, by index into the match's list.
    virtual int PlayerCount() const = 0;
    virtual int TeamOf(int player) const = 0;  ///< 0 home, 1 away.
    virtual Engine::Vector3 PositionOf(int player) const = 0;
    virtual Database::PlayerPtr RecordOf(int player) const = 0;
    /// The player credited with a goal of `side`, if any.
    virtual std::optional<int> GoalScorer(int side) const = 0;
    /// One frame of running toward `to`; true once he has arrived.
    virtual bool MoveTo(int player, Engine::Vector3 to, MovementType effort, float deltaTime) = 0;
    virtual void ProcessMovement(int player, float deltaTime) = 0;
    virtual void SetPhysics(int player, bool enabled) = 0;
    virtual void SetArrowActive(int player, bool active) = 0;
    virtual void SetAnimatorBool(int player, Players::PlayerController::PlayerAnimatorVariable variable,
                                 bool value) = 0;
    virtual void SetLayerWeight(int player, int layer, float weight) = 0;
    virtual void PlayState(int player, std::string_view state) = 0;

    // Presentation: the camera and the on-screen stick. Each does nothing where there is none.
    virtual void StartCelebrationCamera(int player, Camera::CelebrationCamStyle style, Engine::Vector3 offset,
                                        float duration) = 0;
    virtual void SetCelebrationAnimStarted(bool started) = 0;
    virtual void SetZoomMultiplier(float zoom) = 0;
    /// Stops the celebration follow, focuses the ball and fades; once faded and 1 s on, the short whistle
    /// and the info board, which closes 4 s of real time later.
    virtual void ReturnCameraToPlay() = 0;
    virtual void ResetJoystick() = 0;
    virtual void ShowJoystick(bool shown) = 0;
};

}  // namespace Morwick::MatchEngine::MatchScenes
