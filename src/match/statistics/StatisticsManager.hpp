#pragma once
// What one match counts, per side and per player, and the players' ratings. A plain object made at match
// creation from the 22 record ids (home in squad order, then away) and the ball. It listens to the bus
// (passes, controls, shots, keeper touches, goals, corners, balls won and lost) from construction to
// `Dispose`, whatever the status; the match manager calls `Update` once per physics step only while the
// status has `Playing`. The counts live in `Counts()` and are read directly.
#include <memory>
#include <span>
#include <vector>

#include "match/events/BallEvents.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/statistics/MatchStatistics.hpp"

namespace Morwick::MatchEngine {

class Ball;

class StatisticsManager {
public:
    /// Set from construction to `Dispose`; a second live instance only logs an error.
    static inline bool HasInstance = false;

    StatisticsManager(std::span<const int> playerIds, Ball& ball);
    ~StatisticsManager();
    StatisticsManager(const StatisticsManager&) = delete;
    StatisticsManager& operator=(const StatisticsManager&) = delete;

    /// One physics step of the carrying, running and possession counters.
    void Update(float fixedDeltaTime);
    /// Forget the players' last positions: a restart teleported them, which is no running.
    void ResetPositions();
    /// The possession share in percent of side 0 (home) or 1 (away); 0 and 0 until someone has had the ball.
    int Possession(int side) const { return counts_.possesioning.TeamPositioning[side == 1 ? 1 : 0]; }
    float PlayerRating(int playerId) const { return counts_.PlayerRating(playerId); }
    const MatchStatistics& Counts() const { return counts_; }
    /// Stops listening; safe to call twice (the destructor calls it).
    void Dispose();

private:
    void Sample();
    void OnPass(const std::shared_ptr<Events::PlayerPassEvent>& e);
    void OnCross(const std::shared_ptr<Events::PlayerCrossEvent>& e);
    void OnControlBall(const std::shared_ptr<Events::PlayerControlBallEvent>& e);
    void OnShoot(const std::shared_ptr<Events::PlayerShootEvent>& e);
    void OnKeeperSaves(const std::shared_ptr<Events::KeeperSavesTheBallEvent>& e);
    void OnKeeperHit(const std::shared_ptr<Events::KeeperHitTheBallButCouldNotControlEvent>& e);
    void OnGoal(const std::shared_ptr<Events::GoalEvent>& e);
    void OnCorner(const std::shared_ptr<Events::CornerEvent>& e);
    void OnWin(const std::shared_ptr<Events::PlayerWinTheBallEvent>& e);
    void OnLose(const std::shared_ptr<Events::PlayerLossTheBallEvent>& e);
    void Subscribe(bool on);

    MatchStatistics counts_;
    Ball* ball_ = nullptr;
    std::vector<PlayerSample> samples_;  ///< Reused every step: sized once for the 22 players.
    bool subscribed_ = false;
};

}  // namespace Morwick::MatchEngine
