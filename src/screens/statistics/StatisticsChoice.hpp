#pragma once
// Which live statistic opens next: a weighted draw over the configured options that never repeats one of
// the last five types shown (or skipped).
//
// When every type the weights can produce is among the last five, there is nothing to draw: `Draw` returns
// none at once instead of drawing for ever.
#include <optional>
#include <span>
#include <vector>

#include "core/utilities/Dropper.hpp"
#include "engine/math/Random.hpp"
#include "match/utilities/LimitedCollection.hpp"
#include "screens/statistics/StatisticsType.hpp"

namespace Morwick::UI::MatchThemes {

struct StatisticsOption : Shared::IDroppable {
    StatisticsOption(StatisticsType type, int pickRate) : SType(type), PickRate(pickRate) {}
    StatisticsType SType = StatisticsType::TeamPossession;
    int PickRate = 1;  ///< Weight, 0 or more.
    int Rate() const override { return PickRate; }
};

class StatisticsChoice {
public:
    static constexpr int RecentCount = 5;

    explicit StatisticsChoice(std::vector<StatisticsOption> options);
    StatisticsChoice(const StatisticsChoice&) = delete;  // The dropper points into its own options.
    StatisticsChoice& operator=(const StatisticsChoice&) = delete;

    /// A type not among the last five, recorded as shown; none when no such type can be drawn.
    std::optional<StatisticsType> Draw(Engine::Random& random);
    /// The types the weighted draw can produce at all, in option order.
    const std::vector<StatisticsType>& Drawable() const { return drawable_; }
    bool IsRecent(StatisticsType type) const;

private:
    std::vector<StatisticsType> ReachableTypes() const;

    std::vector<StatisticsOption> options_;
    std::vector<StatisticsOption*> pointers_;
    Shared::Dropper<StatisticsOption> dropper_;  ///< Made once: a draw allocates nothing.
    std::vector<StatisticsType> drawable_;
    /// The last five shown or skipped, newest first; starts full of `PlayerToWatch`, which the first whistle
    /// shows anyway.
    MatchEngine::Utilities::LimitedCollection<StatisticsType> showedStatistics{RecentCount};
};

}  // namespace Morwick::UI::MatchThemes
