#pragma once
// The side's placement and marking rules on plain values (indices into the side's squad), so they hold
// whatever the player objects become. All orderings are stable: equal keys keep squad or table order.
#include <functional>
#include <span>
#include <vector>

namespace Morwick::MatchEngine {

class TeamRules {
public:
    /// Kick-off matching by depth alone: result[k] is the place index given to the player of rank k, where
    /// players are ranked by their formal depth and places by their own depth, deepest (smallest) first.
    /// Returns (player index, place index) pairs, one per player; fewer places than players is a failure
    /// (`std::out_of_range`).
    static std::vector<std::pair<size_t, size_t>> MatchByDepth(std::span<const float> playerFormalDepths,
                                                               std::span<const float> placeDepths);

    /// Indices of `values` ordered by value, largest first when `descending`.
    static std::vector<size_t> StableOrder(std::span<const float> values, bool descending);
    /// The same into `order`, which keeps its room from call to call.
    static void StableOrder(std::span<const float> values, bool descending, std::vector<size_t>& order);

    /// Corner placement: players (already ordered tallest first) onto places (already ordered most advanced
    /// first). The first five places are shuffled among the first five players, the rest among the rest,
    /// until players or places run out. `shuffle` permutes a list of place indices in place.
    static std::vector<std::pair<size_t, size_t>> CornerAssignment(
        size_t playerCount, size_t placeCount, const std::function<void(std::vector<size_t>&)>& shuffle);

    /// The ball's distance from a side's goal line over the pitch length: 0 at it, 1 at the other.
    static float BallProgress(float ownGoalX, float ballX, int fieldEndX);
};

}  // namespace Morwick::MatchEngine
