// The AI behaviours on stand-in players: entry conditions, what they store and when they let go.
#include <memory>
#include <vector>

#include "BallFixture.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/GoalkeeperBehaviours.hpp"
#include "match/players/behaviours/OffBallRuns.hpp"
#include "match/players/behaviours/SendBallToSafe.hpp"
#include "match/players/behaviours/SetPieceBehaviours.hpp"
#include "match/players/behaviours/TacticalPositioningBehaviour.hpp"

namespace MatchTests {

namespace {

using namespace Players::Behaviours;
using Enums::MatchStatus;
using Tactics::TeamBehaviour;

// Shared pitch for the behaviour tests. A test makes its players, fills mates and opponents,
// settles who holds the ball, then calls Context and only after that Behave, because Context hands
// the behaviour its player, clock, goals, ball and side lists. Behave(false) asks whether a
// behaviour would start; Behave(true) asks whether one already running goes on.
class BehaviourScene : public BallScene {
protected:
    void SetUp() override {
        BallScene::SetUp();
        Ground();
        // The goals stand at the two ends of an 85 long pitch and are turned to opposite yaws.
        // With the own goal at x = 0 the tested side attacks toward +x, and the ball at 42.5, 30
        // lies on the centre spot.
        ownGoal = &MakeGoal(0.0f, 90.0f);
        targetGoal = &MakeGoal(85.0f, -90.0f);
        ball = &MakeBall({42.5f, BallRadius, 30.0f});
        RunFrames(2);
    }

    // Puts the goal's middle on a separate object and links it by pointer, so that object has to
    // live as long as the goal does. The z of 30 is half the 60 width given in Context.
    static GoalNet& MakeGoal(float x, float yaw) {
        Engine::GameObject& object = Engine::GameObject::Create("Goal");
        Engine::GameObject& middle = Engine::GameObject::Create("Middle");
        middle.GetTransform().SetPosition({x, 0.0f, 30.0f});
        middle.GetTransform().SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
        GoalNet& goal = object.AddComponent<GoalNet>();
        goal.middlePoint = &middle.GetTransform();
        return goal;
    }

    /// The frame context of one behaviour; `mates` includes the player, as the side's list does.
    void Context(BaseBehaviour& behaviour, PlayerBase& player, MatchStatus status = MatchStatus::Playing,
                 TeamBehaviour situation = TeamBehaviour::Attacking, float offsideLine = 80.0f, float time = 10.0f) {
        // The step of 1/60 s passed here is what per-second rates are scaled by, and 85 and 60
        // match the pitch the goals were placed on. Tests call this again whenever the status, the
        // clock, the holder or the side lists change.
        behaviour.SetBehaviour(&player, false, time, 1.0f / 60.0f, 85, 60, status, situation, offsideLine, 5.0f, ball,
                               ownGoal, targetGoal, mates, opponents);
    }

    /// A keeper on his line with the ball in his hands, and a forward upfield to send it to.
    PlayerBase& KeeperWithTheBall() {
        PlayerBase& keeper = MakePlayer({2.0f, 0.0f, 30.0f});
        keeper.MatchPlayer.Position = Morwick::Data::Positions::GK;
        PlayerBase& forward = MakePlayer({60.0f, 0.0f, 20.0f});
        mates = {&keeper, &forward};
        ball->Hold(keeper);
        // Set by hand beside Hold, so that both the ball and the keeper show possession.
        keeper.IsHoldingBall = true;
        return keeper;
    }

