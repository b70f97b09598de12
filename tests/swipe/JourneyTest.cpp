/*
 * Plays the mode's real scenes frame by frame, with simulated fingers and keys, and checks what
 * comes out through the game's events. A test loads a scene, connects handlers that count kicks,
 * verdicts and turns, acts, and then compares the counts with those it noted before. Because
 * swiping and waiting both run frames, a count must be noted before the action it is meant to
 * measure.
 */
#include "SceneSupport.hpp"

#include <cstdio>

#include "engine/physics/Rigidbody.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/flow/Drivers.hpp"
#include "swipe/flow/SwipeStatus.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"
#include "swipe/replay/ShootRecord.hpp"

using namespace Morwick::Swipe;
using Engine::Vector2;

namespace {

class Journey : public SwipeTest::SceneTest {
protected:
    // Call it once per test, after Load: a second call would count each event twice, and events
    // raised while the scene starts stay out of the counts.
    void Listen() {
        GoalDetermine::EventFinishShoot.Connect([this](bool goal, Area area) {
            ++verdicts;
            goals += goal ? 1 : 0;
            lastArea = area;
        });
        ShootEvents::EventShoot.Connect([this] { ++kicks; });
        ShootEvents::EventDidPrepareNewTurn.Connect([this] { ++turns; });
    }
    // The handlers hold this fixture's address while the events outlive it, so they are dropped
    // before the fixture goes, and before the world is cleared.
    void TearDown() override {
        GoalDetermine::EventFinishShoot.DisconnectAll();
        ShootEvents::EventShoot.DisconnectAll();
        ShootEvents::EventDidPrepareNewTurn.DisconnectAll();
        SceneTest::TearDown();
    }
    /// Waits for the next turn, at most `seconds` of game time.
    bool NextTurn(int before, float seconds = 12.0f) {
        // Stops on the very frame the count changes. If a turn has already come since `before` was
        // noted, it returns true without running a frame; the default limit is 12 * 60 = 720
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && turns == before; ++i) Frames(1);
        return turns > before;
    }
    int verdicts = 0, goals = 0, kicks = 0, turns = 0;
    Area lastArea = Area::None;
};

TEST_F(Journey, APlainSwipeAtTheGoalScoresPastAnEasyKeeper) {
    Load(ShootSceneName);
    Listen();
    if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(0);
    const int before = turns;
    // From the ball (low in the middle of the screen) up to just under the crossbar, off centre.
    Swipe({0.5f, 0.18f}, {0.62f, 0.52f});
    EXPECT_EQ(kicks, 1);
    ASSERT_TRUE(NextTurn(before));
    EXPECT_EQ(verdicts, 1);
    const auto status = CurrentSwipeStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->goals + status->misses, 1);
    // Compares the status with the goals heard through the event, so it holds for a goal and for a
    // miss.
    EXPECT_EQ(status->goals, goals);
    EXPECT_EQ(status->level, 0);
}

