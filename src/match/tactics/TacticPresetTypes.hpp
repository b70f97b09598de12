#pragma once
// Tactic presets. A new side holds `ParameterCount`: none chosen yet, which the tables read as the first.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::MatchEngine::Tactics {

enum class TacticPresetTypes : int32_t {
    ParkTheBus = 0,
    Defensive = 1,
    CounterAttack = 2,
    Balanced = 3,
    HighPressure = 4,
    Offensive = 5,
    ParameterCount = 6,
};

}  // namespace Morwick::MatchEngine::Tactics

namespace Morwick::Utilities {
template <>
struct EnumNames<MatchEngine::Tactics::TacticPresetTypes> {
    using E = MatchEngine::Tactics::TacticPresetTypes;
    static constexpr EnumName<E> entries[] = {{E::ParkTheBus, "ParkTheBus"},       {E::Defensive, "Defensive"},
                                              {E::CounterAttack, "CounterAttack"}, {E::Balanced, "Balanced"},
                                              {E::HighPressure, "HighPressure"},   {E::Offensive, "Offensive"}};
};
}  // namespace Morwick::Utilities
