// The behaviour run of a player, the user's pass cone and the landing prediction, on stand-in bodies.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BallFixture.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"

namespace MatchTests {

namespace {

/// Answers the run as told and records each call's `isAlreadyActive`.
class Scripted final : public Players::Behaviours::BaseBehaviour {
public:
    explicit Scripted(std::string name, bool answer) : name_(std::move(name)), answer(answer) {}
    // Returning true takes or keeps the player, false gives him up. The recorded flag tells a scan
    // (false) from a run as the active behaviour (true).
    bool Behave(bool isAlreadyActive) override {
        calls.push_back(isAlreadyActive);
        return answer;
    }
    // The view points into name_, so it is valid only as long as this object lives.
    std::string_view Name() const override { return name_; }

    std::string name_;
    // Public and mutable, so a test can make a behaviour give up between two runs.
    bool answer;
    std::vector<bool> calls;
};

// Borrowed pointers for inspection; the player owns the behaviours, so these must not be used
// after he or his list is gone.
struct Three {
    Scripted* first;
    Scripted* second;
    Scripted* third;
};

// The handles are taken before the unique_ptrs are moved into the list; a move hands over
// ownership but leaves each object at its address. The list order is the order in which the player
// scans.
Three GiveBehaviours(PlayerBase& player, bool first, bool second, bool third) {
    std::vector<std::unique_ptr<Players::Behaviours::BaseBehaviour>> list;
    auto a = std::make_unique<Scripted>("First", first);
    auto b = std::make_unique<Scripted>("Second", second);
    auto c = std::make_unique<Scripted>("Third", third);
    Three handles{a.get(), b.get(), c.get()};
    list.push_back(std::move(a));
    list.push_back(std::move(b));
    list.push_back(std::move(c));
    player.SetBaseBehaviours(std::move(list));
    return handles;
}

// Zero degrees is +x, the way the holder attacks in the pass cone test.
Vector3 Yawed(float degrees) { return Engine::Math::Euler(0.0f, degrees, 0.0f) * Vector3(1.0f, 0.0f, 0.0f); }

}  // namespace

TEST_F(BallScene, AScannedBehaviourHoldsForAFifthOfASecondThenCompetesAgain) {
    PlayerBase& player = MakePlayer({40.0f, 0.0f, 30.0f});
    const Three b = GiveBehaviours(player, false, true, true);
    // First refuses and Second accepts, so Second is held until 10.0 + 0.2 = 10.2.
    player.ProcessBehaviours(10.0f);
    EXPECT_EQ(player.ActiveBehaviour, b.second) << "the first that takes the player wins the scan";
    EXPECT_EQ(b.second->calls, std::vector<bool>{false});
    EXPECT_TRUE(b.third->calls.empty()) << "the scan stops at the winner";
    EXPECT_FLOAT_EQ(player.NextBehaviour, 10.2f);

    player.ProcessBehaviours(10.1f);
    EXPECT_EQ(b.second->calls, (std::vector<bool>{false, true})) << "held: it alone runs, as the active one";
    EXPECT_EQ(b.first->calls.size(), 1u);

    // 10.3 lies past the hold, so Second has to win a new scan, which holds it until 10.5.
    player.ProcessBehaviours(10.3f);
    EXPECT_EQ(b.first->calls.size(), 2u) << "after the hold the list is scanned from the top";
    EXPECT_EQ(b.second->calls.back(), false) << "the old winner competes afresh";

    b.second->answer = false;
    // 10.4 is still inside that hold, so only Second is asked. Its refusal clears the active
    // behaviour but does not start a scan in the same run.
    player.ProcessBehaviours(10.4f);
    EXPECT_EQ(player.ActiveBehaviour, nullptr) << "giving up during the hold leaves the player without one";
    const size_t thirdCalls = b.third->calls.size();
    // The scan happens although 10.45 is before 10.5, because a hold counts only while a behaviour
    // is active. First and Second both refuse, which leaves Third.
    player.ProcessBehaviours(10.45f);
    EXPECT_EQ(player.ActiveBehaviour, b.third) << "the next run scans";
    EXPECT_EQ(b.third->calls.size(), thirdCalls + 1);
}

TEST_F(BallScene, AnActivatedBehaviourRunsUntilItGivesUpAndForcedOnesRunAlone) {
    PlayerBase& player = MakePlayer({40.0f, 0.0f, 30.0f});
    // First would win any scan, so its empty call list further down proves that no scan took
    // place.
    const Three b = GiveBehaviours(player, true, false, true);
    player.ActivateBehaviour("Third");
    EXPECT_EQ(player.ActiveBehaviour, b.third);
    // Here -1 marks a hold without an end, unlike the timed hold that a scan sets.
    EXPECT_FLOAT_EQ(player.NextBehaviour, -1.0f);
    for (float t : {1.0f, 5.0f, 50.0f}) player.ProcessBehaviours(t);
    EXPECT_EQ(b.third->calls, (std::vector<bool>{true, true, true})) << "kept, whatever the time";
    EXPECT_TRUE(b.first->calls.empty());

    player.ActivateBehaviour("NoSuchBehaviour");
    EXPECT_EQ(player.ActiveBehaviour, b.third) << "an unknown name changes nothing";

    // Second answers false even when forced, yet Third is still not asked: forcing shuts the
    // others out whatever the answer.
    b.second->ForceBehaviour = true;
    player.ProcessBehaviours(60.0f);
    EXPECT_EQ(b.second->calls, std::vector<bool>{false});
    EXPECT_EQ(b.third->calls.size(), 3u) << "while one is forced the active one waits";

    // The force must be lifted before the blocked check, or Third's unchanged call count would
    // prove nothing about the blocking clip.
    b.second->ForceBehaviour = false;
    Body(player).blocked = true;
    player.ProcessBehaviours(61.0f);
    EXPECT_EQ(b.third->calls.size(), 3u) << "a blocking clip stops the whole run";
    Body(player).blocked = false;
    player.ResetBehaviours();
    EXPECT_EQ(player.ActiveBehaviour, nullptr);
    EXPECT_FLOAT_EQ(player.NextBehaviour, 0.0f);
}

TEST_F(BallScene, TheUsersPassConeWidensInFiveDegreeSteps) {
    struct Case {
        float offStick;  ///< Degrees between the stick and the nearest teammate.
        float cone;      ///< Half angle that finds him; 0: never found.
    };
    const Case cases[] = {{3.0f, 5.0f},      {12.0f, 15.0f},   {15.5f, 20.0f}, {47.0f, 50.0f},
                          {-120.0f, 125.0f}, {174.0f, 175.0f}, {176.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offStick);
        // Rebuilds the scene by hand so that no players carry over from the previous case. The
        // pair runs in this order because the framework has already called SetUp once and will
        // call TearDown after the last case.
        TearDown();
        SetUp();
        PlayerBase& holder = MakePlayer({40.0f, 0.0f, 30.0f});
        holder.toGoalXDirection = 1.0f;
        holder.TargetGoalNet = {85.0f, 0.0f, 30.0f};
        PlayerBase& near = MakePlayer(holder.Position() + 15.0f * Yawed(c.offStick));
        // The second teammate stands equally far away but 4 degrees further off the stick, on the
        // same side. At 15.5 degrees he is at 19.5, so both fit in the 20 degree cone and the
        // smaller angle must decide; at 12 he is at 16, outside the 15 degree cone.
        PlayerBase& far =
            MakePlayer(holder.Position() + 15.0f * Yawed(c.offStick > 0.0f ? c.offStick + 4.0f : c.offStick - 4.0f));
        // The farther teammate is listed before the nearer one, so taking the first match would
        // fail the test.
        PlayerBase* side[] = {&holder, &far, &near};
        float cone = 0.0f;
        const Players::PassTarget target =
            holder.FindPassTargetInCone(Yawed(0.0f), Players::PassType::ShortPass, side, &cone);
        if (c.cone == 0.0f) {
            EXPECT_FALSE(target.IsValid()) << "the widest cone tried is 175 degrees";
            continue;
        }
        ASSERT_TRUE(target.IsValid());
        EXPECT_EQ(target.ActualTarget.Get(), &near) << "the teammate nearest the stick, not the first listed";
        EXPECT_FLOAT_EQ(cone, c.cone);
        EXPECT_EQ(target.PassType, Players::PassType::ShortPass);
    }
}

TEST_F(BallScene, LandingPredictionStartsFromTheBallOrTheCrossTarget) {
    Ball& ball = MakeBall({30.0f, 0.5f, 20.0f});
    const Vector3 player(40.0f, 0.0f, 28.0f);
    // The ball lies at height 0.5, but the prediction is a point on the ground, with y = 0.
    EXPECT_EQ(ball.Predicter(player, 1.8f, 0.0f), Vector3(30.0f, 0.0f, 20.0f)) << "a ball at rest is met where it lies";

    // From the ball to the player is (10, 8) in x and z, exactly parallel to this velocity.
    ball.rigidbody->SetVelocity({10.0f, 0.0f, 8.0f});  // Straight at the player: no angle, no lead.
    const Vector3 ahead = ball.Predicter(player, 1.8f, 0.0f);
    EXPECT_NEAR(ahead.x, 30.0f, 1e-4f);
    EXPECT_NEAR(ahead.z, 20.0f, 1e-4f);

    // Now the ball travels along +x while the player stands off to the side, so the lead shows in
    // x alone and z stays at 20.
    ball.rigidbody->SetVelocity({12.0f, 4.0f, 0.0f});
    const Vector3 aside = ball.Predicter(player, 1.8f, 0.0f);
    EXPECT_GT(aside.x, 30.0f) << "a ball passing him is met ahead along its travel";
    EXPECT_NEAR(aside.z, 20.0f, 1e-4f);
    EXPECT_EQ(aside.y, 0.0f);

    ball.CrossTarget = {60.0f, 0.0f, 40.0f};
    ball.crossHeight = -2.0f;  // A downward cross must not give a point that is not finite.
    ball.SetCrossMode(true);
    const Vector3 cross = ball.CrossModePredicter(player, 1.8f, 5.0f);
    EXPECT_TRUE(std::isfinite(cross.x) && std::isfinite(cross.y) && std::isfinite(cross.z));
    // The velocity is still the (12, 4, 0) set above, so the push goes toward +x from the target's
    // x of 60.
    EXPECT_GT(cross.x, 60.0f) << "it starts from the drag target, pushed along the ball's travel";
}

}  // namespace MatchTests

