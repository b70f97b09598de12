#pragma once
// The base of every AI and input behaviour. One instance serves one player.
//
// Each frame the team step writes the frame context into every behaviour of the player's list
// (`SetBehaviour`); the behaviour run then calls `Behave` on the ones it picks. `Behave` returns true when
// the behaviour takes the player for this tick (it has given its own movement orders) and false when it
// does not apply or gives up, leaving the player to the later entries. A behaviour tests its entry
// conditions and chooses its targets when first activated (`isAlreadyActive` false), stores them, and on
// later ticks only re-checks what ends it.
#include <span>
#include <string_view>

#include "engine/math/Math.hpp"
#include "match/enums/MatchStatus.hpp"
#include "match/tactics/TeamBehaviour.hpp"

namespace Morwick::MatchEngine {
class Ball;
class GoalNet;
}  // namespace Morwick::MatchEngine

namespace Morwick::MatchEngine::Players {
class PlayerBase;
}

namespace Morwick::MatchEngine::Players::Behaviours {

class BaseBehaviour {
public:
    virtual ~BaseBehaviour() = default;

    /// One tick. `isAlreadyActive` is true when this is the player's active behaviour.
    virtual bool Behave(bool isAlreadyActive) = 0;
    /// The class name without namespaces, by which `PlayerBase::ActivateBehaviour` finds it.
    virtual std::string_view Name() const = 0;

    /// Stores the frame context. The spans and pointers stay valid for the frame only. Inline: it runs for
    /// every behaviour of every player each frame, and a call spills its fifteen arguments through the stack.
    void SetBehaviour(PlayerBase* player, bool inputControlled, float frameTime, float frameDelta, int endX, int endY,
                      Enums::MatchStatus status, Tactics::TeamBehaviour situation, float attackLine, float ownLine,
                      Ball* matchBall, GoalNet* ownGoal, GoalNet* attackedGoal, std::span<PlayerBase* const> sameSide,
                      std::span<PlayerBase* const> otherSide) {
        Player = player;
        isInputControlled = inputControlled;
        time = frameTime;
        deltaTime = frameDelta;
        fieldEndX = endX;
        fieldEndY = endY;
        matchStatus = status;
        teamBehaviour = situation;
        offsideLine = attackLine;
        ourOffsideLine = ownLine;
        ball = matchBall;
        goalNet = ownGoal;
        targetGoalNet = attackedGoal;
        teammates = sameSide;
        opponents = otherSide;
    }

    /// Set by a behaviour that starts a sequence which must not be interrupted; while any behaviour of the
    /// list has it, only the forced ones run.
    bool ForceBehaviour = false;

protected:
    PlayerBase* Player = nullptr;
    bool isInputControlled = false;
    float time = 0.0f;       ///< Game seconds.
    float deltaTime = 0.0f;  ///< Scaled frame seconds.
    int fieldEndX = 0;       ///< Metres; the pitch runs 0..fieldEndX along x.
    int fieldEndY = 0;       ///< Metres; 0..fieldEndY across z.
    Enums::MatchStatus matchStatus = Enums::MatchStatus::NotPlaying;
    Tactics::TeamBehaviour teamBehaviour = Tactics::TeamBehaviour::BallChasing;
    float offsideLine = 0.0f;     ///< x the side's attackers must stay behind.
    float ourOffsideLine = 0.0f;  ///< x of the side's own last line.
    Ball* ball = nullptr;
    GoalNet* goalNet = nullptr;        ///< Own goal.
    GoalNet* targetGoalNet = nullptr;  ///< Goal attacked.
    std::span<PlayerBase* const> teammates;
    std::span<PlayerBase* const> opponents;

    /// Logs "[behaviour] -> message" only when the player's body has its debugger switch on.
    void Log(std::string_view message) const;

    // Shared tests of the behaviours.
    bool IsRoughValidated() const;  ///< Defending, Attacking or BallChasing.
    bool IsPositionInField(Engine::Vector3 position, float offset) const;
    void KeepInField(Engine::Vector3& position) const;
    bool ShouldIAttackWhenNotHoldingTheBall() const;
    bool IsOurGoalKeeperHasTheBallWithProtection() const;
    bool IsOpponentGoalKeeperHasTheBallWithProtection() const;
    bool IsTheBallGoingOutside() const;
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
