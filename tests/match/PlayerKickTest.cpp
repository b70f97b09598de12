// A kick leaves the foot at the clip's ball-hit moment: the real player graph and clips drive the event.
#include <cmath>

#include "BallFixture.hpp"
#include "core/events/EventManager.hpp"
#include "core/utilities/EnumNames.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/controller/PlayerBodyAnimator.hpp"

namespace MatchTests {

using Morwick::Events::EventManager;

namespace {

// Counts pass events while it is in scope. Subscribing by `this` ties the count to one object, so
// it must not be copied or moved, and the destructor unsubscribes before the next case makes its
// own watcher.
struct PassWatcher {
    int passes = 0;
    void OnPass(std::shared_ptr<Events::PlayerPassEvent>) { ++passes; }
    PassWatcher() { EventManager::Subscribe<Events::PlayerPassEvent>(this, &PassWatcher::OnPass); }
    ~PassWatcher() { EventManager::UnSubscribe<Events::PlayerPassEvent>(this, &PassWatcher::OnPass); }
};

/// Gives the stand-in body the player graph, its animator front and the event relay.
void Animate(StandInBody& body) {
    // The animator and the event relay sit on the same object, so the clip's ball-hit event can
    // reach the player. The front is handed its animator and then given to the body, which from
    // then on plays triggers through the real graph.
    Engine::GameObject& object = body.Owner();
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(
        Engine::Assets::Load<Engine::AnimatorController>(Players::PlayerController::PlayerBodyAnimator::GraphPath));
    auto& front = object.AddComponent<Players::PlayerController::PlayerBodyAnimator>();
    front.animator = &animator;
    object.AddComponent<Morwick::MatchEngine::Utilities::PlayerEventReceiver>();
    body.front = &front;
}

}  // namespace

TEST_F(BallScene, AKickClipsBallHitEventLaunchesTheBallExactlyOnce) {
    for (const float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        Engine::Time::SetTimeScale(scale);
        Ground();
        Ball& ball = MakeBall({30.3f, BallRadius, 30.0f});
        PlayerBase& passer = MakePlayer({30.0f, 0.0f, 30.0f});
        Animate(Body(passer));
        RunFrames(2);
        ball.Hold(passer);
        // The watcher starts after the ball is held and before the pass is ordered, so its count
        // covers this kick alone.
        PassWatcher watcher;
        passer.Pass({45.0f, 0.0f, 30.0f}, 1.0f);
        ASSERT_EQ(passer.ballHitAnimationEvent, Players::BallHitAnimationEvent::Pass) << "the kick waits for its clip";
        EXPECT_EQ(ball.HolderPlayer.Get(), &passer);
        const double kickedAt = Engine::Time::GameTime();
        // A negative value means the ball has not left yet; the loop writes it once, in the first
        // frame without a holder.
        double releasedAt = -1.0;
        // Runs on for 180 frames, well past the contact, so that a second event from the same clip
        // would raise the count to two.
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames(1);
            if (releasedAt < 0.0 && !ball.HolderPlayer) releasedAt = Engine::Time::GameTime() - kickedAt;
        }
        EXPECT_EQ(watcher.passes, 1) << "one event, one launch, however the frames fall";
        EXPECT_EQ(passer.ballHitAnimationEvent, Players::BallHitAnimationEvent::None);
        // The clip's contact is 0.2 s in, after a cross-fade of under a tenth of a second.
        EXPECT_GE(releasedAt, 0.2);
        // Contact at 0.2 s plus a cross-fade of up to 0.1 s makes 0.3 s, and the rest allows for
        // whole frames, which are 0.025 s of game time at scale 1.5. Measuring in game time lets
        // one window serve both scales.
        EXPECT_LE(releasedAt, 0.35);
        EXPECT_GT(ball.Position().x, 35.0f) << "the ball went toward the target";
    }
}