    GoalNet* ownGoal = nullptr;
    GoalNet* targetGoal = nullptr;
    Ball* ball = nullptr;
    // Empty at the start of each test, since the framework builds a new fixture for every one.
    std::vector<PlayerBase*> mates;
    std::vector<PlayerBase*> opponents;
};

}  // namespace

TEST_F(BehaviourScene, ThrowInNeedsAnOutfieldTeammate) {
    PlayerBase& taker = MakePlayer({40.0f, 0.0f, 0.0f});
    PlayerBase& keeper = MakePlayer({2.0f, 0.0f, 30.0f});
    keeper.MatchPlayer.Position = Morwick::Data::Positions::GK;
    mates = {&taker, &keeper};
    ball->Hold(taker);
    ThrowInBehaviour throwIn;
    Context(throwIn, taker, MatchStatus::Playing, TeamBehaviour::TeamThrowIn);
    EXPECT_FALSE(throwIn.Behave(false)) << "only the taker throws";
    // No new Context is needed after this: the behaviour reads the flag from the player at the
    // moment Behave runs, which is why the answer changes.
    taker.IsThrowHolder = true;
    EXPECT_TRUE(throwIn.Behave(false));
    EXPECT_TRUE(throwIn.Behave(true));
    EXPECT_FALSE(taker.PassingTarget) << "keeper only: control kept, no throw";

    PlayerBase& mate = MakePlayer({45.0f, 0.0f, 8.0f});
    mates.push_back(&mate);
    // Repeated because the side list has grown. The same throw-in object, which found no target
    // before, now has to pick the new mate.
    Context(throwIn, taker, MatchStatus::Playing, TeamBehaviour::TeamThrowIn);
    EXPECT_TRUE(throwIn.Behave(false));
    EXPECT_EQ(taker.PassingTarget.Get(), &mate);
    EXPECT_FALSE(Body(taker).triggers.empty()) << "the throw was asked of the body";
}

TEST_F(BehaviourScene, ACornerIsAimedInFrontOfTheAttackedGoalTowardTheNearestTeammate) {
    PlayerBase& taker = MakePlayer({85.0f, 0.0f, 0.0f});
    PlayerBase& mate = MakePlayer({78.0f, 0.0f, 30.0f});
    taker.toGoalXDirection = mate.toGoalXDirection = 1.0f;
    mates = {&taker, &mate};
    ball->Hold(taker);
    taker.IsCornerHolder = true;
    CornerBehaviour corner;
    Context(corner, taker, MatchStatus::Playing, TeamBehaviour::Attacking);
    // The random point lies 9.15 m out from the goal, +-8 m along; 80 % of the way to the mate, then 7 m on
    // along the line from the taker to him: x between 74.4 and 77.6 m, never behind the goal line's side.
    for (int i = 0; i < 40; ++i) {
        // The aim is random, so one pass would prove little. The assert stops at the first
        // refusal, so the bounds below are not checked against a target left from an earlier
        // round.
        ASSERT_TRUE(corner.Behave(false));
        EXPECT_GT(taker.targetBallHitVector.x, 74.3f);
        // The random point has x = 85 - 9.15 = 75.85; going 80 % of the way to the mate at 78
        // gives 75.85 + 0.8 × 2.15 = 77.57, just under this bound. The run on from taker to mate
        // leads away from the goal line and so lowers x.
        EXPECT_LT(taker.targetBallHitVector.x, 77.7f) << "aimed from beyond the goal line";
    }
}

TEST_F(BehaviourScene, KickOffWaitsForItsStatusAndATeammate) {
    PlayerBase& taker = MakePlayer({42.5f, 0.0f, 30.0f});
    mates = {&taker};
    ball->Hold(taker);
    KickOffBehaviour kickOff;
    Context(kickOff, taker, MatchStatus::Playing);
    EXPECT_FALSE(kickOff.Behave(false));
    Context(kickOff, taker, MatchStatus::WaitingForKickOff);
    EXPECT_TRUE(kickOff.Behave(false));
    EXPECT_TRUE(kickOff.Behave(true));
    EXPECT_TRUE(Body(taker).triggers.empty()) << "alone, the taker never kicks";
}

TEST_F(BehaviourScene, OnlyAPlayerCaughtOffsideDriftsAside) {
    // At 70 he is short of the default offside line of 80, so his position does not decide the
    // outcome; the caught flag does.
    PlayerBase& striker = MakePlayer({70.0f, 0.0f, 45.0f});
    PlayerBase& holder = MakePlayer({50.0f, 0.0f, 30.0f});
    mates = {&striker, &holder};
    IsInOffsideBehaviour offside;
    Context(offside, striker);
    EXPECT_FALSE(offside.Behave(false));
    striker.SetCaughtInOffside(true);
    EXPECT_TRUE(offside.Behave(false));
}

TEST_F(BehaviourScene, RunBehindTheLineStartsOnlyInItsWindowAndIsForced) {
    PlayerBase& holder = MakePlayer({50.0f, 0.0f, 30.0f});
    PlayerBase& runner = MakePlayer({63.0f, 0.0f, 38.0f});  // 7 short of the line, 16 from the holder.
    mates = {&holder, &runner};
    ball->Hold(holder);
    RunBehindDefenseLineBehaviour run;
    Context(run, runner, MatchStatus::Playing, TeamBehaviour::Attacking, 70.0f);
    EXPECT_TRUE(run.Behave(false));
    EXPECT_TRUE(run.ForceBehaviour);
    EXPECT_EQ(runner.CurrentAct, Players::Acts::RunningBehindTheDefenseLine);

    ball->Release();
    Context(run, runner, MatchStatus::Playing, TeamBehaviour::Attacking, 70.0f);
    EXPECT_FALSE(run.Behave(true)) << "the run ends when the holder changes";
    EXPECT_FALSE(run.ForceBehaviour);

    // The ball is given back first, otherwise the next refusal could come from the missing holder
    // instead of the short distance to the line.
    ball->Hold(holder);
    RunBehindDefenseLineBehaviour near;
    // He is about 16.8 from the holder, close to the first runner's distance, so the gap to the
    // line is what sets him apart: 70 - 66 = 4 against 70 - 63 = 7.
    PlayerBase& close = MakePlayer({66.0f, 0.0f, 25.0f});  // 4 short of the line.
    mates.push_back(&close);
    Context(near, close, MatchStatus::Playing, TeamBehaviour::Attacking, 70.0f);
    EXPECT_FALSE(near.Behave(false));
    EXPECT_FALSE(near.ForceBehaviour);
}

TEST_F(BehaviourScene, PassAndRunIsOnlyEverActivatedAndClearsItsFlag) {
    PlayerBase& passer = MakePlayer({40.0f, 0.0f, 30.0f});
    mates = {&passer};
    PassAndRunBehaviour run;
    // Raised beforehand so that the last check can tell a flag that was cleared from one that was
    // never set.
    run.ForceBehaviour = true;
    Context(run, passer);
    EXPECT_FALSE(run.Behave(false));
    EXPECT_FALSE(run.ForceBehaviour);
}

TEST_F(BehaviourScene, MarkersAreTheDeepestAgainstTheMostAdvanced) {
    // Three own outfield players, two onside opponents: the third deepest marks nobody.
    PlayerBase& deepest = MakePlayer({10.0f, 0.0f, 30.0f});
    PlayerBase& middle = MakePlayer({20.0f, 0.0f, 30.0f});
    PlayerBase& highest = MakePlayer({40.0f, 0.0f, 30.0f});
    PlayerBase& threat = MakePlayer({15.0f, 0.0f, 20.0f});
    PlayerBase& lesser = MakePlayer({30.0f, 0.0f, 20.0f});
    deepest.PlayerFieldProgress = 0.1f;
    middle.PlayerFieldProgress = 0.2f;
    highest.PlayerFieldProgress = 0.4f;
    // Progress counts toward the goal each side attacks, so an opponent at x = 15 is far advanced
    // (0.8) while an own player at x = 10 is deep (0.1).
    threat.PlayerFieldProgress = 0.8f;
    lesser.PlayerFieldProgress = 0.6f;
    // Both lists run against the expected order. Pairing by list position would put the highest
    // player on the lesser threat, so the right pairs can only come from comparing progress.
    mates = {&highest, &middle, &deepest};
    opponents = {&lesser, &threat};

    // Naming itself is all the abstract base needs to become usable, which lets the marking
    // decision be asked directly without a full behaviour around it.
    struct Probe final : AbstractTeammatesShouldBeware {
        std::string_view Name() const override { return "Probe"; }
    };
    Probe probe;
    Context(probe, deepest);
    EXPECT_EQ(probe.ShouldIBeware(false), std::make_pair(true, &threat));
    Context(probe, middle);
    EXPECT_EQ(probe.ShouldIBeware(false), std::make_pair(true, &lesser));
    Context(probe, highest);
    // Only the first half of the pair is checked, as the opponent has no meaning when nobody is to
    // be marked.
    EXPECT_FALSE(probe.ShouldIBeware(false).first);
}

}  // namespace MatchTests

