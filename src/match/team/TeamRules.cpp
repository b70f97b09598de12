/*
 * Turns plain lists of numbers into player-to-place pairs for kick-offs and corners, and a ball
 * position into a share of the pitch. Sorting reorders a list of indices and leaves the values
 * alone, so each pair indexes straight into the caller's own arrays. Nothing is kept between
 * calls.
 */
#include "match/team/TeamRules.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/containers/StableSort.hpp"

namespace Morwick::MatchEngine {

std::vector<size_t> TeamRules::StableOrder(std::span<const float> values, bool descending) {
    std::vector<size_t> order;
    StableOrder(values, descending, order);
    return order;
}

void TeamRules::StableOrder(std::span<const float> values, bool descending, std::vector<size_t>& order) {
    order.resize(values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The comparison is strict, so equal values stay in the index order laid down by iota: {3, 1,
    // 3} descending gives 0, 2, 1.
    Engine::StableSort(order,
                       [&](size_t a, size_t b) { return descending ? values[a] > values[b] : values[a] < values[b]; });
}

std::vector<std::pair<size_t, size_t>> TeamRules::MatchByDepth(std::span<const float> playerFormalDepths,
                                                               std::span<const float> placeDepths) {
    if (placeDepths.size() < playerFormalDepths.size()) {
        throw std::out_of_range("kick-off table has fewer places than the side has players");
    }
    // Player depths {30, 10, 20} rank as 1, 2, 0 and place depths {5, 25, 15, 40} as 0, 2, 1, 3,
    // giving (1,0), (2,2), (0,1); place 3 stays empty.
    const std::vector<size_t> players = StableOrder(playerFormalDepths, false);
    const std::vector<size_t> places = StableOrder(placeDepths, false);
    std::vector<std::pair<size_t, size_t>> pairs;
    pairs.reserve(players.size());
    for (size_t rank = 0; rank < players.size(); ++rank) pairs.emplace_back(players[rank], places[rank]);
    return pairs;
}

std::vector<std::pair<size_t, size_t>> TeamRules::CornerAssignment(
    size_t playerCount, size_t placeCount, const std::function<void(std::vector<size_t>&)>& shuffle) {
    constexpr size_t FrontPlaces = 5;
    std::vector<size_t> front;
    std::vector<size_t> rest;
    for (size_t i = 0; i < placeCount; ++i) (i < FrontPlaces ? front : rest).push_back(i);
    if (shuffle) {
        shuffle(front);
        shuffle(rest);
    }
    std::vector<std::pair<size_t, size_t>> pairs;
    size_t player = 0;
    for (const std::vector<size_t>* group : {&front, &rest}) {
        for (size_t place : *group) {
            if (player >= playerCount) return pairs;
            pairs.emplace_back(player++, place);
        }
    }
    return pairs;
}

float TeamRules::BallProgress(float ownGoalX, float ballX, int fieldEndX) {
    // Avoids dividing by zero. The result is not clamped, so a ball beyond the far line gives more
    // than 1.
    if (fieldEndX <= 0) return 0.0f;
    return std::abs(ownGoalX - ballX) / static_cast<float>(fieldEndX);
}

}  // namespace Morwick::MatchEngine
