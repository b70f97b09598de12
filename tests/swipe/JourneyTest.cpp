#include "SceneSupport.hpp"

#include <cstdio>

#include "engine/physics/Rigidbody.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"

using namespace Morwick::Swipe;
using Engine::Vector2;

namespace {

class Journey : public SwipeTest::SceneTest {
protected:
    void Listen() {
        GoalDetermine::EventFinishShoot.Connect([this](bool goal, Area area) {
            ++verdicts;
            goals += goal ? 1 : 0;
            lastArea = area;
        });
        ShootEvents::EventShoot.Connect([this] { ++kicks; });
        ShootEvents::EventDidPrepareNewTurn.Connect([this] { ++turns; });
    }
    void TearDown() override {
        GoalDetermine::EventFinishShoot.DisconnectAll();
        ShootEvents::EventShoot.DisconnectAll();
        ShootEvents::EventDidPrepareNewTurn.DisconnectAll();
        SceneTest::TearDown();
    }
    /// Waits for the next turn, at most `seconds` of game time.
    bool NextTurn(int before, float seconds = 12.0f) {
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
}

TEST_F(Journey, RandomSwipesEachGetOneVerdictOrNoKickAndTheNextTurnAlwaysComes) {
    Load(ShootSceneName);
    Listen();
    Engine::Random random(99);
    const int swipes = 60;
    for (int i = 0; i < swipes; ++i) {
        const Vector2 from(random.Range(0.05f, 0.95f), random.Range(0.02f, 0.9f));
        const Vector2 to(random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f));
        const int kicksBefore = kicks, verdictsBefore = verdicts, turnsBefore = turns;
        Swipe(from, to, random.Range(2, 14));
        if (kicks == kicksBefore) {
            EXPECT_EQ(verdicts, verdictsBefore);
            continue;
        }
        ASSERT_EQ(kicks, kicksBefore + 1) << "swipe " << i;
        ASSERT_TRUE(NextTurn(turnsBefore)) << "swipe " << i << " never ended";
        EXPECT_EQ(verdicts, verdictsBefore + 1) << "swipe " << i;
    }
    EXPECT_GT(kicks, swipes / 4);
    std::printf("kicks %d goals %d verdicts %d turns %d\n", kicks, goals, verdicts, turns);
}

}  // namespace
