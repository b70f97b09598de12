// The live statistics: which type opens next, when a type is skipped, and how its figures read.
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "screens/statistics/LiveFigures.hpp"
#include "screens/statistics/StatisticsChoice.hpp"

using namespace Morwick::UI::MatchThemes;
using T = StatisticsType;

namespace {

std::vector<StatisticsOption> AllThirteen() {
    std::vector<StatisticsOption> options;
    for (int i = 0; i < StatisticsTypeCount; ++i) options.emplace_back(static_cast<T>(i), 10);
    return options;
}

TEST(StatisticsChoiceTest, NeverRepeatsOneOfTheLastFiveAndReachesEveryKind) {
    StatisticsChoice choice(AllThirteen());
    Engine::Random random(7);
    std::vector<T> shown;
    std::set<T> seen;
    for (int i = 0; i < 400; ++i) {
        const std::optional<T> type = choice.Draw(random);
        ASSERT_TRUE(type.has_value());
        for (size_t back = 1; back <= 5 && back <= shown.size(); ++back)
            ASSERT_NE(*type, shown[shown.size() - back]) << "draw " << i;
        shown.push_back(*type);
        seen.insert(*type);
    }
    EXPECT_EQ(seen.size(), 13u);
}

TEST(StatisticsChoiceTest, NoPopupWhenNothingOutsideTheLastFiveCanBeDrawn) {
    // Five kinds with weight, one that its weight of 0 makes unreachable, and the last one, whose single
    // unit of weight the draw never lands on.
    StatisticsChoice choice({{T::TeamPossession, 3},
                             {T::TeamAttempts, 3},
                             {T::TeamPassing, 0},
                             {T::TeamRunDistance, 3},
                             {T::PlayerRating, 3},
                             {T::TeamBallWinning, 1}});
    EXPECT_EQ(choice.Drawable(),
              (std::vector<T>{T::TeamPossession, T::TeamAttempts, T::TeamRunDistance, T::PlayerRating}));
    Engine::Random random(3);
    // The recent list starts full of the player to watch; four draws use the four reachable kinds up.
    std::set<T> drawn;
    for (int i = 0; i < 4; ++i) drawn.insert(choice.Draw(random).value());
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_FALSE(choice.Draw(random).has_value());  // Returns at once instead of drawing for ever.
    EXPECT_FALSE(StatisticsChoice({}).Draw(random).has_value());
}

TEST(LiveFiguresTest, SkipsWhatWouldSayNothing) {
    std::array<SideFigures, 2> sides{};
    sides[0].attempts = 3;
    sides[1].attempts = 0;
    EXPECT_FALSE(PreparePopup(T::TeamAttempts, sides));
    EXPECT_FALSE(PreparePopup(T::TeamBallLosing, sides));
    sides[1].losing = 1;
    const auto loss = PreparePopup(T::TeamBallLosing, sides);
    ASSERT_TRUE(loss);
    EXPECT_EQ(loss->figures, (std::array<std::string, 2>{"0", "1"}));

    sides[0].bestRun = 99.9f;
    sides[1].bestRun = 100.0f;
    EXPECT_FALSE(PreparePopup(T::PlayerBestRunDistance, sides));
    sides[0].bestRun = 250.0f;
    EXPECT_EQ(PreparePopup(T::PlayerBestRunDistance, sides)->figures[1], "1 KM");

    sides[0].possession = 55;
    EXPECT_EQ(PreparePopup(T::TeamPossession, sides)->figures[0], "%55");
    // Kinds that are never skipped, each with its caption.
    for (T type : {T::TeamPossession, T::TeamRunDistance, T::PlayerRating})
        EXPECT_FALSE(PreparePopup(type, sides)->caption.empty());
}

TEST(LiveFiguresTest, PlayerToWatchNeedsAPlayerWithAHeightOnBothSides) {
    std::array<SideFigures, 2> sides{};
    EXPECT_FALSE(PreparePopup(T::PlayerToWatch, sides)) << "kick-off before the squads are known: no \"0 cm\"";
    sides[0].watchedPlayer = 9;
    sides[0].watchedHeight = 186;
    EXPECT_FALSE(PreparePopup(T::PlayerToWatch, sides));
    sides[1].watchedPlayer = 20;
    sides[1].watchedHeight = 171;
    const auto popup = PreparePopup(T::PlayerToWatch, sides);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->caption, "Player to Watch");
    EXPECT_EQ(popup->figures, (std::array<std::string, 2>{"186 cm", "171 cm"}));
    EXPECT_EQ(popup->players, (std::array<int, 2>{9, 20}));
}