namespace MatchTests {

TEST_F(BallScene, AnOpponentInTheLaneClosesTheShortPassButNotTheSearch) {
    Ball& ball = MakeBall({40.4f, BallRadius, 30.0f});
    PlayerBase& holder = MakePlayer({40.0f, 0.0f, 30.0f});
    PlayerBase& mate = MakePlayer({56.0f, 0.0f, 30.0f});
    holder.toGoalXDirection = 1.0f;
    holder.TargetGoalNet = {85.0f, 0.0f, 30.0f};
    PlayerBase* side[] = {&holder, &mate};
    ball.Hold(holder);

    // AvailablePassTargets and FindPassTarget take no opponents, so the holder learns of them
    // through Behave. A step must therefore run after the opponents change and before targets are
    // asked for.
    const auto stepWith = [&](std::span<PlayerBase* const> opponents) {
        holder.Behave(false, 1.0f, 1.0f / 60.0f, 85, 60, Enums::MatchStatus::Playing, Tactics::TeamBehaviour::Attacking,
                      85.0f, ball, nullptr, nullptr, side, opponents);
    };
    stepWith({});
    const std::vector<Players::ScoredPassTarget> open = holder.AvailablePassTargets(side, holder.TargetGoalNet);
    ASSERT_FALSE(open.empty());
    // Callers get the options best first, in descending order of score.
    EXPECT_TRUE(std::is_sorted(open.begin(), open.end(), [](auto& a, auto& b) { return a.Score > b.Score; }));
    const bool anyShort =
        std::any_of(open.begin(), open.end(), [](auto& t) { return t.Type == Players::PassType::ShortPass; });
    EXPECT_TRUE(anyShort);
    const Players::PassTarget best = holder.FindPassTarget(side, holder.TargetGoalNet, false);
    ASSERT_TRUE(best.IsValid());
    EXPECT_EQ(best.ActualTarget.Get(), &mate);

    // Holder at x = 40 and mate at x = 56 put the middle of the lane at x = 48.
    PlayerBase& marker = MakePlayer({48.0f, 0.0f, 30.0f});  // Standing in the lane, halfway.
    PlayerBase* others[] = {&marker};
    stepWith(others);
    // Only short passes are ruled out here; options of other types may remain in the list.
    for (const Players::ScoredPassTarget& target : holder.AvailablePassTargets(side, holder.TargetGoalNet))
        EXPECT_NE(target.Type, Players::PassType::ShortPass) << target.OptionName;

    // The holder is in his own side's list but must never be chosen as his own receiver.
    PlayerBase* alone[] = {&holder};
    EXPECT_FALSE(holder.FindPassTarget(alone, holder.TargetGoalNet, true).IsValid()) << "nobody to pass to";
}

TEST_F(BallScene, ALongBallIsOpenToEitherFlankAlikeButNotFarBackward) {
    // One opponent far behind the holder, clear of every lane: only how far the ball goes back can close
    // the long ball. A side and its mirror image must get the same answer.
    struct Case {
        const char* name;
        float attack;    // the holder's toGoalXDirection
        Vector3 offset;  // receiver relative to the holder
        bool open;
    };
    // Left is +z when attacking toward +x and -z when attacking toward -x, so each mirrored case
    // negates both x and z of its counterpart.
    const Case cases[] = {
        {"toward +x, 15 m to the left", 1.0f, {2.0f, 0.0f, 15.0f}, true},
        {"toward +x, 15 m to the right", 1.0f, {2.0f, 0.0f, -15.0f}, true},
        {"toward -x, 15 m to the left", -1.0f, {-2.0f, 0.0f, -15.0f}, true},
        {"toward -x, 15 m to the right", -1.0f, {-2.0f, 0.0f, 15.0f}, true},
        {"toward +x, 12 m back", 1.0f, {-12.0f, 0.0f, 3.0f}, false},
        {"toward -x, 12 m back", -1.0f, {12.0f, 0.0f, -3.0f}, false},
    };
    const Vector3 at{42.0f, 0.0f, 30.0f};
    // All three start on the same spot; the loop moves the mate and the opponent into place for
    // each case.
    PlayerBase& holder = MakePlayer(at);
    PlayerBase& mate = MakePlayer(at);
    PlayerBase& opponent = MakePlayer(at);
    PlayerBase* blockers[] = {&opponent};
    const std::vector<Players::PassType> longOnly = {Players::PassType::LongPass};
    for (const Case& c : cases) {
        holder.toGoalXDirection = c.attack;
        // Held at the same value in each case, so it cannot be what makes the answers differ.
        mate.PlayerFieldProgress = 0.5f;
        mate.PlayerController->SetInstantPosition(at + c.offset);
        // The opponent stands 30 m behind, at x = 12 or x = 72. Even the receiver 12 m back, at x
        // = 30 or x = 54, is 18 m short of him, so he blocks no lane.
        opponent.PlayerController->SetInstantPosition(at - Vector3(c.attack * 30.0f, 0.0f, 0.0f));
        // The pair answers for the short and the long pass separately; a type left out of the
        // requested list comes back as false.
        const auto [shortOpen, longOpen] = holder.CanSeeTarget(longOnly, mate, mate.Position(), blockers);
        EXPECT_FALSE(shortOpen) << c.name << ": long only";
        EXPECT_EQ(longOpen, c.open) << c.name;
    }
}

}  // namespace MatchTests
