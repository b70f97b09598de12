// The small calculations of the tuning assets, the placement tables, the tactics and the ball's launch.
#include <gtest/gtest.h>

#include <cmath>

#include "match/ball/Ball.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/positions/PositionsTable.hpp"
#include "match/settings/EngineOptions_CrossBallSettings.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/GKSettings.hpp"
#include "match/settings/ThroughtPassOption.hpp"
#include "match/tactics/TeamTactics.hpp"
#include "match/utilities/LimitedCollection.hpp"

namespace {

using namespace Morwick::MatchEngine;
using Engine::Vector3;
using Morwick::Data::Positions;
using Curve = Engine::KeyframeCurve;

// Compares each axis on its own, so a failure tells which one is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(EngineSettingsTest, TheLongBallSkillCountsFromFifteenToTwentyFiveMetres) {
    const EngineSettings settings;
    struct Case {
        float distance, share;
    };
    // The share is linear between the two distances and clamped outside them: at 20 m it is (20 -
    // 15) / (25 - 15) = 0.5.
    for (const Case c : {Case{10, 0}, Case{15, 0}, Case{20, 0.5f}, Case{25, 1}, Case{40, 1}}) {
        EXPECT_FLOAT_EQ(settings.LongBallSkillPercentageAtDistance(c.distance), c.share) << c.distance;
    }
}

TEST(EngineSettingsTest, AShotRollWithThresholdZeroNeverShootsAndAboveHundredAlwaysDoes) {
    EngineSettings settings;
    // A curve with a single key has the same value everywhere. With all three at 1, distance and
    // angle drop out and the threshold depends on the tolerance alone.
    settings.AI_ShootToleranceDistanceCurveMod = Curve({{0, 1}});
    settings.AI_DistanceToAngleCurveMod = Curve({{0, 1}});
    settings.AI_ShootToleranceDividerAngleCurveMod = Curve({{0, 1}});
    settings.AI_ShootTolerance = 0.0f;
    // The roll is random, so one call would prove little; two hundred repeats make a stray hit at
    // the boundary likely to show.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(settings.ShootRoll(10, 20, 1));
    settings.AI_ShootTolerance = 101.0f;
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(settings.ShootRoll(10, 20, 1));
    // The division is in floating point, so a divider of zero gives infinity, which is above every
    // possible roll.
    settings.AI_ShootToleranceDividerAngleCurveMod = Curve({{0, 0}});
    EXPECT_TRUE(std::isinf(settings.ShootThreshold(10, 20, 1))) << "a zero divider never fails the roll";
}

TEST(ThroughtPassPointTest, FractionsAndLeadBuildThePoint) {
    ThroughtPassOption option;
    option.Name = "Lead";
    option.TakerVelocityMultiplier = 1.0f;
    const Vector3 receiver{30, 0, 20}, velocity{4, 0, -2}, goal{85, 0, 30};
    const ThroughtPassPoint ahead(option, receiver, velocity, goal);
    // The lead is the velocity times the multiplier, added to the receiver: (30 + 4, 0, 20 - 2).
    ExpectNear(ahead.Position, {34, 0, 18});
    EXPECT_EQ(ahead.OptionName, "Lead");
    EXPECT_EQ(ahead.PassTypes, option.PassTypes) << "shared, not copied";

    option.ToAttackMultiplier = 2.0f;  // Clamped to 1: the goal itself.
    ExpectNear(ThroughtPassPoint(option, receiver, velocity, goal).Position, goal);

    // Starts again from the defaults, because the attack multiplier of 1 would otherwise still
    // pull the point all the way to the goal.
    option = {};
    option.ToTargetGoalNetOnXAxis = 0.5f;
    option.ToTargetGoalNetOnZAxis = -1.0f;  // Clamped to 0.
    // Each axis moves by its own fraction of the way to the goal: x = 30 + 0.5 × (85 - 30) = 57.5,
    // while z keeps the receiver's 20.
    ExpectNear(ThroughtPassPoint(option, receiver, velocity, goal).Position, {57.5f, 0, 20});
}

