#pragma once
// One side on the pitch: a scene component of the loaded match, two of which (`GameTeam1`, home, team id
// 0; `GameTeam2`, away, team id 1) belong to the match manager. It turns the side's match record into
// eleven player objects (and owns them), holds the side's manager and human input listeners, and runs them
// all once per frame when the match manager says so. Once a second it refreshes which two players show
// their names and who marks whom. Kick-off and corner placements are here too.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "match/enums/MatchStatus.hpp"
#include "match/manager/IManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/positions/FieldPosition.hpp"
#include "match/records/MatchTeam.hpp"
#include "match/tactics/TeamBehaviour.hpp"

namespace Engine {
class Material;
}

namespace Morwick::MatchEngine::Events {
struct PlayerControlBallEvent;
}

namespace Morwick::MatchEngine::Input {
class TeamInputListener;
}

namespace Morwick::MatchEngine {

class Ball;
class GoalNet;

class GameTeam : public Engine::Component {
public:
    static constexpr float NAME_TIMER_DELAYER = 1.0f;  ///< Seconds between two name and marking refreshes.
    static constexpr int MaxControllers = 4;           ///< Human control slots, controller indices 0..3.

    /// Makes the role object of a squad slot (the keeper with `gkKit`, the others with `mainKit`). Set by
    /// the role classes; while unset every player is a plain `PlayerBase`, with no role behaviours.
    using RoleMaker = std::function<std::unique_ptr<Players::PlayerBase>(
        GameTeam& side, const MatchPlayer& record, std::shared_ptr<Engine::Material> kitMaterial)>;
    static inline RoleMaker MakeRole;
    /// Up to `pick` of `defenders` best placed to reach `target`, best first; the marking refresh asks it.
    /// Set by the player's reach search; while unset nobody is given a marking target.
    using MarkerSearch = std::function<Players::BestOptions(const Players::PlayerBase& target,
                                                            std::span<Players::PlayerBase* const> defenders,
                                                            float ballProgress, int pick, bool considerOffside)>;
    static inline MarkerSearch BestOptionsToTarget;

    uint16_t TeamId = 0;  ///< Scene data: 0 home, 1 away.
    MatchTeam Team;
    std::unique_ptr<IManager> tacticManager;
    std::shared_ptr<Engine::Material> mainKit;
    std::shared_ptr<Engine::Material> gkKit;

    /// The side's players in squad order (a slot may be empty after a failed creation); empty after `Clear`.
    std::span<Players::PlayerBase* const> GamePlayers() const { return players_; }
    /// This frame's density x (set by the team step).
    float TeamDensity() const { return teamDensity_; }
    /// The ball's distance from this side's goal line over the pitch length: 0 there, 1 at the other.
    float BallProgress() const { return ballProgress_; }

    /// Takes a side's record: logs, picks the manager (empty for the user's side), disposes the old
    /// players, dresses the kits and builds one player per slot. Throws for an unknown formation.
    void SetTeam(MatchTeam team);
    /// Disposes every player and empties the list.
    void Clear();
    /// The team step, home side first (numbers are the frame's, read only): listeners, manager, ball
    /// progress, the once-a-second refresh, then each player in squad order.
    void Behave(float time, float deltaTime, int fieldEndX, int fieldEndY, Enums::MatchStatus matchStatus,
                Tactics::TeamBehaviour situation, float density, Engine::Vector3 offsideLine,
                Engine::Vector3 ourOffsideLine, Ball& ball, GoalNet& goalNet, GoalNet& targetGoalNet,
                std::span<Players::PlayerBase* const> opponents);

    /// A new human listener in slot `index` (0..3), replacing the old one; an index outside logs a failure.
    void AddInputListener(int index);
    void RemoveInputListener(int index);
    /// The human listener in slot `index`, or null.
    Input::TeamInputListener* InputListenerAt(int index) const {
        return index >= 0 && index < MaxControllers ? inputListeners[static_cast<size_t>(index)].get() : nullptr;
    }
    void ClearAllInputListeners();
    bool IsPlayerInputControlled(const Players::PlayerBase& player) const;
    /// Every player keeps his current behaviour for 0.1 s of game time.
    void KeepPlayerBehavioursForAShortTime();
    void UpdateMarkings(std::span<Players::PlayerBase* const> opponents);
    /// The role object of the record's position (the keeper with `gkKit`); none for a position without one.
    std::unique_ptr<Players::PlayerBase> CreateBasePlayer(const MatchPlayer& record);

    // Placements: players are put on their places at once and stopped, never walked there.
    void PrePositionDefensiveKickOff(int fieldEndX, int fieldEndY, GoalNet& goalNet);
    void PrePositionForOffensiveKickOff(int fieldEndX, int fieldEndY, GoalNet& goalNet,
                                        Engine::Vector3 kickerPositioningOffset, Data::Positions excludePosition);
    void CornerPrePosition(Players::PlayerBase* cornerKicker, const FieldPositions::IFieldPositioning& basePositioning,
                           int fieldEndX, int fieldEndY, GoalNet& goalNet, Ball& ball);
    void PutPlayerToFieldPosition(Players::PlayerBase& player, const FieldPositions::FieldPosition& fieldPosition,
                                  GoalNet& goalNet, int fieldEndX, int fieldEndY, Engine::Vector3 ballPosition);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<Players::PlayerBase>> owned_;
    std::vector<Players::PlayerBase*> players_;
    std::array<std::unique_ptr<Input::TeamInputListener>, MaxControllers> inputListeners;
    float teamDensity_ = 0.0f;
    float ballProgress_ = 0.0f;
    float m_nextName = 0.0f;
    // Scratch of the once-a-second refresh, kept to spare allocations.
    std::vector<Players::PlayerBase*> scratchPlayers_;
    std::vector<float> scratchKeys_;
    std::vector<size_t> scratchOrder_;
    std::vector<Players::PlayerBase*> scratchDefenders_;

    void OnPlayerControlBall(const std::shared_ptr<Events::PlayerControlBallEvent>& record);
    void RefreshNames(Ball& ball);
    void StepPlayer(Players::PlayerBase& player, float time, float deltaTime, int fieldEndX, int fieldEndY,
                    Enums::MatchStatus matchStatus, Tactics::TeamBehaviour situation, Engine::Vector3 offsideLine,
                    Engine::Vector3 ourOffsideLine, Ball& ball, GoalNet& goalNet, GoalNet& targetGoalNet,
                    std::span<Players::PlayerBase* const> opponents);
    void PlaceByDepth(const FieldPositions::IFieldPositioning& table, int fieldEndX, int fieldEndY, GoalNet& goalNet);
    /// The kicker of an offensive kick-off: the player nearest the ball, other than `excludePosition`, put
    /// `kickerPositioningOffset` from it, facing it, with the ball. Nothing without a candidate.
    void KickOffPlayer(Engine::Vector3 kickerPositioningOffset, Data::Positions excludePosition);
};

}  // namespace Morwick::MatchEngine
