/*
 * Gathers a snapshot of the scene from the shared components, read afresh on every call.
 */
#include "swipe/flow/SwipeStatus.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"
#include "swipe/shot/Shoot.hpp"

namespace Morwick::Swipe {

std::optional<SwipeStatus> CurrentSwipeStatus() {
    // Shoot and GoalDetermine are required; without a ball, keeper or level component the snapshot
    // still comes back, with zeros in those fields.
    if (!Shoot::share || !GoalDetermine::share) return std::nullopt;
    SwipeStatus status;
    if (Shoot::share->_ball) status.ball = Shoot::share->_ball->Position();
    if (GoalKeeper::share) status.keeper = GoalKeeper::share->GetTransform().Position();
    if (GoalKeeperLevel::share) status.level = GoalKeeperLevel::share->Level();
    status.goals = GoalDetermine::share->Goals();
    status.misses = GoalDetermine::share->Misses();
    return status;
}

}  // namespace Morwick::Swipe
