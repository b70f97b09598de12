#pragma once
// Small vocabularies of the player object: pass kinds, the pending kick and what a player is doing.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::MatchEngine::Players {

enum class PassType : int32_t { ShortPass = 0, LongPass = 1, ThroughtPass = 2 };

/// A kick waiting for the model's ball-hit animation event.
enum class BallHitAnimationEvent : int32_t { None = 0, Pass = 1, LongBall = 2, Shoot = 3 };

/// What the player is doing, for diagnostics only.
enum class Acts : int32_t {
    Nothing = 0,
    GoingToGoal = 1,
    PassingToBetterOpportunity = 2,
    Crossing = 3,
    PassingToClosestTeammate = 4,
    PassingToAvailableClosestTeammate = 5,
    Shoot = 6,
    GoingToTackle = 7,
    LastThingToDoWhenWeHaveTheBall = 8,
    Tackling = 9,
    TacklingFailed = 10,
    Stunned = 11,
    MarkingTheOpponent = 12,
    ReachedToTheGoalButCouldNotShoot_PassingToClosestTeammate = 13,
    NothingToDo_GoingToShoot = 14,
    InMarking_LookingForTeammateToPass = 15,
    NothingToDo_PassingToClosestTeammate = 16,
    GoingToGetTheBall_BallChasing = 17,
    GoingToGetTheBall_WithCaution = 18,
    RunningForward = 19,
    RunningBehindTheDefenseLine = 20,
    PassingToBehindTheDefenseLine = 21,
    ThrowIn = 22,
    StrikerTacticalBehaviour = 23,
    TacticalPositioning = 24,
    DefensiveTacticalPositioningBehaviour = 25,
    BecomeAPassOption = 26,
    TargetMan = 27,
    JoinTheAttack = 28,
    PassAndRun = 29,
    MarkTheLastGuy = 30,
    Dribbling = 31,
    InputPass = 32,
    InputShoot = 33,
};

}  // namespace Morwick::MatchEngine::Players

namespace Morwick::Utilities {
template <>
struct EnumNames<MatchEngine::Players::PassType> {
    using E = MatchEngine::Players::PassType;
    static constexpr EnumName<E> entries[] = {
        {E::ShortPass, "ShortPass"}, {E::LongPass, "LongPass"}, {E::ThroughtPass, "ThroughtPass"}};
};
}  // namespace Morwick::Utilities
