// The keeper's levels as a player feels them: one fixed fan of swipes at the goal, taken against each
// level. Harder keepers save more, none saves everything, and a plain swipe at the goal is mostly on target.
#include <cstdio>

#include "SceneSupport.hpp"
#include "swipe/flow/Drivers.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"

using namespace Morwick::Swipe;

namespace {

struct Tally {
    int shots = 0, goals = 0, saves = 0, onTarget = 0;
};

class KeeperFan : public SwipeTest::SceneTest {
protected:
    void TearDown() override {
        GoalDetermine::EventFinishShoot.DisconnectAll();
        KeeperEvents::EventBallHitGK.DisconnectAll();
        SceneTest::TearDown();
    }

    Tally Play(int level, int count) {
        Load(ShootSceneName);
        GoalKeeperLevel::share->setLevel(level);
        Tally tally;
        bool judged = false, goal = false, touched = false;
        // Both handlers see this call's locals: they must be gone before it returns.
        const auto verdict = GoalDetermine::EventFinishShoot.Connect([&](bool isGoal, Area) {
            judged = true;
            goal = isGoal;
        });
        const auto touch = KeeperEvents::EventBallHitGK.Connect([&] { touched = true; });
        Engine::Random fan(5);  // The same fan for every level.
        for (int i = 0; i < count; ++i) {
            Engine::Random::Gameplay().Seed(1000 + static_cast<uint64_t>(i));
            DemoShoot::share->Reset(true);
            Frames(2);
            judged = goal = touched = false;
            const Engine::Vector2 to(fan.Range(0.39f, 0.61f), fan.Range(0.36f, 0.52f));
            Swipe({0.5f, 0.17f}, to, 6);
            for (int f = 0; f < 600 && !judged; ++f) Frames(1);
            ++tally.shots;
            tally.goals += goal ? 1 : 0;
            tally.saves += !goal && touched ? 1 : 0;
            tally.onTarget += goal || touched ? 1 : 0;
        }
        GoalDetermine::EventFinishShoot.Disconnect(verdict);
        KeeperEvents::EventBallHitGK.Disconnect(touch);
        std::printf("level %d: %d shots, %d goals, %d saves, %d on target\n", level, tally.shots, tally.goals,
                    tally.saves, tally.onTarget);
        return tally;
    }
};

TEST_F(KeeperFan, HarderLevelsSaveMoreOfTheSameShotsAndNoneSavesAll) {
    const int count = 200;
    const Tally l0 = Play(0, count), l4 = Play(4, count), l8 = Play(8, count), l12 = Play(12, count);
    EXPECT_LT(l0.saves, l4.saves);
    EXPECT_LT(l4.saves, l8.saves);
    EXPECT_LT(l8.saves, l12.saves);
    // Of the shots on target, level 12 saves at least 30 points more than level 0.
    EXPECT_GE(100 * l12.saves / l12.onTarget - 100 * l0.saves / l0.onTarget, 30);
    EXPECT_LT(l12.saves, l12.onTarget);
    // A plain swipe at the goal is on target at least 7 times in 10.
    EXPECT_GE(l0.onTarget * 10, count * 7);
}

}  // namespace
