#pragma once
// The numbers of the match so far, as the live and final statistics read them. The statistics module sets
// `source` once it can answer (the statistics manager declares no getters for most of them yet); until then all
// reads 0 (which the live pop-ups skip where 0 says nothing).
#include <array>
#include <functional>

#include "screens/statistics/LiveFigures.hpp"

namespace Morwick::UI::Flow {

struct MatchFigures {
    static inline std::function<std::array<MatchThemes::SideFigures, 2>()> source;
    static std::array<MatchThemes::SideFigures, 2> Current();
};

}  // namespace Morwick::UI::Flow
