#pragma once
// Runs one eleven-a-side match: a scene-wide component of the loaded stadium, reached through `Current`.
//
// It builds a match from the prepared details, makes the referees, places everybody for the kick-off and
// runs the kick-off counter. Late in every frame it advances the whole match, in this order: the scripted
// scenes (which may block the rest), the offside lines (not while `Freeze`), the clock (only while the
// status is exactly `Playing`), both sides' situations and densities, the home side's step, the away
// side's step, then the referees. Once per physics step it advances the statistics while `Playing` is set.
// It owns the status, the score, the clock and the final whistle; the set pieces (outs, throw-ins,
// corners, goal kicks) are its own routines.
//
// Pitch coordinates: x along the length 0..fieldEndX (the home goal at x = 0), z across 0..fieldEndY, y up.
// Waits written in milliseconds are real time; every pending wait of a match ends with it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/data/Positions.hpp"
#include "core/database/TeamEntry.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Task.hpp"
#include "match/ball/IBallMatch.hpp"
#include "match/enums/FoulType.hpp"
#include "match/enums/MatchStatus.hpp"
#include "match/events/BallEvents.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/records/MatchDetails.hpp"
#include "match/records/MatchTeam.hpp"
#include "match/tactics/TeamBehaviour.hpp"

namespace Engine {
class Material;
struct PhysicsMaterial;
}  // namespace Engine

namespace Morwick::MatchEngine::Players {
class PlayerBase;
class AbstractReferee;
}  // namespace Morwick::MatchEngine::Players

namespace Morwick::MatchEngine::MatchScenes {
class MatchSceneManager;
}

namespace Morwick::MatchEngine::Input {
class GeneralUserInput;
}

namespace Morwick::MatchEngine {

class Ball;
class GameTeam;
class GoalNet;
class StatisticsManager;

class MatchManager : public Morwick::Utilities::SceneObjectSingleton<MatchManager>, public IBallMatch {
public:
    using MatchDetails = MatchEngine::MatchDetails;

    // Scene data.
    int fieldEndX = 85;                           ///< Pitch length, m.
    int fieldEndY = 60;                           ///< Pitch width, m.
    int refereeWhistleForKickOffDelay = 1000;     ///< Real ms before the kick-off whistle.
    int kickOffAfterMilliSecs = 1000;             ///< Real ms between that whistle and the kick-off.
    float matchSpeed = 0.25f;                     ///< Match minutes per game second.
    Engine::Ref<GoalNet> goalNet1;                ///< At x = 0: the home side's goal.
    Engine::Ref<GoalNet> goalNet2;                ///< At x = fieldEndX: the away side's goal.
    Engine::Ref<Engine::Transform> offsideLine1;  ///< Its x is the line in front of goal 1.
    Engine::Ref<Engine::Transform> offsideLine2;
    Engine::Ref<Engine::Transform> densityPoint1;
    Engine::Ref<Engine::Transform> densityPoint2;
    std::array<Engine::Ref<Engine::Transform>, 4> cornerSpots;    ///< By end-line quarter.
    std::array<Engine::Ref<Engine::Transform>, 4> goalKickSpots;  ///< By end-line quarter.
    std::vector<Engine::Ref<Engine::Transform>> celebrationPoints;
    std::shared_ptr<const Engine::PhysicsMaterial> PlayerColliderMaterial;
    Engine::Ref<GameTeam> GameTeam1;  ///< Home, team id 0.
    Engine::Ref<GameTeam> GameTeam2;  ///< Away, team id 1.
    Engine::Ref<Ball> ball;
    Enums::MatchStatus MatchFlags = Enums::MatchStatus::NotPlaying;

    // State.
    int homeTeamScore = 0;
    int awayTeamScore = 0;
    int whichTeamStarted = 1;  ///< 1: the home side kicks off; 2: the away side.
    int halfIndex = 1;         ///< Always 1: there is no second half.

    static inline std::shared_ptr<const MatchDetails> CurrentMatchDetails;
    static inline std::shared_ptr<StatisticsManager> Statistics;
    /// The home side's players then the away side's, fixed at match creation; referees are not in it.
    static std::span<Players::PlayerBase* const> AllPlayers();

    float minutes() const { return m_minutes; }
    /// True from the final whistle until the next match is created.
    bool IsOver() const { return over_; }
    /// Stores the clock and raises `GameTimeEvent` with it, every time.
    void SetMinutes(float value);
    Enums::MatchStatus Status() const override { return MatchFlags; }
    void SetPlaying() override { MatchFlags = Enums::MatchStatus::Playing; }
    Engine::Vector2 FieldSize() const override { return SizeOfField(); }
    Engine::Vector2 SizeOfField() const { return {static_cast<float>(fieldEndX), static_cast<float>(fieldEndY)}; }
    GameTeam* UserTeam() const;
    std::span<Players::PlayerBase* const> Referees() const;  ///< Linesman, middle referee, linesman.

    /// Makes the referee of slot 0..2 (0 and 2 linesmen, the one of slot 2 on the away side's line; 1 the
    /// middle referee) from its record and kit. Set by the referee roles; while unset a match has none.
    using RefereeMaker = std::function<std::unique_ptr<Players::AbstractReferee>(
        int slot, MatchPlayer record, std::shared_ptr<Engine::Material> kitMaterial)>;
    static inline RefereeMaker MakeReferee;

