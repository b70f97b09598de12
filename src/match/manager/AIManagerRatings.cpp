#include <algorithm>
#include <cstdlib>

#include "engine/math/Math.hpp"
#include "match/manager/AIManagerHandler.hpp"

namespace Morwick::MatchEngine {

int AIManagerHandler::ConsiderPossessioning(int possessionPercent) { return std::max(possessionPercent, 20) / 100; }

float AIManagerHandler::OverallCheck(int ownOverall, int opponentOverall) {
    return static_cast<float>(ownOverall - opponentOverall) / 100.0f;
}

int AIManagerHandler::ScoreCheck(int goalMargin) {
    const int n = std::max(std::abs(goalMargin), 9);
    return 1 - goalMargin / n;  // Whole-number division truncates toward zero.
}

Tactics::TacticPresetTypes AIManagerHandler::Decide(int possessionPercent, int ownOverall, int opponentOverall,
                                                    int goalMargin) {
    const float sum = static_cast<float>(ConsiderPossessioning(possessionPercent)) +
                      OverallCheck(ownOverall, opponentOverall) + static_cast<float>(ScoreCheck(goalMargin));
    return static_cast<Tactics::TacticPresetTypes>(Engine::Math::RoundToInt(sum / 3.0f * 6.0f));
}

std::optional<Tactics::TacticPresetTypes> AIManagerHandler::Schedule::Next(float now,
                                                                           Tactics::TacticPresetTypes current,
                                                                           int possessionPercent, int ownOverall,
                                                                           int opponentOverall, int goalMargin) {
    if (now < nextChange) return std::nullopt;
    nextChange = now + UPDATE_TIME_OFFSET;
    const auto preset = Decide(possessionPercent, ownOverall, opponentOverall, goalMargin);
    if (preset == current) return std::nullopt;
    return preset;
}

}  // namespace Morwick::MatchEngine
