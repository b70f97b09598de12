/*
 * Spreads one level's settings over the keeper, his flight, both animators and the level's
 * listeners, skipping whichever of those components is absent.
 */
#include "swipe/keeper/GoalKeeperLevel.hpp"

#include "engine/animation/Animator.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"

namespace Morwick::Swipe {

void GoalKeeperLevel::setLevel(int level) {
    const auto record = choice_.Set(level, _levels);
    if (!record) return;
    const auto index = static_cast<size_t>(level);
    if (GoalKeeper::share) GoalKeeper::share->_delayFactor = KeeperLevels::DelayFactor(level);
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->setFlyDistance(record->_flyDistance);
    // A list too short for this level leaves the current graph in place.
    if (_animator && index < _animatorControllers.size()) _animator->SetController(_animatorControllers[index]);
    if (_animatorClone && index < _animatorControllerClones.size()) {
        _animatorClone->SetController(_animatorControllerClones[index]);
    }
    // Sent last, so listeners find the settings above already applied.
    KeeperEvents::EventChangeLevel(*record, level);
}

}  // namespace Morwick::Swipe
