/*
 * Runs single components of the swipe game in a nearly empty world, with frames stepped by hand,
 * and checks the state they share with the rest of the game: the time scale, materials, sound
 * switches and delayed calls. Several tests leave a scene or destroy an owner halfway, because
 * that is when such state could be left changed. The number formatting at the end needs no world.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "engine/render/Material.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"
#include "swipe/camera/CameraManager.hpp"
#include "swipe/camera/SlowMotion.hpp"
#include "swipe/flow/RunAfter.hpp"
#include "swipe/panels/Panels.hpp"
#include "swipe/shot/ShootEvents.hpp"
#include "swipe/sound/SoundManager.hpp"

using namespace Morwick::Swipe;
using Engine::GameObject;

namespace {

// Offers two empty scenes, "Mode" to work in and "Next" to leave for, so that a scene change has
// no effects except those of the components under test.
class SwipeWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::World::RegisterScene("Mode", [] {});
        Engine::World::RegisterScene("Next", [] {});
        Engine::World::LoadSceneNow("Mode");
    }
    void TearDown() override {
        Engine::World::Clear();
        // Time is global too, so a scale left at 0 or 0.1 would slow down the next test.
        Engine::Time::Reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Runtime::RunFrame(false);
    }
};

TEST_F(SwipeWorld, LeavingTheSceneInSlowMotionOrPausedGivesTimeScaleOneBack) {
    for (const bool paused : {false, true}) {
        Engine::World::LoadSceneNow("Mode");
        GameObject& ball = GameObject::Create("Ball");
        auto& slow = GameObject::Create("SlowMotion").AddComponent<SlowMotion>();
        // In this mode the first kick is enough to slow the game, so the test needn't count kicks.
        slow.settings._mode = SlowMotionMode::Always;
        slow.ball = &ball.GetTransform();
        Frames(1);
        ShootEvents::EventShoot();
        ball.GetTransform().SetPosition({0.0f, 1.0f, -1.0f});  // Within range of the goal centre.
        Frames(3);
        ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), 0.1f);
        // The second round pauses on top of the slow motion. Leaving must then give back 1, not
        // the 0.1 that was in force before the pause.
        if (paused) {
            slow.pause();
            ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
        }
        Engine::World::LoadSceneNow("Next");
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f) << (paused ? "paused" : "slowed");
        // The next scene's waits on game time do end.
        bool woke = false;
        // The flag is passed as a parameter because the lambda is a temporary. A coroutine that
        // used captures would read them from a destroyed object after its first wait. The flag
        // itself outlives the frames run below.
        Engine::Tasks::Start([](bool& flag) -> Engine::Task<> {
            co_await Engine::GameTime(0.5);
            flag = true;
        }(woke));
        // Half a second is 30 frames at normal speed. Forty frames at a tenth of it would give
        // less than 0.07 s, so a leftover slow motion would keep the task asleep.
        Frames(40);
        EXPECT_TRUE(woke);
    }
}

TEST_F(SwipeWorld, LeavingInTheBackViewGivesTheSharedNetAndKeeperTheirOwnLookBack) {
    // The net's material is the stadium's, which the match draws too.
    auto net = std::make_shared<Engine::Material>("standard");
    // An alpha other than 1 and a blend that is already transparent tell a true restore from a
    // reset to opaque.
    net->SetColor(Engine::Color(0.9f, 0.9f, 0.9f, 0.95f));
    net->blend = Engine::Material::Blend::Transparent;
    auto hair = std::make_shared<Engine::Material>("standard");
    auto& view = GameObject::Create("View").AddComponent<SwitchCamera>();
    view._matNetGoal = net;
    view._matGK3 = hair;
    view.SetIsFront(false);
    // The back view multiplies the net's own alpha instead of replacing it: 0.4 × 0.95 = 0.38.
    ASSERT_FLOAT_EQ(net->GetColor().a, 0.4f * 0.95f);
    ASSERT_EQ(hair->blend, Engine::Material::Blend::Transparent);

    Engine::World::LoadSceneNow("Next");
    Frames(1);
    EXPECT_FLOAT_EQ(net->GetColor().a, 0.95f);
    EXPECT_EQ(net->blend, Engine::Material::Blend::Transparent);
    // The hair began opaque, so it has to go back to opaque while the net stays transparent. One
    // fixed look for both would fail here.
    EXPECT_FLOAT_EQ(hair->GetColor().a, 1.0f);
    EXPECT_EQ(hair->blend, Engine::Material::Blend::Opaque);
}

TEST_F(SwipeWorld, PausingDuringSlowMotionResumesIt) {
    GameObject& ball = GameObject::Create("Ball");
    auto& slow = GameObject::Create("SlowMotion").AddComponent<SlowMotion>();
    slow.settings._mode = SlowMotionMode::Always;
    slow.ball = &ball.GetTransform();
    Frames(1);
    ShootEvents::EventShoot();
    Frames(2);
    slow.pause();
    Frames(5);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    // Checked without a frame in between, so resuming itself has to bring back the slowed scale,
    // not the normal one.
    slow.unPause();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.1f);
}

TEST_F(SwipeWorld, GoingToTheBackgroundTwiceKeepsThePlayersSoundSettings) {
    auto& sound = GameObject::Create("Sound").AddComponent<SoundManager>();
    Frames(1);
    sound.SetBGMusicOn(false);  // Music off, effects on: the player's choice.
    Engine::World::BroadcastApplicationPause(true);
    // The second call finds both sounds already off. If it saved that state as the player's
    // choice, coming back would leave the effects silent.
    Engine::World::BroadcastApplicationPause(true);
    EXPECT_FALSE(sound.IsSFXOn());
    EXPECT_FALSE(sound.IsBGMusicOn());
    Engine::World::BroadcastApplicationPause(false);
    EXPECT_TRUE(sound.IsSFXOn());
    EXPECT_FALSE(sound.IsBGMusicOn());
}

TEST_F(SwipeWorld, AnEffectHasOneObjectAndTheCurrentThemeIsNotRestarted) {
    auto& sound = GameObject::Create("Sound").AddComponent<SoundManager>();
    Frames(1);
    GameObject* first = sound.playSoundSFX(SOUND_NAME::Shoot);
    EXPECT_EQ(sound.playSoundSFX(SOUND_NAME::Shoot), first);
    EXPECT_NE(sound.playSoundBackGround(SOUND_NAME::BG_Crowd), nullptr);
    // A null result means that the theme is already playing and was left alone. An effect differs:
    // playing it again returns the same object.
    EXPECT_EQ(sound.playSoundBackGround(SOUND_NAME::BG_Crowd), nullptr);
    EXPECT_EQ(sound.ObjectCount(), 2);
    EXPECT_EQ(first->Name(), "Shoot");
}

TEST_F(SwipeWorld, DelayedCallsRunOnGameTimeCancelByOwnerAndForgetADeadOwner) {
    struct Owner : Engine::Component {};
    auto& kept = GameObject::Create("kept").AddComponent<Owner>();
    GameObject& doomedObject = GameObject::Create("doomed");
    auto& doomed = doomedObject.AddComponent<Owner>();
    int keptCalls = 0, cancelledCalls = 0, doomedCalls = 0;
    RunAfter::runAfter(
        &kept, [&] { ++keptCalls; }, 1.0f);
    RunAfter::runAfter(
        &doomed, [&] { ++doomedCalls; }, 1.0f);
    RunAfter::runAfter(
        &doomed, [&] { ++doomedCalls; }, 2.0f);
    EXPECT_EQ(RunAfter::PendingCount(doomed), 2);
    GameObject::Destroy(&doomedObject);
    // Lets the destruction take effect, after which both calls of the destroyed owner must be gone
    // from the table.
    Frames(1);
    EXPECT_EQ(RunAfter::TableSize(), 1);  // Nothing kept of the owner that is gone.
    Engine::Time::SetTimeScale(0.5f);     // Slow motion stretches the wait.
    // With the frame above, 90 frames at half speed make about 0.77 s of game time, short of the
    // second asked for. Forty more make 1.1 s.
    Frames(90);
    EXPECT_EQ(keptCalls, 0);
    Frames(40);
    EXPECT_EQ(keptCalls, 1);
    RunAfter::runAfter(
        &kept, [&] { ++cancelledCalls; }, 0.5f);
    RunAfter::removeTasks(kept);
    Engine::Time::SetTimeScale(1.0f);
    // Twice the cancelled call's wait, so it would have run by now if it were still queued.
    Frames(60);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_EQ(RunAfter::TableSize(), 0);
}

}  // namespace

namespace {

TEST(TuningPanels, LabelsKeepTwoDigitsBeforeThePointOnEitherSideOfZero) {
    // The minus sign doesn't count as one of the two digits. The padding is a minimum, not a
    // limit: 123.456 keeps its three digits and is rounded to two decimals.
    const std::pair<float, const char*> cases[] = {
        {5.0f, "05.00"}, {24.5f, "24.50"}, {-5.0f, "-05.00"}, {-15.0f, "-15.00"}, {0.0f, "00.00"}, {123.456f, "123.46"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value, "00.00"), text) << value;
    EXPECT_EQ(FormatNumber(-1.5f, "0.0000"), "-1.5000");
    // 0.145 has no exact float, so the text must not show the tail of the stored value.
    EXPECT_EQ(PlainNumber(0.145f), "0.145");
}

}  // namespace
