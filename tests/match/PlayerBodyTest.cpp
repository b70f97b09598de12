// The code-driven body: travel, turning and speed easing, and a kick from the real body through its clip.
#include <algorithm>
#include <string>
#include <vector>

#include "BallFixture.hpp"
#include "core/events/EventManager.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/players/controller/BallDribbleEffect.hpp"
#include "match/players/controller/CodeBasedController.hpp"
#include "match/players/controller/PlayerBodyAnimator.hpp"

namespace MatchTests {

using Morwick::Events::EventManager;
using Players::PlayerController::CodeBasedController;

namespace {

// Runs its tests on the body that UseTheMatchBody puts in place, so movement, clips and clip
// events come from the same components. The base SetUp runs first, because the switch works on a
// scene that already exists, and it must come before a player is made.
class RealBody : public BallScene {
protected:
    void SetUp() override {
        BallScene::SetUp();
        UseTheMatchBody();
    }
    static CodeBasedController& Controller(PlayerBase& player) {
        return *player.PlayerController->BodyObject().GetComponent<CodeBasedController>();
    }
};

// Counts pass and shot events in one number, so a test can ask whether a kick launched exactly
// once, whichever kind it became. The event manager is given the raw `this`, so the watcher must
// stay at one address while it lives, and its destructor has to take back both subscriptions.
struct ShotOrPassWatcher {
    int launches = 0;
    void OnPass(std::shared_ptr<Events::PlayerPassEvent>) { ++launches; }
    void OnShot(std::shared_ptr<Events::PlayerShootEvent>) { ++launches; }
    ShotOrPassWatcher() {
        EventManager::Subscribe<Events::PlayerPassEvent>(this, &ShotOrPassWatcher::OnPass);
        EventManager::Subscribe<Events::PlayerShootEvent>(this, &ShotOrPassWatcher::OnShot);
    }
    ~ShotOrPassWatcher() {
        EventManager::UnSubscribe<Events::PlayerPassEvent>(this, &ShotOrPassWatcher::OnPass);
        EventManager::UnSubscribe<Events::PlayerShootEvent>(this, &ShotOrPassWatcher::OnShot);
    }
};

}  // namespace

TEST_F(RealBody, APlayerRunsToAPointAndStopsThere) {
    PlayerBase& player = MakePlayer({20.0f, 0.0f, 30.0f}, 80);
    const Vector3 target(35.0f, 0.0f, 34.0f);
    bool arrived = false;
    float topSpeed = 0.0f;
    // The limit of 720 frames is twelve seconds at 60 frames a second, so a player who never
    // arrives fails the test instead of hanging it. Within a frame the order is fixed: MoveTo
    // states the wish, ProcessMovement applies it, the speed is read, and then the world advances.
    for (int frame = 0; frame < 60 * 12 && !arrived; ++frame) {
        const float dT = Engine::Time::DeltaTime();
        arrived = player.MoveTo(dT, target, true, MovementType::BestHeCanDo);
        player.ProcessMovement(0.0f, dT);
        topSpeed = std::max(topSpeed, player.MoveSpeed());
        RunFrames(1);
    }
    EXPECT_TRUE(arrived);
    EXPECT_LT(Engine::Math::Distance(player.Position(), target), 0.8f);
    EXPECT_EQ(player.Position().y, 0.0f) << "travel stays on the ground";
    EXPECT_NEAR(topSpeed, player.MatchPlayer.GetTopSpeed(), 0.25f * player.MatchPlayer.GetTopSpeed());
    // The way from start to target is (15, 0, 4), about (0.97, 0, 0.26) once normalized. A dot
    // product above 0.9 lets his facing be off by up to about 25 degrees.
    EXPECT_GT(glm::dot(player.PlayerController->Forward(), Engine::Math::Normalized(target - Vector3(20, 0, 30))), 0.9f)
        << "he faces where he went";
}

TEST_F(RealBody, TheShareOfTopSpeedFollowsTheTurnAndTheEffort) {
    struct Case {
        MovementType type;
        float turn;  ///< Degrees between his travel and the target.
        float share;
    };
    // At a given effort the turn cuts the share: at full effort a right angle leaves half and a
    // reversal leaves nothing. With no turn the effort alone sets it, so Normal gives 0.75 and
    // Relax 0.25.
    const Case cases[] = {{MovementType::BestHeCanDo, 0.0f, 1.0f},
                          {MovementType::Normal, 0.0f, 0.75f},
                          {MovementType::Relax, 0.0f, 0.25f},
                          {MovementType::BestHeCanDo, 90.0f, 0.5f},
                          {MovementType::BestHeCanDo, 180.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        // The framework calls SetUp once per test, not once per case, so the loop rebuilds the
        // scene itself. Without this, a player and his direction of travel would carry over into
        // the next case.
        TearDown();
        SetUp();
        PlayerBase& player = MakePlayer({40.0f, 0.0f, 30.0f});
        // A zero time step gives him a direction of travel without moving him, and the turn in the
        // next call is measured against that direction.
        player.MoveTo(0.0f, {50.0f, 0.0f, 30.0f}, false, MovementType::BestHeCanDo);  // Travelling along +x.
        // Turns the +x direction about the vertical axis and aims ten metres out, far beyond his
        // radius, so the call cannot end as an arrival. For 180 degrees the target lies at x = 30,
        // straight behind him.
        const Vector3 aim = Engine::Math::Euler(0.0f, c.turn, 0.0f) * Vector3(10.0f, 0.0f, 0.0f);
        player.MoveTo(0.0f, player.Position() + aim, false, c.type);
        EXPECT_NEAR(player.TargetMoveSpeed(), c.share, 1e-3f);
    }
    PlayerBase& player = MakePlayer({10.0f, 0.0f, 10.0f});
    // The target is 0.2 m away, so MoveTo reports arrival at once, before any ProcessMovement
    // call.
    EXPECT_TRUE(player.MoveTo(0.1f, {10.2f, 0.0f, 10.0f}, false, MovementType::Normal)) << "inside his radius: arrived";
}

TEST_F(RealBody, TheRealBodysKickClipLaunchesTheBallOnceAtBothTimeScales) {
    // At scale 1.5 a frame covers 0.025 s of game time instead of about 0.017 s, so the clip's hit
    // moment falls differently between frames. The launch must still happen once.
    for (const float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        Engine::Time::SetTimeScale(scale);
        Ground();
        Ball& ball = MakeBall({30.4f, BallRadius, 30.0f});
        PlayerBase& shooter = MakePlayer({30.0f, 0.0f, 30.0f});
        // He faces +x, where both the ball and the shot lie. That keeps the kick a plain forward
        // one, and the right-foot trigger is expected below.
        shooter.PlayerController->SetInstantRotation(Engine::Math::LookRotation({1.0f, 0.0f, 0.0f}));
        RunFrames(2);
        ball.Hold(shooter);
        RunFrames(20);  // Past the time in which a held ball could still be volleyed.
        ShotOrPassWatcher watcher;
        shooter.Shoot({20.0f, 2.0f, 1.0f});
        // Shoot only stores the kick and starts the clip; the ball leaves later, on the clip's
        // event. This is an ASSERT because the rest of the case means nothing if no kick is
        // pending.
        ASSERT_EQ(shooter.ballHitAnimationEvent, Players::BallHitAnimationEvent::Shoot);
        EXPECT_EQ(shooter.latestHitAnim, PlayerAnimatorVariable::Shoot_R);
        // 150 frames are 2.5 real seconds, long enough for the clip to pass its contact and for a
        // second launch to show up in the count.
        RunFrames(150);
        EXPECT_EQ(watcher.launches, 1);
        EXPECT_FALSE(ball.HolderPlayer);
        EXPECT_GT(ball.Position().x, 40.0f);
    }
}

}  // namespace MatchTests

namespace MatchTests {

TEST_F(RealBody, APassIsLoggedWithItsPointAndTheTriggerItFires) {
    Ground();
    Ball& ball = MakeBall({30.4f, BallRadius, 30.0f});
    PlayerBase& passer = MakePlayer({30.0f, 0.0f, 30.0f});
    passer.PlayerController->SetInstantRotation(Engine::Math::LookRotation({1.0f, 0.0f, 0.0f}));
    RunFrames(2);
    ball.Hold(passer);
    RunFrames(20);
    std::vector<std::string> lines;
    const Engine::Log::Level level = Engine::Log::GetLevel();
    Engine::Log::SetLevel(Engine::Log::Level::Debug);
    // The listener keeps a reference to the local `lines`, so it must be removed before that
    // vector goes out of scope. Both the listener and the level are restored ahead of the ASSERT
    // below, since a failed ASSERT returns from the test at once and would skip any later
    // clean-up.
    Engine::Log::SetListener([&lines](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    passer.Pass({45.0f, 0.0f, 32.0f}, 1.0f);
    Engine::Log::SetListener(nullptr);
    Engine::Log::SetLevel(level);
    ASSERT_EQ(passer.ballHitAnimationEvent, Players::BallHitAnimationEvent::Pass);
    // Looks for the text anywhere inside a line, so prefixes do not matter. The search for "Pass_"
    // below therefore accepts either foot.
    const auto logged = [&lines](std::string_view text) {
        return std::any_of(lines.begin(), lines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("[PlayerBase] Pass to (45, 0, 32)"));
    EXPECT_TRUE(logged("[PlayerRenderer] SetTrigger () => Pass_"));
}

TEST_F(RealBody, AKickWhoseClipIsCutShortIsDropped) {
    Ground();
    Ball& ball = MakeBall({30.4f, BallRadius, 30.0f});
    PlayerBase& passer = MakePlayer({30.0f, 0.0f, 30.0f});
    RunFrames(2);
    ball.Hold(passer);
    passer.Pass({45.0f, 0.0f, 30.0f}, 1.0f);
    ASSERT_EQ(passer.ballHitAnimationEvent, Players::BallHitAnimationEvent::Pass);
    // Seven frames are about 0.12 s, which leaves the clip running but its ball-hit event still to
    // come.
    for (int frame = 0; frame < 7; ++frame) {  // Into the kick clip, before its contact at 0.2 s.
        passer.ProcessMovement(0.0f, Engine::Time::DeltaTime());
        RunFrames(1);
    }
    // Something else takes the body at once, as a restart's placement does.
    passer.PlayerController->BodyObject().GetComponent<Engine::Animator>()->Play("Tackled");
    // ProcessMovement goes on being called for 1.5 s, as in a running match, so the body has time
    // to drop a kick whose clip no longer plays. If the kick stayed pending, he would wait for an
    // event that can no longer arrive.
    for (int frame = 0; frame < 90; ++frame) {
        passer.ProcessMovement(0.0f, Engine::Time::DeltaTime());
        RunFrames(1);
    }
    EXPECT_EQ(passer.ballHitAnimationEvent, Players::BallHitAnimationEvent::None) << "not frozen for good";
    EXPECT_EQ(ball.HolderPlayer.Get(), &passer) << "and no ball left his foot";
}

}  // namespace MatchTests

namespace MatchTests {

using Players::PlayerController::BallDribbleEffect;
using Players::PlayerController::PlayerBodyAnimator;

// The dribbled ball's scuff: its "Speed" is the body's animator speed above a walk, and it is drawn only under
// a holder who runs, so at most the one dribbler costs a draw.
TEST_F(RealBody, TheDribbleScuffRunsAtTheBodysSpeedAndShowsOnlyUnderARunningHolder) {
    Ground();
    Ball& ball = MakeBall({30.4f, BallRadius, 30.0f});
    PlayerBase& dribbler = MakePlayer({30.0f, 0.0f, 30.0f});
    // The control case: he runs the same way as the dribbler, ten metres to the side and without
    // the ball, so a scuff under him could not come from the ball.
    PlayerBase& runner = MakePlayer({30.0f, 0.0f, 40.0f});
    RunFrames(2);
    ball.Hold(dribbler);
    auto effectOf = [](PlayerBase& player) -> BallDribbleEffect& {
        auto* front = player.PlayerController->BodyObject().GetComponent<PlayerBodyAnimator>();
        return *front->ballDribbleAnimator;
    };
    auto drawn = [&](PlayerBase& player) { return effectOf(player).scuff->Enabled(); };
    // Puts the target ten metres ahead of where each man stands now, frame after frame, so neither
    // arrives and both keep running for the whole count.
    auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const float dT = Engine::Time::DeltaTime();
            for (PlayerBase* player : {&dribbler, &runner}) {
                const Vector3 at = player->Position();
                player->MoveTo(dT, {at.x + 10.0f, 0.0f, at.z}, true, MovementType::BestHeCanDo);
                player->ProcessMovement(0.0f, dT);
            }
            RunFrames(1);
        }
    };
    EXPECT_FALSE(drawn(dribbler)) << "standing with the ball is no dribble";

    run(90);
    const float animatorSpeed = dribbler.PlayerController->Animator().GetFloat(PlayerAnimatorVariable::MoveSpeed);
    EXPECT_GT(animatorSpeed, 2.0f);
    // The scuff's speed is the animator speed less 0.5. A reading of 3.0 must give a value between
    // 2.2 and 2.8, the slack covering easing between the two.
    EXPECT_NEAR(effectOf(dribbler).GetFloat("Speed"), animatorSpeed - 0.5f, 0.3f);
    EXPECT_TRUE(drawn(dribbler));
    EXPECT_GT(effectOf(dribbler).Strength(), 0.3f);
    EXPECT_FALSE(drawn(runner)) << "a runner without the ball leaves no scuff";

    // Both men keep running after the release, so the scuff can only vanish because the ball is
    // gone, not because he slowed down.
    ball.Release();
    run(60);
    EXPECT_FALSE(drawn(dribbler)) << "the scuff goes with the ball";
    EXPECT_EQ(effectOf(dribbler).Strength(), 0.0f);
}

}  // namespace MatchTests
