#pragma once
// The kind of restart the set-piece routine performs. `Foul` is never requested: there are no fouls in play.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::MatchEngine::Enums {

enum class FoulType : int32_t { Foul = 0, ThrowIn = 1, GoalKick = 2 };

}  // namespace Morwick::MatchEngine::Enums

namespace Morwick::Utilities {
template <>
struct EnumNames<MatchEngine::Enums::FoulType> {
    using E = MatchEngine::Enums::FoulType;
    static constexpr EnumName<E> entries[] = {{E::Foul, "Foul"}, {E::ThrowIn, "ThrowIn"}, {E::GoalKick, "GoalKick"}};
};
}  // namespace Morwick::Utilities