TEST(LiveFiguresTest, EveryKindCanBeDrawnWithNumbersThatSaySomething) {
    std::array<SideFigures, 2> sides{};
    for (SideFigures& f : sides) {
        f.attempts = f.passes = f.shooterAttempts = f.passerPasses = f.ballWinnerValue = f.winnings = f.losing = 2;
        f.bestRun = 300.0f;
        f.bestDribble = 40.0f;
        f.watchedHeight = 180;
    }
    sides[0].watchedPlayer = 3;
    sides[1].watchedPlayer = 14;
    for (int i = 0; i < StatisticsTypeCount; ++i) EXPECT_TRUE(PreparePopup(static_cast<T>(i), sides)) << i;
}

TEST(LiveFiguresTest, ChoosesEachSidesShooterPasserAndBestFromItsOwnPlayers) {
    std::vector<int> all(22);
    for (int i = 0; i < 22; ++i) all[static_cast<size_t>(i)] = i;
    Morwick::MatchEngine::MatchStatistics counts(all);
    auto& shots = counts.shooting;
    auto& passes = counts.passing;
    // Home: 3 shots wide against 2 with 1 on target tie on the sum; more on target wins.
    shots.PlayerAttempt[1] = 3;
    shots.PlayerAttempt[4] = 2;
    shots.PlayerAttemptOnTarget[4] = 1;
    // 4 passes with 2 completed against 3 of 3 tie on the sum; fewer passes win.
    passes.PlayerPassing[2] = 4;
    passes.PlayerSuccesfulPasses[2] = 2;
    passes.PlayerPassing[7] = 3;
    passes.PlayerSuccesfulPasses[7] = 3;
    // The away side's runner covers more than anyone but is never the home side's best.
    counts.runningDistance.PlayerDistances[3] = 150.0f;
    counts.runningDistance.PlayerDistances[15] = 900.0f;
    shots.PlayerAttempt[12] = 1;
    passes.PlayerPassing[12] = 1;

    const std::span<const int> home(all.data(), 11), away(all.data() + 11, 11);
    const auto sides = ReadFigures(counts, {home, away});
    EXPECT_EQ(sides[0].shooter, 4);
    EXPECT_EQ(PreparePopup(T::PlayerAttemps, sides)->figures, (std::array<std::string, 2>{"1/2", "0/1"}));
    EXPECT_EQ(sides[0].passer, 7);
    EXPECT_EQ(PreparePopup(T::PlayerPassing, sides)->figures, (std::array<std::string, 2>{"3/3", "0/1"}));
    EXPECT_EQ(sides[0].bestRunner, 3);
    EXPECT_EQ(sides[1].bestRunner, 15);
    EXPECT_EQ(PreparePopup(T::PlayerBestRunDistance, sides)->players, (std::array<int, 2>{3, 15}));
}

TEST(LiveFiguresTest, DistanceText) {
    const std::pair<float, const char*> cases[] = {
        {250.0f, "2.5 KM"}, {100.0f, "1 KM"}, {55.55f, "556 METERS"}, {99.96f, "1000 METERS"}, {1234.5f, "12.34 KM"},
    };
    for (const auto& [distance, text] : cases) EXPECT_EQ(LocalizedDistance(distance), text) << distance;
}

}  // namespace
