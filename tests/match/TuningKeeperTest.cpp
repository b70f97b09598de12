// The shipped keeper and shot tuning in a match: a striker alone at the edge of the box shoots at the computer's
// pace, and the home keeper, left where his guard curves put him, dives at what is on target.
#include <algorithm>
#include <cmath>

#include "match/MatchPlayFixture.hpp"
#include "match/players/behaviours/GoalkeeperBehaviours.hpp"
#include "match/settings/GKSettings.hpp"

namespace MatchTests {
namespace {

enum class Outcome { Goal, Saved, Wide };

struct KeeperLog {
    bool goal = false, touched = false;
    KeeperLog() {
        EventManager::Subscribe<Events::GoalScoredEvent>(this, &KeeperLog::Goal);
        EventManager::Subscribe<Events::KeeperSavesTheBallEvent>(this, &KeeperLog::Save);
        EventManager::Subscribe<Events::KeeperHitTheBallButCouldNotControlEvent>(this, &KeeperLog::Touch);
    }
    ~KeeperLog() {
        EventManager::UnSubscribe<Events::GoalScoredEvent>(this, &KeeperLog::Goal);
        EventManager::UnSubscribe<Events::KeeperSavesTheBallEvent>(this, &KeeperLog::Save);
        EventManager::UnSubscribe<Events::KeeperHitTheBallButCouldNotControlEvent>(this, &KeeperLog::Touch);
    }
    KeeperLog(const KeeperLog&) = delete;
    KeeperLog& operator=(const KeeperLog&) = delete;
    void Goal(Events::GoalScoredEvent) { goal = true; }
    void Save(const std::shared_ptr<Events::KeeperSavesTheBallEvent>&) { touched = true; }
    void Touch(const std::shared_ptr<Events::KeeperHitTheBallButCouldNotControlEvent>&) { touched = true; }
};

class TuningKeeper : public MatchPlay {
protected:
    struct Result {
        Outcome outcome = Outcome::Wide;
        bool dived = false;
    };

    /// One shot by the away side's striker from `from` at a point `across` metres from the goal's middle and
    /// `height` up, at the pace the computer's shot gives it; everyone but the two of them is far upfield.
    Result Shot(Vector3 from, float across, float height, float sideRun = 0.0f) {
        GoalNet& goal = *Manager().goalNet1;
        PlayerBase& keeper = Keeper(Home());
        // Out of the last holder's hands first: a release keeps the ball from his body for a second.
        TheBall().ResetBall({60.0f, 0.0f, 30.0f});
        RunSeconds(1.2f);
        PlayerBase& shooter = Outfield(Away(), 10);
        float x = 55.0f;
        for (PlayerBase* player : MatchManager::AllPlayers()) {
            if (player == &keeper || player == &shooter) continue;
            player->PlayerController->SetInstantPosition({x, 0.0f, 5.0f + std::fmod(x, 50.0f)});
            player->InstantStop();
            x += 1.3f;
        }
        // The keeper stands where his guard curves put him for this ball.
        const float width = static_cast<float>(Manager().fieldEndY);
        const auto [forward, z] = GKSettings::Current()->GKPosition(from, 0.2f, width);
        keeper.PlayerController->SetInstantPosition(goal.Position() + goal.Direction() * forward +
                                                    Vector3{0.0f, 0.0f, z - goal.Position().z});
        keeper.InstantStop();
        if (sideRun != 0.0f) CatchOnTheRun(keeper, sideRun);
        // A save leaves him protected with the ball; in a match his kick clears that, here the next shot does.
        keeper.IsGKUntouchable = false;
        keeper.ResetBehaviours();
        GiveBall(shooter, from);
        const Vector3 aim = goal.Position() - goal.Direction() * 0.5f + Vector3{0.0f, height, across};
        KeeperLog log;
        TheBall().Shoot(goal.GetShootingVectorFromPoint(shooter, aim), shooter);
        Result result;
        auto* shield = dynamic_cast<Players::Behaviours::GKShieldBehaviour*>(keeper.ActiveBehaviour);
        RunUntil(
            [&] {
                shield =
                    shield ? shield : dynamic_cast<Players::Behaviours::GKShieldBehaviour*>(keeper.ActiveBehaviour);
                result.dived = result.dived || (shield && shield->IsOnJump);
                return log.goal || keeper.IsHoldingBall || Manager().MatchFlags != Enums::MatchStatus::Playing;
            },
            2.5f);
        // A tip round the post in the step the ball goes out is his last touch, with no touch of his own.
        const bool touched = log.touched || TheBall().LastTouchedPlayer.Get() == &keeper;
        result.outcome = log.goal ? Outcome::Goal : touched ? Outcome::Saved : Outcome::Wide;
        // Let a goal or an out play through until the restart is taken, so the next shot starts from a match in
        // play and not at a keeper still holding the ball for his goal kick.
        RunUntil([] { return Manager().MatchFlags == Enums::MatchStatus::Playing; }, 20.0f);
        return result;
    }

