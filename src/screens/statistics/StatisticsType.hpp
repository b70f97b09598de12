#pragma once
// The kinds of live statistic a pop-up compares between the two sides.
#include <array>
#include <cstdint>
#include <string_view>

namespace Morwick::UI::MatchThemes {

enum class StatisticsType : int32_t {
    PlayerToWatch = 0,
    TeamPossession = 1,
    TeamAttempts = 2,
    TeamPassing = 3,
    TeamRunDistance = 4,
    PlayerBestRunDistance = 5,
    PlayerBestDribblingDistance = 6,
    PlayerAttemps = 7,
    PlayerPassing = 8,
    PlayerRating = 9,
    PlayerBallWinning = 10,
    TeamBallWinning = 11,
    TeamBallLosing = 12,
};
inline constexpr int StatisticsTypeCount = 13;

}  // namespace Morwick::UI::MatchThemes