TEST_F(BallScene, AKickOrderWaitsWhileABlockerPlaysAndTheThrowInIsCapped) {
    Ball& ball = MakeBall({30.3f, BallRadius, 30.0f});
    PlayerBase& taker = MakePlayer({30.0f, 0.0f, 30.0f});
    ball.Hold(taker);
    Body(taker).blocked = true;
    taker.Pass({45.0f, 0.0f, 30.0f}, 1.0f);
    EXPECT_EQ(taker.ballHitAnimationEvent, Players::BallHitAnimationEvent::None) << "nothing stored while blocked";
    Body(taker).blocked = false;
    taker.IsThrowHolder = true;
    PassWatcher watcher;
    // The target is 20 m away, beyond the throw-in limit, so the stored target is pulled in to the
    // limit, measured from the taker.
    taker.Pass({50.0f, 0.0f, 30.0f}, 1.0f);
    taker.BallHitEvent();
    EXPECT_EQ(watcher.passes, 0) << "a throw-in raises no pass event";
    EXPECT_NEAR(Engine::Math::Distance(taker.targetBallHitVector, taker.Position()), PlayerBase::MAX_THROWIN_DISTANCE,
                1e-3f);
    EXPECT_FALSE(taker.IsThrowHolder) << "the kick clears the taker flags";
    // Raises the event a second time with no kick pending; the ball must still be without a holder
    // afterwards.
    taker.BallHitEvent();
    EXPECT_FALSE(ball.HolderPlayer);
}

}  // namespace MatchTests

namespace MatchTests {

TEST(PlayerGraphTest, TheGraphLoadsCleanAndNamesEveryAnimatorParameter) {
    // This test has no fixture to manage the scene, so it empties the world itself at the start
    // and again at the end.
    Engine::World::Clear();
    // The error count runs on across tests, so the check compares it before and after loading
    // instead of expecting zero.
    const auto errorsBefore = Engine::Log::ErrorCount();
    Engine::GameObject& object = Engine::GameObject::Create("Figure");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(
        Engine::Assets::Load<Engine::AnimatorController>(Players::PlayerController::PlayerBodyAnimator::GraphPath));
    ASSERT_TRUE(animator.HasController());
    EXPECT_EQ(Engine::Log::ErrorCount(), errorsBefore);
    // ParameterCount closes the enum, so its value is the number of parameters before it. Adding a
    // parameter to the enum or to the graph alone breaks this match.
    EXPECT_EQ(animator.ParameterCount(), static_cast<int>(PlayerAnimatorVariable::ParameterCount));
    auto& front = object.AddComponent<Players::PlayerController::PlayerBodyAnimator>();
    front.animator = &animator;
    // Each kick trigger leads to a state of its own name, which the blocker test reads.
    for (const auto kick : {PlayerAnimatorVariable::Pass_R, PlayerAnimatorVariable::Shoot_L,
                            PlayerAnimatorVariable::GKDegage_R, PlayerAnimatorVariable::Throw_L}) {
        SCOPED_TRACE(Morwick::Utilities::ToString(kick));
        // Each kick starts from locomotion. Without the reset, the state of the kick before it
        // would still be playing when the next trigger is set.
        animator.Play("NormalLocomotion");
        front.SetTrigger(kick);
        // The trigger only asks for a transition; one frame lets the graph act on it before the
        // state is read.
        Engine::Runtime::RunFrame(false);
        const PlayerAnimatorVariable blockers[] = {kick};
        EXPECT_TRUE(front.IsCurrentClipBlocker(blockers));
    }
    // The front takes and returns floats, while the graph holds this parameter as an integer, so a
    // whole number must survive the trip both ways.
    front.SetFloat(PlayerAnimatorVariable::CelebrationIndex, 3.0f);
    EXPECT_EQ(front.GetFloat(PlayerAnimatorVariable::CelebrationIndex), 3.0f) << "the one integer parameter";
    Engine::World::Clear();
}

}  // namespace MatchTests