TEST(CrossBallSettingsTest, ACrossIsAimedShortOfItsTargetAndEqualPointsStay) {
    EngineOptions::EngineOptions_CrossBallSettings settings;
    settings.distanceSubtractor = Curve({{0, 2}});
    settings.dragMinusPerDistance = 0.25f;
    // The curve gives 2 m at any distance, taken off along the line from start to target: 10 - 2 =
    // 8.
    ExpectNear(settings.CrossPoint({0, 0, 0}, {10, 0, 0}), {8, 0, 0});
    // Two equal points have no direction between them, and normalising a zero vector must not leak
    // NaN into the result.
    ExpectNear(settings.CrossPoint({5, 0, 5}, {5, 0, 5}), {5, 0, 5});
    // The drag allowance grows with distance: 0.25 × 20 = 5 m short, so the aim is at 15.
    ExpectNear(settings.TargetPointForDrag({0, 0, 0}, {20, 0, 0}), {15, 0, 0});
    ExpectNear(settings.TargetPointForDrag({3, 0, 3}, {3, 0, 3}), {3, 0, 3});
}

TEST(GKSettingsTest, TheGuardPointIsForwardByProgressAndAcrossByTheBall) {
    GKSettings settings;
    settings.shieldForwardRadiusCurve = Curve({{0, 2}, {1, 6}});
    settings.shieldSideLengthCurve = Curve({{0, -4}, {1, 4}});
    settings.shieldSideByForwardCurve = Curve({{0, 1}, {1, 0.5f}});
    // With no progress the keeper stands 2 forward. The ball at z = 60 is at the end of the side
    // curve, so he stands 4 × 1 across from the middle: 30 + 4 = 34.
    const auto [forward, z] = settings.GKPosition({40, 0, 60}, 0.0f, 60.0f);
    EXPECT_FLOAT_EQ(forward, 2.0f);
    EXPECT_FLOAT_EQ(z, 34.0f);
    // At full progress the side step is halved, and the ball is on the other side: 30 - 4 × 0.5 =
    // 28.
    EXPECT_FLOAT_EQ(settings.GKPosition({40, 0, 0}, 1.0f, 60.0f).second, 28.0f);
}

TEST(FieldPositionTest, APlaceIsMirroredForTheSideDefendingTheFarGoal) {
    const FieldPositions::FieldPosition place(Positions::CB, 0.2f, 0.25f);
    EXPECT_EQ(place.Name, "CB");
    using FieldPositions::FieldPositionUtility;
    // The vertical share runs along the length and the horizontal one across the width: 0.25 × 105
    // = 26.25 and 0.2 × 68 = 13.6.
    ExpectNear(FieldPositionUtility::PositionToVector3({1, 0, 0}, 105, 68, place), {26.25f, 0, 13.6f});
    // Both axes are mirrored, not just the length: 105 - 26.25 = 78.75 and 68 - 13.6 = 54.4.
    ExpectNear(FieldPositionUtility::PositionToVector3({-1, 0, 0}, 105, 68, place), {78.75f, 0, 54.4f});
    // A direction without any x part is treated like the positive one, so the place is not
    // mirrored.
    ExpectNear(FieldPositionUtility::PositionToVector3({0, 0, 1}, 105, 68, place), {26.25f, 0, 13.6f});
}

TEST(FieldPositionTest, ATableFindsAPlaceByPositionAndFailsWithoutOne) {
    FieldPositions::FormalPositioning table;
    table.SetPlaces({{Positions::GK, 0.5f, 0}, {Positions::CB, 0.5f, 0.2f}, {Positions::CB, 0.1f, 0.1f}});
    EXPECT_EQ(table.Places().size(), 2u) << "a second place of one position is dropped";
    // The first CB wins: 0.2 is kept and the later 0.1 is ignored.
    EXPECT_FLOAT_EQ(table.GetPosition(Positions::CB).VerticalPlacement, 0.2f);
    EXPECT_THROW(table.GetPosition(Positions::LW), std::out_of_range);
    EXPECT_THROW(table.GetPosition(Positions::CB | Positions::GK), std::out_of_range) << "one flag only";
}

