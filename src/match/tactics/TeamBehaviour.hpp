#pragma once
// A side's situation. The per-frame situation takes only 0 to 4; restarts also use 5 and 6; all seven key
// the tactic tables.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::MatchEngine::Tactics {

enum class TeamBehaviour : int32_t {
    Defending = 0,
    Attacking = 1,
    BallChasing = 2,
    WaitingForTeamGK = 3,
    WaitingForOpponentGK = 4,
    TeamThrowIn = 5,
    OpponentThrowIn = 6,
    ParameterCount = 7,  ///< The number of situations.
};

}  // namespace Morwick::MatchEngine::Tactics

namespace Morwick::Utilities {
template <>
struct EnumNames<MatchEngine::Tactics::TeamBehaviour> {
    using E = MatchEngine::Tactics::TeamBehaviour;
    static constexpr EnumName<E> entries[] = {{E::Defending, "Defending"},
                                              {E::Attacking, "Attacking"},
                                              {E::BallChasing, "BallChasing"},
                                              {E::WaitingForTeamGK, "WaitingForTeamGK"},
                                              {E::WaitingForOpponentGK, "WaitingForOpponentGK"},
                                              {E::TeamThrowIn, "TeamThrowIn"},
                                              {E::OpponentThrowIn, "OpponentThrowIn"}};
};
}  // namespace Morwick::Utilities
