#pragma once
// What one match counts, per side and per player, and the players' ratings. A plain object made at match
// creation from the 22 database ids (home in squad order, then away) and the ball; its collectors
// subscribe to the bus from construction to `Dispose`. Built with the statistics.
#include <span>

namespace Morwick::MatchEngine {

class Ball;

class StatisticsManager {
public:
    StatisticsManager(std::span<const int> playerIds, Ball& ball);
    ~StatisticsManager();

    /// One physics step of the running, carrying and possession counters; only while `Playing`.
    void Update(float fixedDeltaTime);
    /// Forget the players' last positions: a restart teleported them, which is no running.
    void ResetPositions();
    /// The possession shares in percent, home then away; 0 and 0 until someone has had the ball.
    int Possession(int side) const;
    void Dispose();
};

}  // namespace Morwick::MatchEngine
