/*
 * Tallies judged kicks and words the result.
 */
#include "swipe/flow/Shootout.hpp"

namespace Morwick::Swipe {

void Shootout::Judged(bool isGoal) {
    // Comes before the increment, since UserKicks reads the parity of _count.
    if (isGoal) ++(UserKicks() ? _countGoalMe : _countGoalAI);
    ++_count;
}

std::string_view Shootout::Result() const {
    if (_countGoalMe < _countGoalAI) return "You Lose";
    if (_countGoalMe == _countGoalAI) return "Duel";
    return "You Won";
}

}  // namespace Morwick::Swipe