// Switches off every influence on a player's place in every preset, so that a test can turn on one
// at a time and work out the result by hand. A slider of 0.5 is the neutral middle.
class TeamTacticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto manager = std::make_shared<Tactics::ManagerTactics>();
        for (auto& preset : manager->Presets) {
            for (auto& behaviour : preset.behaviours) {
                behaviour.DefenceAttackSlider = 0.5f;
                behaviour.HorizontalSuppress = 0.0f;
                behaviour.VerticalSuppress = 0.0f;
                behaviour.StayCloseToBallVertically = 0.0f;
                behaviour.PlayCloseToBallByBallProgressCurve = Curve({{0, 0}});
                behaviour.DefenceAttackSliderAddByBallProgress = Curve({{0, 0}});
                behaviour.HorizontalSupressGoingForwardCurve = Curve({{0, 0}});
                behaviour.HorizontalSupressGoingDefenseCurve = Curve({{0, 0}});
                behaviour.MarkOpponentByBallProgress = Curve({{0, 1}});
                // The ends lie exactly on halves, which is where rounding rules differ.
                behaviour.howManyPlayersWillChaseTheBall = Curve({{0, 2.5f}, {1, 3.5f}});
            }
        }
        tactics.managerTactics = manager;
        tactics.verticalDispersion = 0.0f;
        tactics.defenseHorizontalDispersion = 0.0f;
        tactics.sliderPowerCurveByDistanceToTarget = Curve({{0, 1}});
        tactics.MarkingDistanceByPlayerFieldProgress = Curve({{0, 2}});
        formal.SetPlaces({{Positions::CB, 0.25f, 0.2f}, {Positions::RB, 0.1f, 0.2f}, {Positions::GK, 0.5f, 0}});
    }

    // Places the centre back of a defending team on a 100 by 60 pitch, with the ball on the centre
    // spot, the own goal at x = 0 and the attack toward +x.
    Vector3 Place(Tactics::TacticPresetTypes preset, std::optional<Tactics::MarkedOpponent> mark = std::nullopt) const {
        return tactics.GetFieldPosition(formal, Positions::CB, preset, Tactics::TeamBehaviour::Defending, 0.5f, 100, 60,
                                        {50, 0, 30}, mark, {0, 0, 30}, {1, 0, 0});
    }

    Tactics::TeamTactics tactics;
    FieldPositions::FormalPositioning formal;
};

TEST_F(TeamTacticsTest, ANeutralSliderLeavesTheFormalPlace) {
    // The formal place in metres is 0.2 × 100 = 20 along the pitch and 0.25 × 60 = 15 across it.
    ExpectNear(Place(Tactics::TacticPresetTypes::Balanced), {20, 0, 15});
    SCOPED_TRACE("no preset chosen reads as the first");
    // The count value is one past the last preset, so it must not be used as an index into the
    // presets.
    ExpectNear(Place(Tactics::TacticPresetTypes::ParameterCount), {20, 0, 15});
}

TEST_F(TeamTacticsTest, TheSliderPushesUpOrDropsBackAndMarkingMovesOntoTheOpponent) {
    // SetUp created this object as non-const, so writing through the cast is well defined, and the
    // tactics see the change because they share it.
    auto& presets = const_cast<Tactics::ManagerTactics&>(*tactics.managerTactics).Presets;
    presets[5].behaviours[0].DefenceAttackSlider = 1.0f;  // Offensive: r = 0.5 × 80 ahead, × (0.2 × 0.5 + 0.5).
    presets[0].behaviours[0].DefenceAttackSlider = 0.0f;  // ParkTheBus: r = 1 × 20 behind, × (0.8 × 0.5 + 0.5).
    // The push ends at 20 + 24 = 44.
    EXPECT_NEAR(Place(Tactics::TacticPresetTypes::Offensive).x, 20 + 0.6f * 40, 1e-4f);
    // The drop ends at 20 - 18 = 2, still in front of the own goal line.
    EXPECT_NEAR(Place(Tactics::TacticPresetTypes::ParkTheBus).x, 20 - 0.9f * 20, 1e-4f);
    const Tactics::MarkedOpponent striker{{30, 0, 30}, 0.7f};
    SCOPED_TRACE("2 m goal-side of the marked striker");
    // The z of 30 is the opponent's own, not the formal 15, so marking overrides the place across
    // the pitch too.
    ExpectNear(Place(Tactics::TacticPresetTypes::Balanced, striker), {28, 0, 30});
}

TEST_F(TeamTacticsTest, DispersionSpreadsByTheBasePosition) {
    tactics.defenseHorizontalDispersion = 1.0f;
    tactics.verticalDispersion = 0.5f;
    tactics.fullBacksPositioningAddition = 0.25f;
    const auto cb = tactics.GetPosition(formal, Positions::CB);
    EXPECT_FLOAT_EQ(cb.HorizontalPlacement, 0.0f);  // 0.25 − 0.25 × 1
    // Vertical dispersion takes up a share of the room ahead: 0.2 + 0.5 × 0.8 = 0.6. For the full
    // back below, the addition raises that share to 0.75, giving 0.2 + 0.75 × 0.8 = 0.8.
    EXPECT_FLOAT_EQ(cb.VerticalPlacement, 0.6f);
    const auto rb = tactics.GetPosition(formal, Positions::RB);
    EXPECT_FLOAT_EQ(rb.HorizontalPlacement, 0.0f) << "clamped";
    EXPECT_FLOAT_EQ(rb.VerticalPlacement, 0.8f);
    // A place in the middle has no side to spread to, so it stays at 0.5.
    EXPECT_FLOAT_EQ(tactics.GetPosition(formal, Positions::GK).HorizontalPlacement, 0.5f);
}

