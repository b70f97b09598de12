#pragma once
// The behaviours every outfield player has, in priority order, ahead of his role's own. The same class
// stands in several slots with different arguments; activation by name finds the first of them.
//
// Slot  Behaviour                       Arguments
//  0    InputTackleBehaviour
//  1    InputCrossBehaviour
//  2    InputShortPassBehaviour
//  3    InputThroughtPassBehaviour
//  4    InputShootBehaviour
//  5    InputBlockRestBehaviour         takes every tick of a human-controlled player
//  6    ThrowInBehaviour
//  7    CornerBehaviour
//  8    KickOffBehaviour
//  9    OurGKDegageBehaviour
// 10    OpponentGKDegageBehaviour
// 11    IsInOffsideBehaviour
// 12    ChipShootingBehaviour
// 13    ShootingBehaviour               minBallProgress 0.75, toleranceMulti 0.5
// 14    RunForwardWithBallBehaviour     0, Wingman, SuperCareful, ignoreChasing false, minBallHeight 0,
//                                       maxBallProgress 0.4, Normal
// 15    RunForwardWithBallBehaviour     0, Wingman, Risky, false, 0.5, 0.65, BestHeCanDo
// 16    ShootingBehaviour               0, 1
// 17    CrossingBehaviour               minBallProgress 0.925, chanceMultiplier 2
// 18    DribblingBehaviour              MostlyStraight
// 19    RunForwardWithBallBehaviour     0.5, EarlyToGoal, Careful, false, 0, 1, BestHeCanDo
// 20    ShootingBehaviour               0, 1.25
// 21    RunForwardWithBallBehaviour     0.7, EarlyToGoal, Normal, false, 0, 1, BestHeCanDo
// 22    ShootingBehaviour               0, 1.5
// 23    CrossingBehaviour               0.8, 1
// 24    PassingBehaviour                minBallProgress 0.8, onlyIfFrontOfUs true, frontXThreshold 5
// 25    PassingBehaviour                maxBallProgress 0.95
// 26    ShootingBehaviour               0, 2.5
// 27    CrossingBehaviour               0.925, 10
// 28    CrossingBehaviour               0.8, 1
// 29    CrossingBehaviour               0.7, 0.25
// 30    CriticalSendBallToSafe
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/behaviours/BehaviourSlot.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

inline constexpr std::array<std::string_view, 31> BaseBehaviourNames = {
    "InputTackleBehaviour",
    "InputCrossBehaviour",
    "InputShortPassBehaviour",
    "InputThroughtPassBehaviour",
    "InputShootBehaviour",
    "InputBlockRestBehaviour",
    "ThrowInBehaviour",
    "CornerBehaviour",
    "KickOffBehaviour",
    "OurGKDegageBehaviour",
    "OpponentGKDegageBehaviour",
    "IsInOffsideBehaviour",
    "ChipShootingBehaviour",
    "ShootingBehaviour",
    "RunForwardWithBallBehaviour",
    "RunForwardWithBallBehaviour",
    "ShootingBehaviour",
    "CrossingBehaviour",
    "DribblingBehaviour",
    "RunForwardWithBallBehaviour",
    "ShootingBehaviour",
    "RunForwardWithBallBehaviour",
    "ShootingBehaviour",
    "CrossingBehaviour",
    "PassingBehaviour",
    "PassingBehaviour",
    "ShootingBehaviour",
    "CrossingBehaviour",
    "CrossingBehaviour",
    "CrossingBehaviour",
    "CriticalSendBallToSafe",
};

/// A new instance of each slot above, for one player; `Name()` of slot i is `BaseBehaviourNames[i]`.
std::vector<std::unique_ptr<BaseBehaviour>> CreateBaseBehaviours();

}  // namespace Morwick::MatchEngine::Players::Behaviours
