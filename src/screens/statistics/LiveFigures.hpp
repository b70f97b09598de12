#pragma once
// What a live-statistics pop-up says: its caption and each side's figure, from the numbers of the match so
// far, or nothing when the numbers would say nothing (no attempts yet, nobody has run 100 m...).
#include <array>
#include <optional>
#include <string>

#include <span>

#include "match/statistics/MatchStatistics.hpp"
#include "screens/statistics/StatisticsType.hpp"

namespace Morwick::UI::MatchThemes {

/// One side's numbers. Player figures are the side's best (or chosen) player's; `-1` ids mean none.
struct SideFigures {
    int possession = 0;  ///< Percent.
    int attempts = 0;
    int attemptsOnTarget = 0;
    int passes = 0;
    int successfulPasses = 0;
    float distance = 0.0f;  ///< Team distance in the statistics' units (100 show as 1 KM).
    int winnings = 0;
    int losing = 0;

    int watchedPlayer = -1;  ///< Player to watch.
    int watchedHeight = 0;   ///< Centimetres.
    int bestRunner = -1;
    float bestRun = 0.0f;
    int bestDribbler = -1;
    float bestDribble = 0.0f;
    int shooter = -1;
    int shooterAttempts = 0;
    int shooterOnTarget = 0;
    int passer = -1;
    int passerPasses = 0;
    int passerSuccessful = 0;
    int bestRated = -1;
    float bestRating = 0.0f;
    int ballWinner = -1;
    int ballWinnerValue = 0;
};

struct LivePopup {
    std::string caption;
    std::array<std::string, 2> figures;  ///< Home, away.
    std::array<int, 2> players{-1, -1};  ///< Whose block shows beside the figure; -1 hides it.
};

/// Each side's numbers from the match's counts; `ids` are each side's players on the pitch in team order.
/// A side's best in a table is its highest entry, ties to the lower id; the chosen shooter (most attempts
/// plus attempts on target, then most on target) and passer (most passes plus completed passes, then fewest
/// passes) go to the earlier player in team order on a remaining tie.
std::array<SideFigures, 2> ReadFigures(const MatchEngine::MatchStatistics& counts,
                                       const std::array<std::span<const int>, 2>& ids);

/// The pop-up for `type`, or none when it is skipped.
std::optional<LivePopup> PreparePopup(StatisticsType type, const std::array<SideFigures, 2>& sides);

/// "2.5 KM" from 100 units on, else "556 METERS": the one distance format of the match's screens.
std::string LocalizedDistance(float distance);

}  // namespace Morwick::UI::MatchThemes
