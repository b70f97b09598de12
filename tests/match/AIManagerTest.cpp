/*
 * Checks when the schedule proposes a tactic preset and which one it picks from the two ratings
 * and the goal difference.
 */
#include <gtest/gtest.h>

#include "match/manager/AIManagerHandler.hpp"

using namespace Morwick::MatchEngine;
using Morwick::MatchEngine::Tactics::TacticPresetTypes;

TEST(AIManagerTest, DecidesAtOnceThenOncePerSecondAndOnlyOnChange) {
    AIManagerHandler::Schedule schedule;
    // ParameterCount stands for "no preset yet". It equals none of the expected choices, so the
    // first decision always counts as a change.
    auto none = TacticPresetTypes::ParameterCount;
    // Equal sides, level score: counter-attack, at once.
    EXPECT_EQ(schedule.Next(0.0f, none, 50, 70, 70, 0), TacticPresetTypes::CounterAttack);
    // Within the second nothing is decided, however the match has turned.
    EXPECT_EQ(schedule.Next(0.99f, TacticPresetTypes::CounterAttack, 50, 70, 70, -9), std::nullopt);
    // The same choice again raises nothing.
    EXPECT_EQ(schedule.Next(1.0f, TacticPresetTypes::CounterAttack, 50, 70, 70, 0), std::nullopt);
    // Trailing by nine: high pressure.
    EXPECT_EQ(schedule.Next(2.0f, TacticPresetTypes::CounterAttack, 50, 70, 70, -9), TacticPresetTypes::HighPressure);
}

TEST(AIManagerTest, RatingDifferenceBands) {
    struct Case {
        int own, opponent;
        TacticPresetTypes preset;
    };
    // The band follows own minus opponent: -25 and 25 still give CounterAttack, 26 gives Balanced
    // and -26 Defensive, while 75 and -75 reach HighPressure and ParkTheBus.
    for (const Case c : {Case{45, 70, TacticPresetTypes::CounterAttack}, Case{95, 70, TacticPresetTypes::CounterAttack},
                         Case{96, 70, TacticPresetTypes::Balanced}, Case{80, 5, TacticPresetTypes::HighPressure},
                         Case{44, 70, TacticPresetTypes::Defensive}, Case{5, 80, TacticPresetTypes::ParkTheBus}}) {
        // A new schedule for each case, so time 0 decides at once and no earlier choice holds it
        // back.
        AIManagerHandler::Schedule schedule;
        EXPECT_EQ(schedule.Next(0.0f, TacticPresetTypes::ParameterCount, 60, c.own, c.opponent, 1), c.preset)
            << c.own << " against " << c.opponent;
    }
}