TEST_F(Journey, AGoalSetsOffTheConfettiAndTheNextTurnPutsItAway) {
    Load(ShootSceneName);
    Listen();
    const auto& effects = GoalDetermine::share->goalVfx;
    ASSERT_FALSE(effects.empty());
    // Counts the effects active in the scene; an empty entry counts as not shown, so the
    // comparison with the list's size below also catches one.
    auto shown = [&] {
        int count = 0;
        for (const auto& effect : effects) count += effect && effect->ActiveInHierarchy() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    // A kick whose ball is already in the net: the judge calls it a goal in the same frame.
    ShootEvents::EventShoot();
    Shoot::share->_ball->SetPosition({0.0f, 1.0f, 1.0f});
    Frames(10);
    ASSERT_EQ(goals, 1);
    EXPECT_EQ(shown(), static_cast<int>(effects.size()));
    for (const auto& effect : effects) {
        EXPECT_GT(effect->GetComponent<Engine::ParticleSystem>()->ParticleCount(), 0) << effect->Name();
    }
    const int before = turns;
    ASSERT_TRUE(NextTurn(before, 3.0f));
    // NextTurn returned on the frame that announced the turn, so the effects must be off by the
    // end of that same frame.
    EXPECT_EQ(shown(), 0);
}

TEST_F(Journey, TheComputersNextShotWaitsForAReplayAndComesFromTheReplayedSpot) {
    Load(GoalKeeperModeSceneName);
    Listen();
    for (int i = 0; i < 60 * 12 && verdicts == 0; ++i) Frames(1);
    ASSERT_EQ(verdicts, 1);
    ASSERT_TRUE(NextTurn(turns));
    // The next turn is on a new spot, and the computer's shot from it is already due.
    const Engine::Vector3 replayed = ShootRecord::share->Record().Spot();

    RecordDebug::share->Replay();
    // Noted after Replay is called, so the loop below ends on the first kick that follows it.
    const int kicksAtReplay = kicks;
    int framesShowing = 0;
    for (int i = 0; i < 60 * 12 && kicks == kicksAtReplay; ++i) {
        // While the replay runs the ball is the recording's, and no shot of the computer takes it.
        if (RecordDebug::share->Showing()) ++framesShowing;
        Frames(1);
    }
    EXPECT_GT(framesShowing, 60) << "the replay was cut short";
    // Checked right after the computer's new kick: the one verdict is still that of the first
    // shot, so the replay added none.
    EXPECT_EQ(verdicts, 1) << "a replay is not judged";
    const Engine::Vector3 kickedFrom = ShootRecord::share->Record().Spot();
    EXPECT_NEAR(kickedFrom.x, replayed.x, 1e-3f);
    EXPECT_NEAR(kickedFrom.z, replayed.z, 1e-3f);
    // Half a second more, to show that the shot held back by the replay is not followed by a
    // second one.
    Frames(30);
    EXPECT_EQ(kicks, kicksAtReplay + 1) << "one shot after the replay";
}

TEST_F(Journey, RandomSwipesEachGetOneVerdictOrNoKickAndTheNextTurnAlwaysComes) {
    Load(ShootSceneName);
    Listen();
    // The fixed seed gives the same thousand swipes on each run, so a swipe number in a failure
    // message can be found again.
    Engine::Random random(99);
    const int swipes = 1000;
    for (int i = 0; i < swipes; ++i) {
        const Vector2 from(random.Range(0.05f, 0.95f), random.Range(0.02f, 0.9f));
        const Vector2 to(random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f));
        const int kicksBefore = kicks, verdictsBefore = verdicts, turnsBefore = turns;
        Swipe(from, to, random.Range(2, 14));
        // A stroke that does not kick must leave the verdicts alone. No new turn is awaited, and
        // the next swipe is made in the same turn.
        if (kicks == kicksBefore) {
            EXPECT_EQ(verdicts, verdictsBefore);
            continue;
        }
        ASSERT_EQ(kicks, kicksBefore + 1) << "swipe " << i;
        ASSERT_TRUE(NextTurn(turnsBefore)) << "swipe " << i << " never ended";
        EXPECT_EQ(verdicts, verdictsBefore + 1) << "swipe " << i;
    }
    // More than 250 of the 1000 swipes must kick; otherwise the loop could pass while hardly
    // judging a shot.
    EXPECT_GT(kicks, swipes / 4);
    std::printf("kicks %d goals %d verdicts %d turns %d\n", kicks, goals, verdicts, turns);
}

}  // namespace

namespace {

using Engine::GameObject;

TEST_F(Journey, AShootOutOfFivePairsEndsWithAResult) {
    Load(ShootSceneName);
    Listen();
    GameObject* mode = Engine::World::FindRoot("SwipeMode");
    ASSERT_TRUE(mode);
    auto* match = mode->GetComponent<SimpleMatchLogic>();
    RunOnlyDriver(*mode, match);
    Frames(2);
    const int kicksBefore = kicks;
    // The limit is 7200 passes, two minutes of game time, plus the 8 frames that each swipe runs
    // by itself.
    for (int guard = 0; guard < 60 * 120 && !match->Count().Finished(); ++guard) {
        // Swipes only on the user's kick, while a shot may be taken and the ball has not been
        // struck. The aim shifts with the frame: guard 27 gives x 0.45 + 0.07 = 0.52.
        if (match->Count().UserKicks() && Shoot::share->IsShooting() && !Shoot::share->IsShoot()) {
            Swipe({0.5f, 0.17f}, {0.45f + 0.01f * static_cast<float>(guard % 10), 0.45f}, 6);
        }
        Frames(1);
    }
    ASSERT_TRUE(match->Count().Finished());
    // Five pairs make ten kicks, the user's and the computer's together.
    EXPECT_EQ(kicks - kicksBefore, 10);  // Every computer kick was really taken.
    EXPECT_EQ(match->Count().Kicks(), 10);
    Frames(200);
    GameObject* result =
        Engine::World::FindRoot("SwipeInterface")->GetTransform().FindDeep("ShootoutResult")
            ? &Engine::World::FindRoot("SwipeInterface")->GetTransform().FindDeep("ShootoutResult")->Owner()
            : nullptr;
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ActiveSelf());
}

