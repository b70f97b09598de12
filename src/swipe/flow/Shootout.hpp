#pragma once
// The shoot-out's count: pairs of kicks, the user first in each pair, five pairs by default.
#include <string_view>
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

class Shootout {
public:
    explicit Shootout(int pairs = 5) : pairs_(pairs) {}

    void Restart() { kicks_ = goalsUser_ = goalsComputer_ = 0; }
    /// The kick about to be taken (or just taken) is the user's: even kicks are.
    bool UserKicks() const { return kicks_ % 2 == 0; }
    /// A kick was judged; counts it for whoever took it.
    void Judged(bool isGoal);
    bool Finished() const { return kicks_ / 2 >= pairs_; }
    /// The pair being played, from 1.
    int Pair() const { return kicks_ / 2 + 1; }
    /// Pairs 2 and 4 are taken over a wall.
    bool WallUp() const { return (kicks_ / 2) % 2 == 1; }
    /// "You Won", "You Lose" or "Duel".
    std::string_view Result() const;

    int Kicks() const { return kicks_; }
    int GoalsUser() const { return goalsUser_; }
    int GoalsComputer() const { return goalsComputer_; }

private:
    int pairs_;
    int kicks_ = 0;
    int goalsUser_ = 0;
    int goalsComputer_ = 0;
};

}  // namespace Morwick::Swipe
