#include "screens/flow/MatchFigures.hpp"

#include "match/manager/MatchManager.hpp"
#include "match/statistics/StatisticsManager.hpp"

namespace Morwick::UI::Flow {

std::array<MatchThemes::SideFigures, 2> MatchFigures::Current() {
    if (source) return source();
    std::array<MatchThemes::SideFigures, 2> sides{};
    if (const auto& statistics = MatchEngine::MatchManager::Statistics) {
        sides[0].possession = statistics->Possession(0);
        sides[1].possession = statistics->Possession(1);
    }
    return sides;
}

}  // namespace Morwick::UI::Flow