/// The goalkeeper scene: the computer shoots, the user keeps goal, standing or moving toward the ball.
struct KeeperTally {
    // A shot on target is a goal or a touched ball, and a save is a touched ball that is no goal,
    // so onTarget minus saves gives the goals.
    int shots = 0, onTarget = 0, saves = 0;
};

class KeeperJourney : public Journey {
protected:
    // Plays up to `shots` computer shots and tallies them. The handlers refer to locals of this
    // call, so they must be disconnected before it returns.
    KeeperTally Keep(bool moveTowardBall, int shots) {
        Load(GoalKeeperModeSceneName);
        KeeperTally tally;
        bool judged = false, goal = false, touched = false;
        GoalDetermine::EventFinishShoot.Connect([&](bool isGoal, Area) {
            judged = true;
            goal = isGoal;
        });
        KeeperEvents::EventBallHitGK.Connect([&] { touched = true; });
        EXPECT_EQ(GoalKeeperLevel::share->Level(), KeeperLevels::UserLevel);
        EXPECT_FALSE(GoalKeeperHorizontalFly::share->IsAIControl());
        Engine::Transform& keeper = GoalKeeper::share->GetTransform();
        while (tally.shots < shots) {
            // Cleared for each shot, or the last shot's touch would count for this one.
            judged = goal = touched = false;
            for (int f = 0; f < 60 * 14 && !judged; ++f) {
                const bool flying = ShootAI::shareAI->IsShootByAI();
                if (moveTowardBall && flying) {
                    // Toward where the ball is heading: the bend shows where it will end up.
                    const float gap = ShootAI::shareAI->LastPath().end.x - keeper.Position().x;
                    // Move left walks toward +x.
                    Engine::RawInput::SetKey(gap > 0.3f ? "Left" : "Right", std::abs(gap) > 0.3f);
                    // Both keys are set each frame, so they are not held together: a gap of 1
                    // holds Left, -1 holds Right, and 0.1 releases both.
                    Engine::RawInput::SetKey(gap > 0.3f ? "Right" : "Left", false);
                }
                Frames(1);
            }
            // The last frame may leave a key down, which would walk the keeper on into the next
            // shot.
            Engine::RawInput::SetKey("Left", false);
            Engine::RawInput::SetKey("Right", false);
            // No verdict within 14 s ends the run early; the caller sees it as fewer than 40
            // shots.
            if (!judged) break;
            ++tally.shots;
            tally.onTarget += goal || touched ? 1 : 0;
            tally.saves += !goal && touched ? 1 : 0;
        }
        std::printf("keeper %s: %d shots, %d on target, %d saves\n", moveTowardBall ? "moving" : "standing",
                    tally.shots, tally.onTarget, tally.saves);
        GoalDetermine::EventFinishShoot.DisconnectAll();
        KeeperEvents::EventBallHitGK.DisconnectAll();
        return tally;
    }
};

TEST_F(KeeperJourney, TheComputerMostlyHitsTheTargetAndAKeeperWhoMovesSavesMore) {
    const KeeperTally standing = Keep(false, 40);
    // Keep loads the scene again, and Load reseeds the gameplay random numbers, so both runs start
    // from the same seed.
    const KeeperTally moving = Keep(true, 40);
    ASSERT_EQ(standing.shots, 40);
    ASSERT_EQ(moving.shots, 40);
    // Six in ten in whole numbers: of 40 shots at least 24 must be on target.
    EXPECT_GE(standing.onTarget * 10, standing.shots * 6);
    EXPECT_GT(standing.saves, 0);
    EXPECT_GT(moving.saves, standing.saves);
}

}  // namespace

namespace {

TEST_F(Journey, AStrokeThatStartsOnTheInterfaceNeverKicks) {
    Load(ShootSceneName);
    Listen();
    Engine::Transform* drawer = Engine::World::FindRoot("SwipeInterface")->GetTransform().FindDeep("TuningDrawer");
    ASSERT_TRUE(drawer);
    drawer->Owner().SetActive(true);
    Frames(2);
    Swipe({0.85f, 0.3f}, {0.8f, 0.75f});  // Up across the open drawer.
    EXPECT_EQ(kicks, 0);
    drawer->Owner().SetActive(false);
    Frames(2);
    // The same kind of stroke with the drawer closed does kick, so the zero above is not due to
    // input that fails to arrive.
    Swipe({0.5f, 0.17f}, {0.55f, 0.5f});
    EXPECT_EQ(kicks, 1);
}

}  // namespace