namespace MatchTests {

TEST_F(BehaviourScene, AnUnprotectedCatchIsClearedAtOnceToAnAdvancedTeammate) {
    PlayerBase& keeper = KeeperWithTheBall();

    GKBallHoldStay hold;
    Context(hold, keeper);
    EXPECT_FALSE(hold.Behave(false)) << "no protection: no holding on";

    GKSendAway away;
    Context(away, keeper);
    EXPECT_TRUE(away.Behave(false));
    EXPECT_FALSE(Body(keeper).triggers.empty()) << "the clearance was asked of the body";

    // This flag swaps the two behaviours: without it the keeper clears and does not hold, with it
    // he holds and does not clear.
    keeper.IsGKUntouchable = true;
    GKSendAway protectedAway;
    Context(protectedAway, keeper);
    EXPECT_FALSE(protectedAway.Behave(false)) << "a protected catch is held, not cleared";
    Context(hold, keeper);
    EXPECT_TRUE(hold.Behave(false)) << "the hold lasts 1.25 to 3 s";
}

// The stand-in body never arrives anywhere, as a slow turner circling the penalty spot never does.
TEST_F(BehaviourScene, AKeeperWhoNeverReachesThePenaltySpotStillKicksTheBallOut) {
    PlayerBase& keeper = KeeperWithTheBall();
    keeper.IsGKUntouchable = true;
    keeper.toGoalXDirection = 1.0f;

    GKGoToPenaltyPoint walk;
    // Only the clock moves between calls. The keeper stays at x = 2, so time is the one thing that
    // can end the walk.
    const auto walkAt = [&](float time) {
        Context(walk, keeper, MatchStatus::Playing, TeamBehaviour::Attacking, 80.0f, time);
        return walk.Behave(true);
    };
    ASSERT_TRUE(walkAt(10.0f)) << "the spot lies ahead: he walks out";
    EXPECT_TRUE(walkAt(10.0f + GKGoToPenaltyPoint::WALK_OUT_MAX_SECONDS - 0.1f));
    // The limit itself already counts as over, measured from the first call at 10 s; a tenth of a
    // second earlier he still walks.
    EXPECT_FALSE(walkAt(10.0f + GKGoToPenaltyPoint::WALK_OUT_MAX_SECONDS)) << "the walk out has an end";
    // Asked of the same object, which has to remember that its walk is finished.
    EXPECT_FALSE(walkAt(60.0f)) << "and is not taken up again for this catch";

    GKDegage kick;
    Context(kick, keeper);
    // The keeper has not left his line, so the kick must not depend on his having reached the
    // spot.
    EXPECT_TRUE(kick.Behave(false)) << "the drop-kick follows";
    EXPECT_TRUE(kick.ForceBehaviour);
}

TEST_F(BehaviourScene, ATacticalTargetIsStoredThenSmoothed) {
    PlayerBase& player = MakePlayer({20.0f, 0.0f, 30.0f});
    mates = {&player};
    TacticalPositioningBehaviour positioning;
    Context(positioning, player);
    // With an argument the call stores a target, without one it reads it back. The first target
    // has nothing to blend from and is taken whole.
    positioning.targetPosition({10.0f, 0.0f, 10.0f});
    EXPECT_EQ(positioning.targetPosition(), Vector3(10.0f, 0.0f, 10.0f));
    positioning.targetPosition({40.0f, 0.0f, 10.0f});
    const float x = positioning.targetPosition().x;
    EXPECT_GT(x, 10.0f);
    // The step is 30 × 1.5 / 60 = 0.75, so x may reach 10.75 at most after one frame; the last
    // term allows for float rounding.
    EXPECT_LE(x, 10.0f + 30.0f * 1.5f / 60.0f + 1e-4f) << "at most 1.5 per second of the way";
}

}  // namespace MatchTests
