#include "swipe/flow/Shootout.hpp"

namespace Morwick::Swipe {

void Shootout::Judged(bool isGoal) {
    if (isGoal) ++(UserKicks() ? goalsUser_ : goalsComputer_);
    ++kicks_;
}

std::string_view Shootout::Result() const {
    if (goalsUser_ < goalsComputer_) return "You Lose";
    if (goalsUser_ == goalsComputer_) return "Duel";
    return "You Won";
}

}  // namespace Morwick::Swipe
