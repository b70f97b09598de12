#pragma once
// The counts of one match, kept on plain values so that they hold whatever the player objects are:
// `StatisticsManager` feeds them from the bus and from the players once per physics step.
//
// Sides are team ids (0 home, 1 away); players are their record ids, all given at construction with every
// count at 0. An unknown side or id is skipped, never inserted, so no step allocates. Distances are
// metres, times game seconds, percentages whole numbers rounded half to even.
#include <array>
#include <map>
#include <span>

#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine {

/// One player as the distance and possession counters see him in a physics step.
struct PlayerSample {
    int id = 0;
    int teamId = 0;
    Engine::Vector3 position{0.0f};
    bool holdsBall = false;
    bool untouchableKeeper = false;  ///< A keeper holding the ball protected: his carrying is no dribbling.
};

using SideCounts = std::array<int, 2>;
using PlayerCounts = std::map<int, int>;
using DistanceTable = std::map<int, float>;

struct RunningDistance {
    std::array<float, 2> TeamDistances{};
    DistanceTable PlayerDistances;
    std::map<int, Engine::Vector3> lastPositions;
};

struct Dribbling {
    DistanceTable PlayerDribbling;  ///< Metres carried with the ball.
    std::map<int, Engine::Vector3> lastPositions;
};

struct Possesioning {
    std::array<float, 2> teams{};  ///< Seconds of possession.
    SideCounts TeamPositioning{};  ///< Percent; 0 and 0 until someone has had the ball.
};

struct Passing {
    SideCounts Passes{}, SuccesfulPasses{}, PassingPercentage{};
    PlayerCounts PlayerPassing, PlayerSuccesfulPasses;
    int passerTeamId = -1;  ///< The pending pass; −1 when none.
    int passerId = -1;
};

struct Shooting {
    SideCounts Attempts{}, AttemptsOnTarget{};
    PlayerCounts PlayerAttempt, PlayerAttemptOnTarget, PlayerGoal;
    int shooterTeamId = -1;  ///< The pending shot; −1 when none.
    int shooterId = -1;
};

struct Corners {
    SideCounts CornerCount{};
};

struct BallWinning {
    SideCounts Winnings{};
    PlayerCounts PlayerBallWinning;
};

struct BallLosing {
    SideCounts Losing{};
    PlayerCounts PlayerBallLosing;
};

struct Saves {
    SideCounts BallSaves{};
    PlayerCounts PlayerBallSave;
};

class MatchStatistics {
public:
    explicit MatchStatistics(std::span<const int> playerIds);

    /// One physics step of `dt` seconds: carrying, running, then possession. `possessingSide` is the side of
    /// the ball's holder, else of its last holder, else −1.
    void Step(std::span<const PlayerSample> players, int possessingSide, float dt);
    /// Remembers where everybody stands now, so that a teleport is not counted as running.
    void ResetPositions(std::span<const PlayerSample> players);

    /// A pass or a cross: it becomes the pending pass.
    void ProcessPass(int teamId, int playerId);
    /// An outfield player of `teamId` took the ball: it completes or ends the pending pass.
    void OnControlBall(int teamId);
    void OnShoot(int teamId, int playerId);
    /// A keeper of `teamId` caught or touched the ball: a pending shot of the other side was on target.
    void ProcessNextStep(int teamId);
    /// `scorerId` is the credited player (none: −1); a pending shot of the scoring side was on target.
    void OnGoal(int scoringSide, int scorerId);
    /// A corner from end-line quarter `part`: quarters 0 and 1 lie at the home goal, so the away side's.
    void OnCorner(int part);
    void OnWin(int teamId, int playerId);
    void OnLose(int teamId, int playerId);
    void OnSave(int teamId, int playerId);

    /// The player's match rating, rounded to one decimal half to even.
    float PlayerRating(int playerId) const;

    RunningDistance runningDistance;
    Dribbling dribbling;
    Possesioning possesioning;
    Passing passing;
    Shooting shooting;
    Corners corners;
    BallWinning ballWinning;
    BallLosing ballLosing;
    Saves saves;
};

}  // namespace Morwick::MatchEngine
