// The bar over a player knocked off his feet: it shows over him alone, fills on game time while he is down,
// and goes once he is up.
#include "BallFixture.hpp"
#include "core/events/EventManager.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/graphics/PlayerHitSlider.hpp"
#include "match/players/controller/CodeBasedController.hpp"

namespace MatchTests {

namespace {

class RecoveryBarScene : public BallScene {
protected:
    void SetUp() override {
        BallScene::SetUp();
        UseTheMatchBody();
    }
    static PlayerHitSlider& Bar(PlayerBase& player) {
        return *player.PlayerController->BodyObject().GetComponentInChildren<PlayerHitSlider>(true);
    }
    void RunSeconds(double seconds) {
        const double end = Engine::Time::GameTime() + seconds;
        while (Engine::Time::GameTime() < end - 1e-6) RunFrames(1);
    }
};

}  // namespace

TEST_F(RecoveryBarScene, ATackledPlayersBarFillsWhileHeIsDownAndHidesWhenHeIsUp) {
    PlayerBase& tackled = MakePlayer({20.0f, 0.0f, 30.0f});
    PlayerBase& other = MakePlayer({30.0f, 0.0f, 30.0f});
    ASSERT_FALSE(Bar(tackled).Owner().ActiveSelf());
    Morwick::Events::EventManager::Trigger<Events::PlayerTackledEvent>(
        std::make_shared<Events::PlayerTackledEvent>(&tackled));
    EXPECT_TRUE(Bar(tackled).Owner().ActiveSelf());
    EXPECT_FALSE(Bar(other).Owner().ActiveSelf());

    RunSeconds(PlayerBase::TACKLING_RECOVERY_TIME_FOR_TACKLED / 2);
    EXPECT_NEAR(Bar(tackled).slider->Value(), 0.5f, 0.05f);  // Half way along the ease, half full.
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_NEAR(Bar(tackled).slider->Value(), 0.5f, 0.05f) << "a paused match holds the bar";
    Engine::Time::SetTimeScale(1.0f);
    RunSeconds(PlayerBase::TACKLING_RECOVERY_TIME_FOR_TACKLED / 2 + 0.05);
    EXPECT_EQ(Bar(tackled).slider->Value(), 1.0f);
    EXPECT_FALSE(Bar(tackled).IsFilling());
    RunSeconds(0.3);
    EXPECT_FALSE(Bar(tackled).Owner().ActiveSelf());
    EXPECT_EQ(Bar(tackled).slider->Value(), 0.0f);  // Emptied for the next time.
}

}  // namespace MatchTests