    /// Leaves the keeper where he stands but running flat out along the goal line, toward +z for a positive
    /// `direction`, as he is when a shot comes while he shuffles across with the ball.
    static void CatchOnTheRun(PlayerBase& keeper, float direction) {
        const Vector3 spot = keeper.Position();
        const float dt = 1.0f / 60.0f;
        for (int frame = 0; frame < 60; ++frame) {
            keeper.PlayerController->MoveTo(dt, spot + Vector3{0.0f, 0.0f, 20.0f * direction}, false,
                                            Players::PlayerController::MovementType::BestHeCanDo);
            keeper.PlayerController->ProcessMovement(0.0f, dt);
        }
        keeper.PlayerController->SetInstantPosition(spot);
    }
};

struct Tally {
    int goals = 0, saved = 0, dived = 0, shots = 0;
    int OnTarget() const { return goals + saved; }
    float Share(int n) const { return static_cast<float>(n) / static_cast<float>(std::max(OnTarget(), 1)); }
};

TEST_F(TuningKeeper, DivesAtEveryShotOnTargetFromTheEdgeOfTheBox) {
    struct Case {
        const char* name;
        Vector3 from;
        float across;
    };
    const Case cases[] = {
        {"central, at him", {17.0f, 0.0f, 30.0f}, 0.3f},
        {"central, inside the post", {17.0f, 0.0f, 30.0f}, 3.0f},
        {"angled, across him", {15.0f, 0.0f, 19.0f}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tally t;
        for (t.shots = 0; t.shots < 8; ++t.shots) {
            const Result result = Shot(c.from, c.across, 0.6f);
            t.goals += result.outcome == Outcome::Goal;
            t.saved += result.outcome == Outcome::Saved;
            t.dived += result.dived && result.outcome != Outcome::Wide;
        }
        ASSERT_GE(t.OnTarget(), t.shots / 2) << "most of these shots are on target";
        EXPECT_GE(t.Share(t.dived), 0.9f);
    }
    EXPECT_EQ(NewErrors(), 0u);
}

// What a keeper should manage from the edge of the box: everything at him, most of what he can reach with a
// dive, and not everything tucked inside the post.
TEST_F(TuningKeeper, StopsShotsWithinHisReach) {
    struct Case {
        const char* name;
        float across;
        float minSaved, maxSaved;
        int minOnTarget;  ///< Of the twelve: the shot's own error sends some aimed inside the post wide.
    };
    const Case cases[] = {
        {"at him", 0.3f, 0.8f, 1.0f, 6},
        {"a metre and a half wide of him", 1.6f, 0.5f, 1.0f, 6},
        {"inside the post", 3.0f, 0.0f, 0.95f, 4},  // At least one of them beats him.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tally t;
        for (t.shots = 0; t.shots < 12; ++t.shots) {
            const Result result = Shot({17.0f, 0.0f, 30.0f}, c.across, 0.6f);
            t.goals += result.outcome == Outcome::Goal;
            t.saved += result.outcome == Outcome::Saved;
        }
        ASSERT_GE(t.OnTarget(), c.minOnTarget);
        EXPECT_GE(t.Share(t.saved), c.minSaved);
        EXPECT_LE(t.Share(t.saved), c.maxSaved);
    }
}

// A dive is the keeper's whole travel: a run he was in when the shot came must not carry him away from the
// ball under it, whichever way he was running.
TEST_F(TuningKeeper, ADiveIsNotCarriedOffByTheRunHeWasIn) {
    for (const float run : {-1.0f, 1.0f}) {
        SCOPED_TRACE(run);
        Tally t;
        for (t.shots = 0; t.shots < 8; ++t.shots) {
            const Result result = Shot({17.0f, 0.0f, 30.0f}, -0.8f * run, 0.6f, run);
            t.goals += result.outcome == Outcome::Goal;
            t.saved += result.outcome == Outcome::Saved;
            t.dived += result.dived && result.outcome != Outcome::Wide;
        }
        ASSERT_GE(t.OnTarget(), t.shots / 2);
        EXPECT_GE(t.Share(t.dived), 0.9f);
        EXPECT_GE(t.Share(t.saved), 0.8f) << "a shot 0.8 m to one side of him, against his run";
    }
}

// A striker at the edge of the box is pressed by the defender nearest him, not by the keeper, who stays in
// his goal for the shot; a striker through on his own, with every defender far behind, is the keeper's.
TEST_F(TuningKeeper, TheKeeperPressesOnlyAStrikerNoDefenderCanReach) {
    PlayerBase& keeper = Keeper(Home());
    PlayerBase& striker = Outfield(Away(), 10);
    PlayerBase& defender = Outfield(Home(), 3);
    const GoalNet& goal = *Manager().goalNet1;
    struct Case {
        const char* name;
        float striker;   ///< Metres out from the goal line.
        float defender;  ///< Metres out from the goal line.
        bool keeperPresses;
    };
    const Case cases[] = {{"at the edge of the box, a defender goal-side of him", 18.0f, 9.0f, false},
                          {"through on his own", 12.0f, 45.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 55.0f;
        for (PlayerBase* player : MatchManager::AllPlayers()) {
            if (player == &keeper || player == &striker || player == &defender) continue;
            player->PlayerController->SetInstantPosition({x, 0.0f, 5.0f + std::fmod(x, 50.0f)});
            player->InstantStop();
            x += 1.3f;
        }
        keeper.PlayerController->SetInstantPosition(goal.Position() + goal.Direction() * 3.0f);
        keeper.InstantStop();
        GiveBall(striker, goal.Position() + goal.Direction() * c.striker);
        defender.PlayerController->SetInstantPosition(goal.Position() + goal.Direction() * c.defender);
        defender.InstantStop();
        const auto pressers = PlayerBase::BestOptionsToTargetPlayer(striker, Home().GamePlayers(), 0.2f, 1, false);
        ASSERT_FALSE(pressers.empty());
        EXPECT_EQ(pressers.front() == &keeper, c.keeperPresses);
    }
}

}  // namespace
}  // namespace MatchTests
