/*
 * Chooses the statistics to show: `source` wins when set, otherwise the match manager's counts, or
 * null when it has none.
 */
#include "screens/flow/MatchFigures.hpp"

#include "match/manager/MatchManager.hpp"
#include "match/statistics/StatisticsManager.hpp"

namespace Morwick::UI::Flow {

const MatchEngine::MatchStatistics* MatchFigures::Current() {
    if (source) return source();
    const auto& statistics = MatchEngine::MatchManager::Statistics;
    return statistics ? &statistics->Counts() : nullptr;
}

}  // namespace Morwick::UI::Flow
