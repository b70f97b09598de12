/*
 * Draws the next statistic by weight and rejects types shown recently. The constructor works out
 * once which types the weights can produce. Draw checks that list first, because its loop ends
 * only if some reachable type is not recent.
 */
#include "screens/statistics/StatisticsChoice.hpp"

#include <algorithm>

namespace Morwick::UI::MatchThemes {

namespace {
// The pointers refer to the vector's own elements, so the vector must not grow or be reassigned
// afterwards.
std::vector<StatisticsOption*> PointersTo(std::vector<StatisticsOption>& options) {
    std::vector<StatisticsOption*> pointers;
    for (StatisticsOption& option : options) pointers.push_back(&option);
    return pointers;
}
}  // namespace

// Members are initialised in declaration order, and each of these needs the ones before it.
StatisticsChoice::StatisticsChoice(std::vector<StatisticsOption> options)
    : options_(std::move(options)), pointers_(PointersTo(options_)), dropper_(pointers_), drawable_(ReachableTypes()) {}

bool StatisticsChoice::IsRecent(StatisticsType type) const {
    bool found = false;
    showedStatistics.ForEachMember([&](StatisticsType member) { found = found || member == type; });
    return found;
}

std::vector<StatisticsType> StatisticsChoice::ReachableTypes() const {
    // A draw r in [0, total) picks the first option whose running sum reaches r: the first option wins
    // r = 0 whatever its weight, a later one only the draws its weight adds.
    std::vector<StatisticsType> drawable;
    int total = 0;
    for (const StatisticsOption& option : options_) total += option.Rate();
    // With all weights 0 the last draw is 0, which leaves the first option reachable.
    const int lastDraw = std::max(total - 1, 0);
    int sum = 0;
    for (size_t i = 0; i < options_.size(); ++i) {
        const int before = sum;
        sum += options_[i].Rate();
        // Weights 2 and 1 give draws 0 to 2; the second option would need a 3, so it is
        // unreachable. With 2 and 2 it is reached by 3.
        const bool reached = i == 0 || before + 1 <= std::min(sum, lastDraw);
        if (reached && std::find(drawable.begin(), drawable.end(), options_[i].SType) == drawable.end())
            drawable.push_back(options_[i].SType);
    }
    return drawable;
}

std::optional<StatisticsType> StatisticsChoice::Draw(Engine::Random& random) {
    // Also true for an empty list, so no options means no draw.
    if (std::none_of(drawable_.begin(), drawable_.end(), [&](StatisticsType t) { return !IsRecent(t); }))
        return std::nullopt;
    StatisticsOption* picked = nullptr;
    do {
        picked = dropper_.Select(random);
    } while (picked == nullptr || IsRecent(picked->SType));
    showedStatistics.Add(picked->SType);
    return picked->SType;
}

}  // namespace Morwick::UI::MatchThemes
