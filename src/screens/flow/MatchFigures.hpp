#pragma once
// The counts of the match so far, as the live and final statistics read them: the running match's
// statistics manager, or none between matches. `source`, when set, answers instead (the screens' pictures
// show made-up numbers).
#include <functional>

#include "match/statistics/MatchStatistics.hpp"

namespace Morwick::UI::Flow {

struct MatchFigures {
    static inline std::function<const MatchEngine::MatchStatistics*()> source;
    static const MatchEngine::MatchStatistics* Current();
};

}  // namespace Morwick::UI::Flow
