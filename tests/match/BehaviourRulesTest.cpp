// The AI behaviours' decisions on plain numbers: gates, curves, candidate filters and targets.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "match/players/behaviours/BallChasingBehaviour.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/GoalkeeperBehaviours.hpp"
#include "match/players/behaviours/PassingBehaviour.hpp"
#include "match/players/behaviours/RunForwardWithBallBehaviour.hpp"
#include "match/players/behaviours/ShootingBehaviour.hpp"

namespace {

using namespace Morwick::MatchEngine::Players::Behaviours::Rules;
namespace B = Morwick::MatchEngine::Players::Behaviours;
using V = Engine::Vector3;

TEST(ShootingRulesTest, NoShotFromBesideThePostAtTheLine) {
    const V goal{85.0f, 0.0f, 30.0f};
    // 3 from the line, 5 to the side, turned away from both posts: no shot.
    EXPECT_FALSE(CanShoot({82.0f, 0.0f, 35.0f}, goal, 81.0f));
    EXPECT_TRUE(CanShoot({82.0f, 0.0f, 35.0f}, goal, 79.0f));    // Angle allows it.
    EXPECT_TRUE(CanShoot({78.0f, 0.0f, 35.0f}, goal, 85.0f));    // Far enough from the line.
    EXPECT_TRUE(CanShoot({82.0f, 0.0f, 33.0f}, goal, 85.0f));    // In front of the goal.
    EXPECT_NEAR(FlatAngle({1, 0, 0}, {1, 5, 1}), 45.0f, 1e-3f);  // Height does not count.
}

TEST(ShootingRulesTest, ToleranceAndOneOnOne) {
    using Shot = B::ShootingBehaviour;
    const Shot::KeeperSkills average{50, 50, 50, 50, 50};
    // Shooter value at skill 60 is 1, keeper value at 50 is 0.25, no height: 1 × 2 + 1 − 0.25.
    EXPECT_NEAR(Shot::toleranceMod(average, 60, 60, 0.5f, 0.0f, 2.0f), 2.75f, 1e-4f);
    // Never below 1, however strong the keeper.
    EXPECT_FLOAT_EQ(Shot::toleranceMod({100, 100, 100, 100, 100}, 0, 0, 0.0f, 0.0f, 0.5f), 1.0f);
    // A lofted ball in the box adds a lot: progress 0.9 gives ×1, height 1 gives 40.
    EXPECT_NEAR(Shot::toleranceMod(average, 60, 60, 0.9f, 1.0f, 1.0f), 1.75f + 40.0f, 1e-3f);

    const float goalX = 85.0f;
    EXPECT_FALSE(IsOneOnOne(goalX, {81.0f, 0, 30}, {79.0f, 0, 30}));  // Keeper 4 out: no bonus.
    EXPECT_TRUE(IsOneOnOne(goalX, {79.0f, 0, 30}, {72.0f, 0, 30}));
    EXPECT_FALSE(IsOneOnOne(goalX, {79.0f, 0, 30}, {69.0f, 0, 30}));  // 10 from the shooter.
}

TEST(CrossingRulesTest, ChanceAndCandidates) {
    using Cross = B::CrossingBehaviour;
    EXPECT_FLOAT_EQ(Cross::CROSS_CHANCE_BY_BALL_PROGRESS.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Cross::CROSS_CHANCE_BY_BALL_PROGRESS.Evaluate(0.95f) * 2.0f, 120.0f);
    // Field progress 0.9 allows 5 behind the crosser, 0.96 allows 15.
    EXPECT_FLOAT_EQ(Cross::MAX_BACKWARDS_DIFF.Evaluate(0.9f), 5.0f);
    EXPECT_FLOAT_EQ(Cross::MAX_BACKWARDS_DIFF.Evaluate(0.96f), 15.0f);

    const V crosser{76.0f, 0.0f, 5.0f};  // Attacking toward +x, near the low touchline; half width 30.
    const V sixBehind{70.0f, 0.0f, 25.0f};
    EXPECT_FALSE(Cross::IsCandidate(crosser, sixBehind, 60, 0.9f, 1.0f));
    EXPECT_TRUE(Cross::IsCandidate(crosser, sixBehind, 60, 0.96f, 1.0f));
    EXPECT_FALSE(Cross::IsCandidate(crosser, {80.0f, 0.0f, 15.0f}, 60, 0.96f, 1.0f));  // Only 10 across.
    // A receiver must stand nearer the pitch's long axis than the crosser, by more than 1.
    EXPECT_FALSE(Cross::IsCandidate({76.0f, 0, 20}, {70.0f, 0, 4}, 60, 0.96f, 1.0f));
    EXPECT_TRUE(Cross::IsCandidate({76.0f, 0, 4}, {70.0f, 0, 20}, 60, 0.96f, 1.0f));
    // The same geometry mirrored for the side attacking toward −x.
    EXPECT_TRUE(Cross::IsCandidate({9.0f, 0, 5}, {15.0f, 0, 25}, 60, 0.96f, -1.0f));
    EXPECT_FALSE(Cross::IsCandidate({9.0f, 0, 5}, {15.0f, 0, 25}, 60, 0.9f, -1.0f));
}

TEST(ChasingRulesTest, RequiredChasersStopAtTheFirstTooFar) {
    struct Case {
        std::vector<float> distances;
        int required;
    };
    const Case cases[] = {
        {{}, 1},
        {{3.0f}, 1},
        {{3.0f, 15.0f}, 2},
        {{3.0f, 21.0f}, 1},
        {{3.0f, 20.0f, 29.0f}, 3},
        {{3.0f, 25.0f, 29.0f}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RequiredChasers(c.distances), c.required) << c.distances.size();
}

TEST(ChasingRulesTest, AChaserRunsThroughABallLyingStillAndMeetsAMovingOneWhereItWillBe) {
    // Through a still ball by more than any arrival radius, along the line he comes in on, on the grass.
    const V through = ThroughAStillBall({10.0f, 0.0f, 10.0f}, {10.0f, 0.11f, 10.5f}, 0.0f);
    EXPECT_NEAR(through.x, 10.0f, 1e-5f);
    EXPECT_NEAR(through.z, 10.5f + STILL_BALL_OVERRUN, 1e-5f);
    EXPECT_GT(STILL_BALL_OVERRUN, 0.75f) << "beyond the widest player's arrival radius";
    EXPECT_EQ(ThroughAStillBall({0, 0, 0}, {0, 0, 5}, STILL_BALL_SPEED), V(0, 0, 5));
    EXPECT_EQ(ThroughAStillBall({3, 0, 4}, {3, 0.11f, 4}, 0.0f), V(3, 0.11f, 4)) << "already on it";
}

TEST(ChasingRulesTest, GiveWayRadiusCautionAndTackle) {
    using Chase = B::BallChasingBehaviour;
    const auto giveWay = [](float progress) {
        return Chase::MAX_CHASERS_DISTANCE_TOEACHOTHER -
               Chase::DISTANCE_TO_EACHOTHER_SUBTRACT_BY_BALLPROGRESS.Evaluate(progress);
    };
    EXPECT_FLOAT_EQ(giveWay(0.0f), 3.0f);
    EXPECT_FLOAT_EQ(giveWay(0.25f), 7.0f);
    EXPECT_FLOAT_EQ(giveWay(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Chase::CAUTION_CURVE_FIELD_PROGRESS.Evaluate(0.4f), 0.09f);
    EXPECT_FLOAT_EQ(Chase::CAUTION_CURVE_FIELD_PROGRESS.Evaluate(1.0f), 0.03f);
    // In front of a holder who runs at him (dot −1), 1 away: tackle; behind him (dot 1): no.
    EXPECT_TRUE(ShouldTackleNow(-1.0f, 1.0f));
    EXPECT_FALSE(ShouldTackleNow(1.0f, 1.0f));
    EXPECT_FALSE(ShouldTackleNow(-1.0f, 1.4f));
    // A holder standing still is tackled from any side once the presser is close.
    EXPECT_TRUE(ShouldTackleNow(1.0f, 1.0f, true));
    EXPECT_FALSE(ShouldTackleNow(1.0f, 1.4f, true));
}

TEST(PositioningRulesTest, EffortStepUpAndOffsideDrift) {
    EXPECT_EQ(RequiredMovementType({0, 0, 0}, {5, 0, 0}), MovementType::BestHeCanDo);
    EXPECT_EQ(RequiredMovementType({0, 0, 0}, {3, 0, 0}), MovementType::Normal);
    EXPECT_EQ(RequiredMovementType({0, 0, 0}, {2, 0, 0}), MovementType::Relax);

    // 3 behind a loose ball, attacking +x: halfway to 5 behind, so 4 behind.
    EXPECT_FLOAT_EQ(DefensiveStepUpX(37.0f, 40.0f, 1.0f).value(), 36.0f);
    EXPECT_FLOAT_EQ(DefensiveStepUpX(43.0f, 40.0f, -1.0f).value(), 44.0f);
    EXPECT_FALSE(DefensiveStepUpX(30.0f, 40.0f, 1.0f));

    // On the high-z side with the ball going +x the offside player walks toward low z.
    EXPECT_LT(OffsideDriftDirection({1, 0, 0}, 45.0f, 60).z, 0.0f);
    EXPECT_GT(OffsideDriftDirection({1, 0, 0}, 15.0f, 60).z, 0.0f);
}

TEST(OffBallRulesTest, MarkersJoinEffortAndRunsBehind) {
    // Two onside opponents, three own outfield players: only the two deepest mark.
    EXPECT_EQ(MarkerPlace(0, 2), 0u);
    EXPECT_EQ(MarkerPlace(1, 2), 1u);
    EXPECT_FALSE(MarkerPlace(2, 2));
    EXPECT_FALSE(MarkerPlace(3, 6));  // Never more than three.

    EXPECT_EQ(JoinEffort(0.3f), MovementType::Relax);
    EXPECT_EQ(JoinEffort(0.52f), MovementType::Normal);
    EXPECT_EQ(JoinEffort(0.6f), MovementType::BestHeCanDo);
    // Ball at 50 (progress 0.5), line at 70, percentage 1: halfway between ball − 1 and line − 1.
    EXPECT_FLOAT_EQ(JoinRunX(50.0f, 70.0f, 1.0f, 0.5f, 1.0f), 59.0f);
    EXPECT_FLOAT_EQ(JoinRunX(50.0f, 70.0f, 1.0f, 0.5f, 4.0f), 69.0f);  // Share clamped to 1.

    EXPECT_FALSE(CanRunBehindLine(56.0f, 60.0f, 20.0f));
    EXPECT_FALSE(CanRunBehindLine(49.0f, 60.0f, 20.0f));
    EXPECT_TRUE(CanRunBehindLine(53.0f, 60.0f, 20.0f));
    EXPECT_FALSE(CanRunBehindLine(53.0f, 60.0f, 30.0f));
}

TEST(WithBallRulesTest, RunCarefulnessAndDribbleChance) {
    using Run = B::RunForwardWithBallBehaviour;
    using Dribble = B::DribblingBehaviour;
    EXPECT_FLOAT_EQ(Run(B::RunSlot{0.0f, Run::ForwardCurve::Wingman, B::BewareMod::SuperCareful}).bewareVelocityMod,
                    2.3f);
    EXPECT_FLOAT_EQ(Run::BewareVelocityMod(B::BewareMod::Risky), 0.75f);
    EXPECT_FLOAT_EQ(Run::carefulbyBallprogress.Evaluate(0.5f), 0.6f);
    EXPECT_FLOAT_EQ(Run::carefulByAngleToGoal.Evaluate(90.0f), 0.4f);
    EXPECT_FLOAT_EQ(Dribble::StartChance(40, 40, 40, 1.0f), 0.0f);  // Skill below 50 never dribbles.
    EXPECT_NEAR(Dribble::StartChance(100, 100, 100, 1.0f), 0.4f * 0.3f, 1e-6f);
    EXPECT_NEAR(Dribble::StartChance(80, 80, 80, 0.5f), 0.2f * 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(B::ChipShootingBehaviour::POWER_BY_BALL_PROGRESS_CURVE.Evaluate(0.0f), 0.8f);
    EXPECT_FLOAT_EQ(B::ChipShootingBehaviour::POWER_BY_BALL_PROGRESS_CURVE.Evaluate(1.0f), 0.15f);
}

}  // namespace

namespace {

using namespace Morwick::MatchEngine::Players::Behaviours::Rules;

TEST(KeeperRulesTest, ProtectedAreaAtBothEnds) {
    const Engine::Vector3 home{0.0f, 0.0f, 30.0f}, away{85.0f, 0.0f, 30.0f};
    EXPECT_TRUE(ProtectedArea(home, 1.0f).Contains({0.0f, 0, 12.75f}));   // Lower edges count.
    EXPECT_FALSE(ProtectedArea(home, 1.0f).Contains({14.0f, 0, 30.0f}));  // Upper edges do not.
    EXPECT_FALSE(ProtectedArea(home, 1.0f).Contains({5.0f, 0, 47.25f}));
    EXPECT_TRUE(ProtectedArea(away, -1.0f).Contains({71.0f, 0, 30.0f}));
    EXPECT_FALSE(ProtectedArea(away, -1.0f).Contains({85.0f, 0, 30.0f}));
    EXPECT_FALSE(ProtectedArea(away, -1.0f).Contains({60.0f, 0, 30.0f}));
}

TEST(KeeperRulesTest, DiveNeedsTimeSideAndDistance) {
    const Engine::Vector3 keeper{3.0f, 0, 30.0f};
    const Engine::Vector3 crossing{2.0f, 0, 32.0f};
    // Ball 10 away at 20 m/s arrives in under 0.6 s: dive; at 14 m/s it takes 0.67 s: no dive.
    EXPECT_TRUE(ShouldIJump(crossing, keeper, {12.0f, 0, 32.0f}, 20.0f, 60));
    EXPECT_FALSE(ShouldIJump(crossing, keeper, {12.0f, 0, 32.0f}, 14.0f, 60));
    // A keeper standing on his keeper line never dives.
    EXPECT_FALSE(ShouldIJump(crossing, {2.1f, 0, 30.0f}, {12.0f, 0, 32.0f}, 30.0f, 60));
    // Wide of the middle twelve metres: no dive.
    EXPECT_FALSE(ShouldIJump({2.0f, 0, 37.0f}, keeper, {12.0f, 0, 37.0f}, 30.0f, 60));

    EXPECT_TRUE(DiveLeft(32.0f, 30.0f, 1.0f));
    EXPECT_FALSE(DiveLeft(28.0f, 30.0f, 1.0f));
    EXPECT_TRUE(DiveLeft(28.0f, 30.0f, -1.0f));
    EXPECT_FLOAT_EQ(DiveSeconds(100), 2.0f);
    EXPECT_FLOAT_EQ(DiveSeconds(50), 4.0f);
    EXPECT_TRUE(std::isfinite(DiveSeconds(0)));
    using Shield = Morwick::MatchEngine::Players::Behaviours::GKShieldBehaviour;
    EXPECT_FLOAT_EQ(Shield::REACTION_ROLL_RATE_BY_SKILL.Evaluate(0.0f), 65.0f);
    EXPECT_FLOAT_EQ(Shield::JUMPING_DISTANCE_BY_SKILL.Evaluate(100.0f), 5.0f);
}

}  // namespace

namespace {

using Morwick::MatchEngine::Players::Behaviours::Rules::ChaseCandidate;
using Morwick::MatchEngine::Players::Behaviours::Rules::QualifiesAsChaser;

TEST(ChasingRulesTest, WhoOfTheRequiredChasersChases) {
    // Count 1, two outfield players, the second at 15: both required, only the nearer chases.
    EXPECT_TRUE(QualifiesAsChaser(std::vector<ChaseCandidate>{{5, false, true}, {15, false, false}}, 1));
    EXPECT_FALSE(QualifiesAsChaser(std::vector<ChaseCandidate>{{5, false, false}, {15, false, true}}, 1));
    EXPECT_TRUE(QualifiesAsChaser(std::vector<ChaseCandidate>{{5, false, false}, {15, false, true}}, 2));
    // A keeper chases only as the nearest of all, whatever the count.
    EXPECT_FALSE(QualifiesAsChaser(std::vector<ChaseCandidate>{{5, false, false}, {8, true, true}}, 2));
    EXPECT_TRUE(QualifiesAsChaser(std::vector<ChaseCandidate>{{5, true, true}, {8, false, false}}, 1));
    // A keeper ahead does not use up an outfield place.
    EXPECT_TRUE(QualifiesAsChaser(std::vector<ChaseCandidate>{{5, true, false}, {8, false, true}}, 1));
    // Nobody chases at a count below zero; a far second is not required.
    EXPECT_FALSE(QualifiesAsChaser(std::vector<ChaseCandidate>{{5, false, true}}, -1));
    EXPECT_FALSE(QualifiesAsChaser(std::vector<ChaseCandidate>{{5, false, false}, {25, false, true}}, 2));
}

}  // namespace
