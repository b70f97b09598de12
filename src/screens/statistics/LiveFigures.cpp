/*
 * Turns the running counts of a match into the text of a statistics pop-up, in two steps.
 * ReadFigures reduces the counts to one SideFigures per side, and PreparePopup formats one kind of
 * figure from both, or returns none. The watched player and his height are not read from the
 * counts, so they keep their defaults until the caller fills them in. Nothing is kept between
 * calls.
 */
#include "screens/statistics/LiveFigures.hpp"

#include <algorithm>
#include <charconv>

#include "engine/math/Math.hpp"

namespace Morwick::UI::MatchThemes {
namespace {

// The shortest text that reads back as the same float: 2.5, 7.35, 1.
std::string Number(float value) {
    // A float's shortest form fits easily in 32 characters. to_chars writes no terminator, so the
    // string is built from the end pointer it returns.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Pair(int a, int b, const char* separator) { return std::to_string(a) + separator + std::to_string(b); }

using Figure = std::string (*)(const SideFigures&);

// Figure is a plain function pointer, so the lambdas passed in can capture nothing and must read
// everything from the side they are given. Both player blocks start hidden; WithPlayers fills them
// in.
LivePopup Both(std::string caption, const std::array<SideFigures, 2>& sides, Figure figure) {
    return {std::move(caption), {figure(sides[0]), figure(sides[1])}, {-1, -1}};
}

LivePopup WithPlayers(LivePopup popup, int home, int away) {
    popup.players = {home, away};
    return popup;
}

bool IsOneOf(int id, std::span<const int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The side's highest entry of a table; the table's own order (by id) settles ties.
template <class Map>
int BestOf(const Map& table, std::span<const int> ids, typename Map::mapped_type& best) {
    // The first listed player is taken whatever his value, even 0; after that the strict
    // comparison keeps the earlier entry on a tie. With entries 4:10 and 7:10 the result is 4. If
    // no listed player is in the table, the result is -1 and best is zero.
    int who = -1;
    best = {};
    for (const auto& [id, value] : table) {
        if (!IsOneOf(id, ids) || (who >= 0 && !(value > best))) continue;
        who = id;
        best = value;
    }
    return who;
}

// A player without an entry has simply not done the thing yet, so he counts as 0. That also covers
// the id -1 of a side without players.
int CountOf(const MatchEngine::PlayerCounts& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? 0 : found->second;
}

// The first of `ids` (team order) that `before` puts ahead of every other; -1 without players.
template <class Before>
int FirstBy(std::span<const int> ids, Before before) {
    // A negative value marks "nobody yet", so ids must be 0 or more. `before` must be strict:
    // returning true for equals would hand ties to the later player.
    int chosen = -1;
    for (const int id : ids)
        if (chosen < 0 || before(id, chosen)) chosen = id;
    return chosen;
}

// `side` indexes the team arrays and must match the team `ids` belongs to, 0 for home and 1 for
// away. The player tables cover both teams, which is why the lookups are limited to `ids`.
SideFigures ReadSide(const MatchEngine::MatchStatistics& c, std::span<const int> ids, size_t side) {
    SideFigures out;
    out.possession = c.possesioning.TeamPositioning[side];
    out.attempts = c.shooting.Attempts[side];
    out.attemptsOnTarget = c.shooting.AttemptsOnTarget[side];
    out.passes = c.passing.Passes[side];
    out.successfulPasses = c.passing.SuccesfulPasses[side];
    out.distance = c.runningDistance.TeamDistances[side];
    out.winnings = c.ballWinning.Winnings[side];
    out.losing = c.ballLosing.Losing[side];
    out.bestRunner = BestOf(c.runningDistance.PlayerDistances, ids, out.bestRun);
    out.bestDribbler = BestOf(c.dribbling.PlayerDribbling, ids, out.bestDribble);
    out.ballWinner = BestOf(c.ballWinning.PlayerBallWinning, ids, out.ballWinnerValue);

    const auto shots = [&](int id) { return CountOf(c.shooting.PlayerAttempt, id); };
    const auto onTarget = [&](int id) { return CountOf(c.shooting.PlayerAttemptOnTarget, id); };
    // Three attempts with one on target and two attempts with two on target both sum to 4; the
    // second player is chosen for having more on target.
    out.shooter = FirstBy(ids, [&](int a, int b) {
        const int sumA = shots(a) + onTarget(a), sumB = shots(b) + onTarget(b);
        return sumA != sumB ? sumA > sumB : onTarget(a) > onTarget(b);
    });
    out.shooterAttempts = shots(out.shooter);
    out.shooterOnTarget = onTarget(out.shooter);

    const auto passes = [&](int id) { return CountOf(c.passing.PlayerPassing, id); };
    const auto completed = [&](int id) { return CountOf(c.passing.PlayerSuccesfulPasses, id); };
    // On equal sums, fewer passes means more of them completed: 8 passes with 8 completed beats 10
    // with 6, both summing to 16.
    out.passer = FirstBy(ids, [&](int a, int b) {
        const int sumA = passes(a) + completed(a), sumB = passes(b) + completed(b);
        return sumA != sumB ? sumA > sumB : passes(a) < passes(b);
    });
    out.passerPasses = passes(out.passer);
    out.passerSuccessful = completed(out.passer);

    // The check on bestRated accepts the first player at any rating, so a side with players always
    // has a best one. Equal ratings keep the earlier player.
    for (const int id : ids) {
        const float rating = c.PlayerRating(id);
        if (out.bestRated < 0 || rating > out.bestRating) {
            out.bestRated = id;
            out.bestRating = rating;
        }
    }
    return out;
}

}  // namespace

std::array<SideFigures, 2> ReadFigures(const MatchEngine::MatchStatistics& counts,
                                       const std::array<std::span<const int>, 2>& ids) {
    return {ReadSide(counts, ids[0], 0), ReadSide(counts, ids[1], 1)};
}

// One unit is 10 metres. 735 gives "7.35 KM" and 55.6 gives "556 METERS". The limit is tested
// before rounding, so 99.96 still reads "1000 METERS".
std::string LocalizedDistance(float distance) {
    if (distance >= 100.0f) {
        // Hundredths of a kilometre, halves to the even neighbour.
        const int hundredths = Engine::Math::RoundToInt(distance);
        return Number(static_cast<float>(hundredths) / 100.0f) + " KM";
    }
    const float metres = distance * 1000.0f / 100.0f;
    return std::to_string(Engine::Math::RoundToInt(metres)) + " METERS";
}

// Most cases return none while either side's figure is too small to compare. Possession, team
// distance and rating have no such test and give a pop-up even at the start of a match.
std::optional<LivePopup> PreparePopup(StatisticsType type, const std::array<SideFigures, 2>& s) {
    const SideFigures& h = s[0];
    const SideFigures& a = s[1];
    switch (type) {
        case StatisticsType::PlayerToWatch:
            // Until the squads are known there is nobody to watch, and "0 cm" would say nothing.
            if (h.watchedPlayer < 0 || a.watchedPlayer < 0 || h.watchedHeight <= 0 || a.watchedHeight <= 0)
                return std::nullopt;
            return WithPlayers(Both("Player to Watch", s,
                                    [](const SideFigures& f) { return std::to_string(f.watchedHeight) + " cm"; }),
                               h.watchedPlayer, a.watchedPlayer);
        case StatisticsType::TeamPossession:
            return Both("Possession", s, [](const SideFigures& f) { return "%" + std::to_string(f.possession); });
        case StatisticsType::TeamAttempts:
            // One side without attempts is enough to skip this, unlike the ball winning and ball
            // loss cases below.
            if (h.attempts == 0 || a.attempts == 0) return std::nullopt;
            // Here the total comes first, "7 / 3" for seven attempts with three on target; the
            // passing and player figures put the successful part first, as in "12/15".
            return Both("Attempts", s,
                        [](const SideFigures& f) { return Pair(f.attempts, f.attemptsOnTarget, " / "); });
        case StatisticsType::TeamPassing:
            if (h.passes == 0 || a.passes == 0) return std::nullopt;
            return Both("Passes", s, [](const SideFigures& f) { return Pair(f.successfulPasses, f.passes, "/"); });
        case StatisticsType::TeamRunDistance:
            return Both("Dribbling", s, [](const SideFigures& f) { return LocalizedDistance(f.distance); });
        case StatisticsType::PlayerBestRunDistance:
            // Both best runners need 100 units, which print as "1 KM".
            if (h.bestRun < 100.0f || a.bestRun < 100.0f) return std::nullopt;
            return WithPlayers(Both("Distance", s, [](const SideFigures& f) { return LocalizedDistance(f.bestRun); }),
                               h.bestRunner, a.bestRunner);
        case StatisticsType::PlayerBestDribblingDistance:
            // The limit of 10 units prints as "100 METERS".
            if (h.bestDribble < 10.0f || a.bestDribble < 10.0f) return std::nullopt;
            return WithPlayers(
                Both("Best Dribblers", s, [](const SideFigures& f) { return LocalizedDistance(f.bestDribble); }),
                h.bestDribbler, a.bestDribbler);
        case StatisticsType::PlayerAttemps:
            if (h.shooterAttempts == 0 || a.shooterAttempts == 0) return std::nullopt;
            return WithPlayers(
                Both("Player Attemps", s,
                     [](const SideFigures& f) { return Pair(f.shooterOnTarget, f.shooterAttempts, "/"); }),
                h.shooter, a.shooter);
        case StatisticsType::PlayerPassing:
            if (h.passerPasses == 0 || a.passerPasses == 0) return std::nullopt;
            return WithPlayers(Both("Best Passers", s,
                                    [](const SideFigures& f) { return Pair(f.passerSuccessful, f.passerPasses, "/"); }),
                               h.passer, a.passer);
        case StatisticsType::PlayerRating:
            return WithPlayers(Both("Rating", s, [](const SideFigures& f) { return Number(f.bestRating); }),
                               h.bestRated, a.bestRated);
        case StatisticsType::PlayerBallWinning:
            if (h.ballWinnerValue == 0 || a.ballWinnerValue == 0) return std::nullopt;
            return WithPlayers(
                Both("Best Ball Winners", s, [](const SideFigures& f) { return std::to_string(f.ballWinnerValue); }),
                h.ballWinner, a.ballWinner);
        case StatisticsType::TeamBallWinning:
            // Skipped when both sides have 0; "3" against "0" is still worth showing.
            if (h.winnings == 0 && a.winnings == 0) return std::nullopt;
            return Both("Ball Winning", s, [](const SideFigures& f) { return std::to_string(f.winnings); });
        case StatisticsType::TeamBallLosing:
            if (h.losing == 0 && a.losing == 0) return std::nullopt;
            return Both("Ball Loss", s, [](const SideFigures& f) { return std::to_string(f.losing); });
    }
    // Reached by a value that is none of the enumerators, such as a number cast to the type.
    return std::nullopt;
}

}  // namespace Morwick::UI::MatchThemes
