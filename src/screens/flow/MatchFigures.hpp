#pragma once
// The numbers of the match so far, as the live and final statistics read them. The statistics module sets
// `source` once it can answer; until then the possession comes from the statistics manager and the rest
// reads 0 (which the live pop-ups skip).
#include <array>
#include <functional>

#include "screens/statistics/LiveFigures.hpp"

namespace Morwick::UI::Flow {

struct MatchFigures {
    static inline std::function<std::array<MatchThemes::SideFigures, 2>()> source;
    static std::array<MatchThemes::SideFigures, 2> Current();
};

}  // namespace Morwick::UI::Flow
