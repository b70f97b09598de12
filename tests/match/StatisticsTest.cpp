/*
 * Drives MatchStatistics by hand, without a match, and compares its counters with totals small
 * enough to work out on paper. Position samples go in through Step, which builds up possession and
 * distances, while passes, shots, saves and corners arrive as separate calls. Passes and shots
 * take two calls: the first opens a pending one and a later touch or goal settles it, so the order
 * of calls decides the result. Pairs hold the home side first and the away side second, and -1
 * stands for no side or no player. PlayerRating is then read from what has been gathered.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "match/statistics/MatchStatistics.hpp"

using namespace Morwick::MatchEngine;

namespace {

// Four players: 0 and 1 play at home, 11 and 12 away.
constexpr std::array<int, 4> Ids{0, 1, 11, 12};

// Each sample starts with the id, the side and the position. The array is returned by value, so a
// test can move its players without affecting another.
std::array<PlayerSample, 4> Standing() {
    return {PlayerSample{0, 0, {10, 0, 10}}, PlayerSample{1, 0, {20, 0, 10}}, PlayerSample{11, 1, {60, 0, 30}},
            PlayerSample{12, 1, {70, 0, 30}}};
}

}  // namespace

TEST(StatisticsTest, PossessionSharesFollowTheSideOnTheBall) {
    MatchStatistics stats(Ids);
    auto players = Standing();
    stats.Step(players, -1, 1.0f);
    EXPECT_EQ(stats.possesioning.TeamPositioning, (SideCounts{0, 0})) << "nobody has had the ball";
    // One second for each side gives 50 and 50. Two more for the home side make it 3 of 4 seconds,
    // hence 75 and 25.
    stats.Step(players, 0, 1.0f);
    stats.Step(players, 1, 1.0f);
    EXPECT_EQ(stats.possesioning.TeamPositioning, (SideCounts{50, 50}));
    stats.Step(players, 0, 1.0f);
    stats.Step(players, 0, 1.0f);
    EXPECT_EQ(stats.possesioning.TeamPositioning, (SideCounts{75, 25}));
    stats.Step(players, -1, 1.0f);
    EXPECT_EQ(stats.possesioning.TeamPositioning, (SideCounts{75, 25})) << "a loose ball counts for nobody";
}

TEST(StatisticsTest, RunningAndCarryingSkipTeleportsAndProtectedKeepers) {
    MatchStatistics stats(Ids);
    auto players = Standing();
    // Sets the positions from which the next Step measures.
    stats.ResetPositions(players);
    players[0].position.x += 3.0f;  // Carries the ball 3 m.
    players[0].holdsBall = true;
    players[2].position.z += 4.0f;  // A keeper walking with the ball in his hands: running, not dribbling.
    players[2].holdsBall = true;
    players[2].untouchableKeeper = true;
    // Three metres in 0.02 s is 150 m/s, yet it counts in full. Jumps are kept out by calling
    // ResetPositions, not by a limit on speed.
    stats.Step(players, 0, 0.02f);
    EXPECT_FLOAT_EQ(stats.runningDistance.PlayerDistances.at(0), 3.0f);
    EXPECT_FLOAT_EQ(stats.dribbling.PlayerDribbling.at(0), 3.0f);
    EXPECT_FLOAT_EQ(stats.runningDistance.PlayerDistances.at(11), 4.0f);
    EXPECT_FLOAT_EQ(stats.dribbling.PlayerDribbling.at(11), 0.0f);
    EXPECT_FLOAT_EQ(stats.runningDistance.TeamDistances[0], 3.0f);
    EXPECT_FLOAT_EQ(stats.runningDistance.TeamDistances[1], 4.0f);

    players[1].position = {42.5f, 0, 30};  // A restart puts him on the centre spot.
    // Must come after the move and before the next Step. Otherwise the jump from (20, 10) to
    // (42.5, 30) would be credited as about 30.1 m of running.
    stats.ResetPositions(players);
    stats.Step(players, 0, 0.02f);
    EXPECT_FLOAT_EQ(stats.runningDistance.PlayerDistances.at(1), 0.0f);

    PlayerSample stranger{99, 0, {5, 0, 5}};  // Not in the match: ignored, not added.
    stats.Step(std::span(&stranger, 1), 0, 0.02f);
    EXPECT_FALSE(stats.runningDistance.PlayerDistances.contains(99));
}

TEST(StatisticsTest, ScriptedPassesShotsAndGoals) {
    MatchStatistics stats(Ids);
    // Takes the side and then the passer, whereas OnControlBall takes only the side that got the
    // ball. The pass is completed when the two sides agree.
    stats.ProcessPass(0, 0);
    stats.OnControlBall(0);  // Completed.
    stats.ProcessPass(0, 1);
    stats.OnControlBall(1);  // Intercepted.
    stats.ProcessPass(1, 11);
    stats.OnControlBall(1);
    // Home made two passes and completed one, 50 percent; away completed its only one, 100
    // percent.
    EXPECT_EQ(stats.passing.Passes, (SideCounts{2, 1}));
    EXPECT_EQ(stats.passing.SuccesfulPasses, (SideCounts{1, 1}));
    EXPECT_EQ(stats.passing.PassingPercentage, (SideCounts{50, 100}));
    EXPECT_EQ(stats.passing.PlayerSuccesfulPasses.at(0), 1);
    EXPECT_EQ(stats.passing.PlayerSuccesfulPasses.at(1), 0);
    EXPECT_EQ(stats.passing.passerId, -1) << "every control ends the pending pass";

    stats.OnShoot(0, 1);
    stats.ProcessNextStep(0);  // His own keeper: not on target, the shot stays pending.
    EXPECT_EQ(stats.shooting.AttemptsOnTarget[0], 0);
    stats.ProcessNextStep(1);  // Saved by the other side.
    stats.OnSave(1, 11);
    EXPECT_EQ(stats.shooting.AttemptsOnTarget[0], 1);
    stats.ProcessNextStep(1);  // Nothing pending any more.
    EXPECT_EQ(stats.shooting.AttemptsOnTarget[0], 1);

    stats.OnShoot(0, 1);
    // The goal settles the pending shot as on target by itself, with no ProcessNextStep in
    // between.
    stats.OnGoal(0, 1);
    stats.OnGoal(1, -1);  // No scorer: nothing counted.
    EXPECT_EQ(stats.shooting.Attempts, (SideCounts{2, 0}));
    EXPECT_EQ(stats.shooting.AttemptsOnTarget, (SideCounts{2, 0}));
    EXPECT_EQ(stats.shooting.PlayerGoal.at(1), 1);
    EXPECT_EQ(stats.saves.BallSaves, (SideCounts{0, 1}));

    // A corner counts for the side attacking that goal: parts 0 and 1 give away its 2, and parts
    // 2, 3 and 3 give home its 3.
    for (int part : {0, 1, 2, 3, 3}) stats.OnCorner(part);
    EXPECT_EQ(stats.corners.CornerCount, (SideCounts{3, 2})) << "quarters 0 and 1 are at the home goal";
}

TEST(StatisticsTest, UnknownPasserStillCountsForTheSide) {
    MatchStatistics stats(Ids);
    // No entry is created for player 42, so a wrong id cannot add a player to the tables.
    stats.ProcessPass(0, 42);
    EXPECT_EQ(stats.passing.Passes[0], 1);
    EXPECT_FALSE(stats.passing.PlayerPassing.contains(42));
}

TEST(StatisticsTest, RatingsRoundToOneDecimalHalfToEven) {
    MatchStatistics stats(Ids);
    // Ten passes, six completed, two shots both on target, one goal: 10.5 + 1.2 + 2.2 + 0.5 + 2.
    for (int i = 0; i < 10; ++i) {
        // The first six passes are controlled by the passer's own side and the last four by the
        // other.
        stats.ProcessPass(0, 0);
        stats.OnControlBall(i < 6 ? 0 : 1);
    }
    for (int i = 0; i < 2; ++i) {
        stats.OnShoot(0, 0);
        stats.ProcessNextStep(1);
    }
    stats.OnGoal(0, 0);
    EXPECT_FLOAT_EQ(stats.PlayerRating(0), 16.4f);

    // Running distances whose tenth of a point falls on a half: 0.25 → 0.2, 0.35 → 0.4, 0.45 → 0.4.
    struct Case {
        float metres, rating;
    };
    // A hundred metres are worth one point. Rounding halves up would turn 25 m into 0.3 and 45 m
    // into 0.5, so those two cases tell the rules apart; 35 m gives 0.4 either way.
    for (const Case c : {Case{25, 0.2f}, Case{35, 0.4f}, Case{45, 0.4f}, Case{0, 0.0f}}) {
        // A new object for each case, since distances would otherwise add up from one to the next.
        MatchStatistics run(Ids);
        auto players = Standing();
        run.ResetPositions(players);
        players[1].position.x += c.metres;
        run.Step(players, -1, 0.02f);
        EXPECT_FLOAT_EQ(run.PlayerRating(1), c.rating) << c.metres << " m";
    }

    stats.OnLose(1, 12);
    // Player 12 had done nothing before, so one loss takes him below zero: ratings have no floor
    // there.
    EXPECT_FLOAT_EQ(stats.PlayerRating(12), -0.1f);
    EXPECT_FLOAT_EQ(stats.PlayerRating(7), 0.0f) << "an id outside the match rates 0";
}