    // Life cycle.
    /// Both sides with provisional records (no user side, level 0); called by the loader.
    static Engine::Task<> SetupTeams(Database::TeamPtr homeTeam, Database::TeamPtr awayTeam, bool homeKit,
                                     bool awayKit);
    /// Builds and starts the match; awaited by the match starter. A failure ends the task, steps done stay done.
    static Engine::Task<> CreateMatch(std::shared_ptr<const MatchDetails> matchDetails);
    Engine::Task<> CreateMatch(MatchTeam team1, MatchTeam team2);
    /// Ends the match: referees destroyed, both sides cleared, ball at the centre, status `NotPlaying`.
    void ClearMatch();
    /// Places referees and sides for a kick-off and starts the kick-off counter; also after a goal.
    void PrePositionTeamsForKickOff();
    void StartKickoffCounter();
    void KickOff(const std::shared_ptr<Events::KickOffEvent>& record);

    // Services.
    /// The player credited with a goal of side `scorerTeamId`: the ball's holder or last holder, else its
    /// last toucher, when of that side; else that side's player nearest the ball; none without players.
    Players::PlayerBase* GoalScorer(int scorerTeamId) const;
    void SetGoalColliders(bool enabled);
    void SetOutColliders(bool enabled);
    /// Calls `done` after `seconds` of unscaled time, unless the match ends first.
    void WaitForMoment(float seconds, std::function<void()> done);
    /// Marks caught offside every player of `team` but `kicker` who stands offside now.
    void AssignOffsides(GameTeam& team, const Players::PlayerBase& kicker) override;
    void ResetOffsides() override;
    /// Every player's next choice waits its reaction: now + `ActualReaction` / 1000 s.
    void DelayBehaviourSelectionByReactionSkill() override;
    /// Every player chooses afresh on his next run.
    void ResetBehaviours() override;
    static Tactics::TeamBehaviour GetTeamEvent(const GameTeam& team);
    static bool CanIMove(Tactics::TeamBehaviour situation);
    /// Moves `offsideLine` to the side's line in front of `goalNet`.
    void CalculateOffsideLine(float midPointX, float ballPosX, Engine::Transform& offsideLine, const GoalNet& goalNet,
                              std::span<Players::PlayerBase* const> players) const;
    /// A side's density x of this frame.
    static float TeamDensityX(std::span<Players::PlayerBase* const> players, float ballX);

    // Set pieces.
    void OnThrowIn(const std::shared_ptr<Events::ThrowInEvent>& record);
    void OnCorner(const std::shared_ptr<Events::OutEvent>& record);
    void GoalKick(int quarter);
    void Corner(int quarter);
    void Foul(Enums::FoulType kind, Engine::Vector3 point, GameTeam& side, Data::Positions excluded,
              const std::function<void()>& onTransition = {});

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    float m_minutes = 0.0f;
    std::unique_ptr<MatchScenes::MatchSceneManager> matchSceneManager;
    std::unique_ptr<Input::GeneralUserInput> generalInput;
    std::vector<std::unique_ptr<Players::PlayerBase>> referees_;
    std::vector<Players::PlayerBase*> refereeViews_;
    std::vector<Players::AbstractReferee*> refereeSteps_;
    Engine::Ref<GameTeam> userTeam_;
    /// Bumped when a match is created or cleared: a pending wait of an older match finds it changed and
    /// ends without firing.
    uint64_t matchId_ = 0;
    float lastWholeMinute_ = 0.0f;
    bool over_ = false;

    Engine::Task<> CreateReferees();
    Engine::Task<> Wait(float seconds, uint64_t matchId, std::function<void()> done);
    void OriginateAll();
    /// No kick left pending and no taker flag of an earlier restart: every restart starts clean.
    static void ClearRestartState();
    void ClockStep(float frameTime);
    void FinalWhistle();
    void PlaceForRestart(GameTeam& side, GoalNet& goal, GoalNet& targetGoal, Engine::Vector3 offsideLine, bool withBall,
                         Enums::FoulType kind, Engine::Vector3 point, Data::Positions excluded);
    Engine::Task<> CornerRoutine(int quarter, uint64_t matchId);
    /// Ends `Freeze` a second after the camera transition, for the match that started it.
    void ResumeAfterTransition(uint64_t matchId, std::function<void()> alsoDone = {});
    static inline std::vector<Players::PlayerBase*> allPlayers_;
};

/// The chosen match and kits, between the match loader and the match scene's starter. Never cleared.
struct MatchEventHolder {
    static inline std::shared_ptr<const UI::MatchThemes::MatchEvents::UpcomingMatchEvent> CurrentMatchEvent;
    static inline bool CurrentHomeKit = false;  ///< True: the home side wears its away kit.
    static inline bool CurrentAwayKit = false;
};

/// Pauses and resumes the match: the time scale goes to 0 and back to the match mode's 1.5.
class MatchPause {
public:
    static constexpr float MatchModeTimeScale = 1.5f;

    static bool IsPaused() { return isPaused_; }
    /// Pausing raises `MatchPauseEvent` then stops time; resuming restores 1.5, then raises it empty.
    static void Pause();

private:
    static inline bool isPaused_ = false;
};

}  // namespace Morwick::MatchEngine