TEST_F(TeamTacticsTest, ChasersRoundHalfToEvenAndALargeChanceNeverRuns) {
    const auto& preset =
        tactics.GetTacticSettings(Tactics::TacticPresetTypes::Balanced, Tactics::TeamBehaviour::Attacking);
    // 2.5 goes down to 2 and 3.5 goes up to 4. Rounding halves away from zero would give 3 for the
    // first.
    EXPECT_EQ(preset.HowManyPlayersWillChaseTheBall(0), 2);
    EXPECT_EQ(preset.HowManyPlayersWillChaseTheBall(1), 4);
    tactics.passAndRunChance = 20;
    tactics.passAndRunChanceModifierByBallProgress = Curve({{0, 1}});
    // The roll must be strictly above chance times modifier: 20 × 1 = 20, so 20 loses and 21 wins.
    EXPECT_FALSE(tactics.PassAndRunWins(0.5f, 20));
    EXPECT_TRUE(tactics.PassAndRunWins(0.5f, 21));
    tactics.passAndRunChanceModifierByBallProgress = Curve({{0, 5}});
    // 20 × 5 = 100, and the highest roll tried is 99.
    for (int roll = 0; roll < 100; ++roll) EXPECT_FALSE(tactics.PassAndRunWins(0.5f, roll));
}

TEST(LimitedCollectionTest, NewestFirstAndEmptySlotsAreNoMembers) {
    Utilities::LimitedCollection<const char*> names(2);
    for (const char* name : {"A", "B", "C"}) names.Add(name);
    EXPECT_EQ(names.Members(), (std::vector<const char*>{"C", "B"}));
    // A null still takes a slot and pushes B out, but it is skipped when the members are listed,
    // which leaves C alone.
    names.Add(nullptr);
    EXPECT_EQ(names.Members(), (std::vector<const char*>{"C"}));
    names.Clear();
    EXPECT_TRUE(names.Members().empty());

    enum class Stat { Shots, Passes };
    // An enum has no empty value. The five untouched slots hold the zero value, Shots, and all of
    // them are listed.
    const Utilities::LimitedCollection<Stat> stats(5);
    EXPECT_EQ(stats.Members(), std::vector<Stat>(5, Stat::Shots)) << "values count in every slot";
}

TEST(BallisticTest, ALaunchLandsOnItsTarget) {
    const float g = 9.81f;
    for (const float angle : {10.0f, 30.0f, 45.0f}) {
        const Vector3 v = Ball::calcBallisticVelocityVector({0, 0, 0}, {30, 0, 10}, angle, g);
        const float horizontal = std::hypot(v.x, v.z);
        // Start and target are at the same height, so the ball is in the air for twice the time it
        // needs to lose its upward speed; level speed times that must equal the distance.
        const float flight = 2.0f * v.y / g;
        EXPECT_NEAR(horizontal * flight, std::hypot(30.0f, 10.0f), 1e-2f) << angle;
        EXPECT_NEAR(std::atan2(v.y, horizontal) * Engine::Math::Rad2Deg, angle, 1e-3f);
    }
    // A level launch cannot come back to its own height 10 m away, so no speed solves this case.
    const Vector3 none = Ball::calcBallisticVelocityVector({0, 0, 0}, {10, 0, 0}, 0.0f, g);
    EXPECT_TRUE(std::isfinite(none.x) && std::isfinite(none.y)) << "no answer is zero, never NaN";
}

TEST(OffsideTest, APositionNearerTheGoalThanTheLineIsOffsideAndGoesBackOneMetre) {
    using Players::PlayerBase;
    // 80 is nearer the goal at 85 than the line at 75 is. The third argument points away from that
    // goal, so the corrected place is 75 - 1 = 74.
    EXPECT_EQ(PlayerBase::IsPositionOffside(80.0f, 85.0f, -1.0f, 75.0f), std::make_pair(true, 74.0f));
    EXPECT_FALSE(PlayerBase::IsPositionOffside(70.0f, 85.0f, -1.0f, 75.0f).first);
    // The same rule at the other end: the goal is at 0, so stepping back adds a metre, 10 + 1 =
    // 11.
    EXPECT_EQ(PlayerBase::IsPositionOffside(5.0f, 0.0f, 1.0f, 10.0f), std::make_pair(true, 11.0f));
    EXPECT_FALSE(PlayerBase::IsPositionOffside(10.0f, 0.0f, 1.0f, 10.0f).first) << "level is on side";
}

}  // namespace
