#pragma once
// The shoot-out's count: pairs of kicks, the user first in each pair, five pairs by default.
#include <string_view>
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

class Shootout {
public:
    explicit Shootout(int pairs = 5) : maxTurn(pairs) {}

    void Restart() { _count = _countGoalMe = _countGoalAI = 0; }
    /// The kick about to be taken (or just taken) is the user's: even kicks are.
    bool UserKicks() const { return _count % 2 == 0; }
    /// A kick was judged; counts it for whoever took it.
    void Judged(bool isGoal);
    bool Finished() const { return _count / 2 >= maxTurn; }
    /// The pair being played, from 1.
    int Pair() const { return _count / 2 + 1; }
    /// Pairs 2 and 4 are taken over a wall.
    bool WallUp() const { return (_count / 2) % 2 == 1; }
    /// "You Won", "You Lose" or "Duel".
    std::string_view Result() const;

    int Kicks() const { return _count; }
    int CountGoalMe() const { return _countGoalMe; }
    int CountGoalAi() const { return _countGoalAI; }

private:
    int maxTurn;
    int _count = 0;
    int _countGoalMe = 0;
    int _countGoalAI = 0;
};

}  // namespace Morwick::Swipe
