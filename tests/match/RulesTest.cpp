// The match manager's rules: situations, offside lines, density, the clock and the goal's credit.
#include <gtest/gtest.h>

#include "match/manager/MatchRules.hpp"

namespace {

using Morwick::MatchEngine::MatchRules;
using Morwick::MatchEngine::Enums::MatchStatus;
using Morwick::MatchEngine::Tactics::TeamBehaviour;
using Holder = MatchRules::Holder;

TEST(MatchRulesTest, SituationsOfBothSides) {
    struct Case {
        std::optional<Holder> holder;
        std::optional<int> lastHolder;
        TeamBehaviour home, away;
    };
    // A holder is a side and whether he is the goalkeeper. The current holder outweighs the last
    // one, as in the second row, where side 1 attacks although side 0 held the ball before. With a
    // loose ball the last holder's side still counts as attacking, and both sides chase only when
    // there is neither.
    const Case cases[] = {
        {Holder{0, false}, std::nullopt, TeamBehaviour::Attacking, TeamBehaviour::Defending},
        {Holder{1, false}, 0, TeamBehaviour::Defending, TeamBehaviour::Attacking},
        {Holder{0, true}, std::nullopt, TeamBehaviour::WaitingForTeamGK, TeamBehaviour::WaitingForOpponentGK},
        {Holder{1, true}, 1, TeamBehaviour::WaitingForOpponentGK, TeamBehaviour::WaitingForTeamGK},
        {std::nullopt, 1, TeamBehaviour::Defending, TeamBehaviour::Attacking},
        {std::nullopt, std::nullopt, TeamBehaviour::BallChasing, TeamBehaviour::BallChasing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchRules::Situation(0, c.holder, c.lastHolder), c.home);
        EXPECT_EQ(MatchRules::Situation(1, c.holder, c.lastHolder), c.away);
    }
}

TEST(MatchRulesTest, PlayersMoveOnlyInPlayAndNotDuringAThrowIn) {
    EXPECT_TRUE(MatchRules::CanIMove(MatchStatus::Playing, TeamBehaviour::Attacking));
    // The status is a set of flags, so Playing still counts when Special is set beside it.
    EXPECT_TRUE(MatchRules::CanIMove(MatchStatus::Playing | MatchStatus::Special, TeamBehaviour::Defending));
    EXPECT_FALSE(MatchRules::CanIMove(MatchStatus::WaitingForKickOff, TeamBehaviour::Attacking));
    EXPECT_FALSE(MatchRules::CanIMove(MatchStatus::Playing, TeamBehaviour::TeamThrowIn));
    EXPECT_FALSE(MatchRules::CanIMove(MatchStatus::Playing, TeamBehaviour::OpponentThrowIn));
}

TEST(MatchRulesTest, TheOffsideLineIsTheSecondLastPlayerUnlessBallOrHalfwayIsNearer) {
    // Distance from the defended goal decides, not the order in the array. The arguments after the
    // players are that goal's x, halfway, the ball and the pitch length.
    const float keeperAndDefenders[] = {1.0f, 25.0f, 10.0f, 30.0f};  // Second-nearest to x = 0 stands at 10.
    EXPECT_FLOAT_EQ(*MatchRules::OffsideLineX(keeperAndDefenders, 0.0f, 52.5f, 5.0f, 105), 5.0f) << "ball nearer";
    EXPECT_FLOAT_EQ(*MatchRules::OffsideLineX(keeperAndDefenders, 0.0f, 52.5f, 80.0f, 105), 10.0f);
    const float pushedUp[] = {20.0f, 60.0f, 58.0f};  // Second-last at 58, beyond halfway.
    EXPECT_FLOAT_EQ(*MatchRules::OffsideLineX(pushedUp, 0.0f, 52.5f, 80.0f, 105), 52.5f) << "halfway nearer";
    // Distances to the goal at 105 are 1, 15 and 10, so the second-last player stands at 95. The
    // ball at 99 is nearer to the goal and sets the line.
    const float awaySide[] = {104.0f, 90.0f, 95.0f};  // Attacked goal at x = 105: second-last at 95.
    EXPECT_FLOAT_EQ(*MatchRules::OffsideLineX(awaySide, 105.0f, 52.5f, 99.0f, 105), 99.0f);
    const float tie[] = {4.0f, -4.0f, 4.0f};  // Equal distances keep the players' order.
    EXPECT_FLOAT_EQ(*MatchRules::OffsideLineX(tie, 0.0f, 52.5f, 80.0f, 105), 0.0f)
        << "the second in order stands at -4, clamped to the pitch";
    // One player has no second-last, so the result is empty and callers must check it before use.
    const float alone[] = {3.0f};
    EXPECT_FALSE(MatchRules::OffsideLineX(alone, 0.0f, 52.5f, 80.0f, 105));
}

TEST(MatchRulesTest, DensityCountsTheKeeperInTheSquadButNotInTheSum) {
    const float outfield[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};  // Sum 550 over 11: 50.
    // The players' mean of 50 is then averaged with the last argument: (50 + 70) / 2 = 60.
    // Dividing by the ten outfield players would give 55 and so 62.5. An empty squad returns the
    // last argument unchanged, with no division by zero.
    EXPECT_FLOAT_EQ(MatchRules::DensityX(outfield, 11, 70.0f), 60.0f);
    EXPECT_FLOAT_EQ(MatchRules::DensityX({}, 0, 30.0f), 30.0f);
}

TEST(MatchRulesTest, TheClockStopsAtNinetyAndTheWhistleWaitsForTheMiddleNinth) {
    // The clock gains the time step times the rate: 10 + 0.02 * 0.1 = 10.002. A step past the end
    // is cut to exactly 90, as with 89 + 5.
    EXPECT_FLOAT_EQ(MatchRules::AdvanceClock(10.0f, 0.02f, 0.1f), 10.002f);
    EXPECT_FLOAT_EQ(MatchRules::AdvanceClock(89.999f, 0.02f, 0.1f), 90.0f);
    EXPECT_FLOAT_EQ(MatchRules::AdvanceClock(89.0f, 1.0f, 5.0f), 90.0f);
    // For 105 m the zone runs from about 46.67 to 58.33, and both bounds are outside it. The
    // values 46.7 and 58.3 lie just within.
    EXPECT_FALSE(MatchRules::IsInFinalWhistleZone(105.0f / 2.25f, 105));
    EXPECT_FALSE(MatchRules::IsInFinalWhistleZone(105.0f - 105.0f / 2.25f, 105));
    EXPECT_TRUE(MatchRules::IsInFinalWhistleZone(46.7f, 105));
    EXPECT_TRUE(MatchRules::IsInFinalWhistleZone(58.3f, 105));
    EXPECT_FALSE(MatchRules::IsInFinalWhistleZone(30.0f, 105));
}

TEST(MatchRulesTest, AGoalIsCreditedToTheHolderThenTheToucherThenTheNearest) {
    using Source = MatchRules::ScorerSource;
    // The arguments are the scoring side, the holder's side and the last toucher's side. The first
    // of the two who belongs to the scoring side gets the goal. If neither does, or neither is
    // known, it falls to the nearest player.
    EXPECT_EQ(MatchRules::ChooseScorer(0, 0, 1), Source::HolderOrLastHolder);
    EXPECT_EQ(MatchRules::ChooseScorer(0, 1, 0), Source::LastTouched);
    EXPECT_EQ(MatchRules::ChooseScorer(0, 1, 1), Source::NearestToBall) << "an own goal";
    EXPECT_EQ(MatchRules::ChooseScorer(1, std::nullopt, std::nullopt), Source::NearestToBall);
    const Engine::Vector3 players[] = {{10, 0, 10}, {3, 0, 4}, {-3, 0, 4}};
    // The distances are about 14.1, 5 and 5, so the tie goes to the lower index, 1. An empty list
    // has no nearest player and gives no index.
    EXPECT_EQ(MatchRules::NearestTo(players, {0, 0, 0}), 1u) << "the first on equal distances";
    EXPECT_FALSE(MatchRules::NearestTo({}, {0, 0, 0}));
}

TEST(MatchRulesTest, AReactionOfEightyHoldsAChoiceForEightyMilliseconds) {
    // The result is a point in time, not a duration: 12 s plus 80 / 1000 s.
    EXPECT_FLOAT_EQ(MatchRules::ReactionDelay(12.0f, 80), 12.08f);
}

}  // namespace
