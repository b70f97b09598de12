#pragma once
// The playing strength of a side's computer-driven players; the user's side always plays at `Legendary`.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::MatchEngine::Enums {

enum class AILevel : int32_t { Amateur = 0, SemiPro = 1, Professional = 2, WorldClass = 3, Legendary = 4 };

}  // namespace Morwick::MatchEngine::Enums

namespace Morwick::Utilities {
template <>
struct EnumNames<MatchEngine::Enums::AILevel> {
    using E = MatchEngine::Enums::AILevel;
    static constexpr EnumName<E> entries[] = {{E::Amateur, "Amateur"},
                                              {E::SemiPro, "SemiPro"},
                                              {E::Professional, "Professional"},
                                              {E::WorldClass, "WorldClass"},
                                              {E::Legendary, "Legendary"}};
};
}  // namespace Morwick::Utilities
