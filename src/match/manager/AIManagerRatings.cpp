/*
 * Holds the arithmetic behind the computer manager: three ratings, their conversion to a preset
 * and the timing of decisions. The live getters fetch match data and pass it to static functions
 * of plain numbers, so the same rules can be run without a match.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/math/Math.hpp"
#include "match/manager/AIManagerHandler.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/statistics/StatisticsManager.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine {

namespace {
// A side without a team record counts as 0 overall.
int OverallOf(const GameTeam& team) { return team.Team.Team ? team.Team.Team->Overall() : 0; }
}  // namespace

int ConsiderPossessioning::Rating(int possessionPercent) { return std::max(possessionPercent, 20) / 100; }

float ConsiderPossessioning::GetOffensiveness() const {
    // Index 0 is the home side. Without statistics the share is taken as 0, which rates 0.
    const int side = handler_->HomeOrAway() ? 1 : 0;
    return static_cast<float>(Rating(MatchManager::Statistics ? MatchManager::Statistics->Possession(side) : 0));
}

float OverallCheck::Rating(int ownOverall, int opponentOverall) {
    // Divides as a float, so small gaps survive: 84 against 79 gives 0.05.
    return static_cast<float>(ownOverall - opponentOverall) / 100.0f;
}

float OverallCheck::GetOffensiveness() const {
    return Rating(OverallOf(handler_->Team()), OverallOf(handler_->Opponent()));
}

int ScoreCheck::Rating(int goalMargin) {
    // At least 9, so a draw never divides by zero. A lead of 3 gives 1 - 3/9 = 1, and trailing by
    // 10 gives 1 - (-10/10) = 2.
    const int n = std::max(std::abs(goalMargin), 9);
    return 1 - goalMargin / n;  // Whole-number division truncates toward zero.
}

float ScoreCheck::GetOffensiveness() const {
    const MatchManager* manager = MatchManager::Current();
    // Counted from the home side and negated below for the away side, so a positive margin means
    // leading for either.
    const int margin = manager ? manager->homeTeamScore - manager->awayTeamScore : 0;
    return static_cast<float>(Rating(handler_->HomeOrAway() ? -margin : margin));
}

Tactics::TacticPresetTypes AIManagerHandler::Preset(float offensivenessSum) {
    // A sum of 1.05 gives 2.1 and so preset 2.
    return static_cast<Tactics::TacticPresetTypes>(Engine::Math::RoundToInt(offensivenessSum / 3.0f * 6.0f));
}

namespace {
// Adds the same three ratings that `Run` collects from its behaviours; a new rating has to be
// added in both places.
float Sum(int possessionPercent, int ownOverall, int opponentOverall, int goalMargin) {
    return static_cast<float>(ConsiderPossessioning::Rating(possessionPercent)) +
           OverallCheck::Rating(ownOverall, opponentOverall) + static_cast<float>(ScoreCheck::Rating(goalMargin));
}
}  // namespace

Tactics::TacticPresetTypes AIManagerHandler::Decide(int possessionPercent, int ownOverall, int opponentOverall,
                                                    int goalMargin) {
    return Preset(Sum(possessionPercent, ownOverall, opponentOverall, goalMargin));
}

std::optional<Tactics::TacticPresetTypes> AIManagerHandler::Schedule::Next(float now,
                                                                           Tactics::TacticPresetTypes current,
                                                                           float offensivenessSum) {
    if (now < nextChange) return std::nullopt;
    // Moved on before the comparison, so an unchanged preset also waits its full second. It counts
    // from `now`: a decision at 12.4 makes the next due at 13.4, and late frames are not made up.
    nextChange = now + UPDATE_TIME_OFFSET;
    const auto preset = Preset(offensivenessSum);
    if (preset == current) return std::nullopt;
    return preset;
}

std::optional<Tactics::TacticPresetTypes> AIManagerHandler::Schedule::Next(float now,
                                                                           Tactics::TacticPresetTypes current,
                                                                           int possessionPercent, int ownOverall,
                                                                           int opponentOverall, int goalMargin) {
    return Next(now, current, Sum(possessionPercent, ownOverall, opponentOverall, goalMargin));
}

}  // namespace Morwick::MatchEngine
