// The match ball in a small scene: launches, rolling to rest, the trigger volumes and the goal flag.
#include <cmath>
#include <optional>

#include "BallFixture.hpp"
#include "core/events/EventManager.hpp"
#include "match/ball/PitchVolumes.hpp"
#include "match/events/BallEvents.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/settings/EngineSettings.hpp"

namespace MatchTests {

using Morwick::Events::EventManager;

namespace {

float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Counts what the volumes report and where the ball was then.
struct VolumeWatcher {
    int goals = 0, outs = 0, throwIns = 0;
    bool homeGoal = false;
    int part = -1;
    Vector3 throwInPosition{0.0f};
    Vector3 ballAtFirstReport{0.0f};
    Ball* ball = nullptr;

    void Note() {
        if (goals + outs + throwIns == 1) ballAtFirstReport = ball->Position();
    }
    void OnGoal(std::shared_ptr<Events::GoalEvent> e) { ++goals, homeGoal = e->HomeOrAway, Note(); }
    void OnOut(std::shared_ptr<Events::OutEvent> e) { ++outs, part = e->Part, Note(); }
    void OnThrowIn(std::shared_ptr<Events::ThrowInEvent> e) { ++throwIns, throwInPosition = e->Position, Note(); }

    explicit VolumeWatcher(Ball& watched) : ball(&watched) {
        EventManager::Subscribe<Events::GoalEvent>(this, &VolumeWatcher::OnGoal);
        EventManager::Subscribe<Events::OutEvent>(this, &VolumeWatcher::OnOut);
        EventManager::Subscribe<Events::ThrowInEvent>(this, &VolumeWatcher::OnThrowIn);
    }
    ~VolumeWatcher() {
        EventManager::UnSubscribe<Events::GoalEvent>(this, &VolumeWatcher::OnGoal);
        EventManager::UnSubscribe<Events::OutEvent>(this, &VolumeWatcher::OnOut);
        EventManager::UnSubscribe<Events::ThrowInEvent>(this, &VolumeWatcher::OnThrowIn);
    }
};

struct ShotWatcher {
    int shots = 0;
    float power = 0.0f;
    void OnShot(std::shared_ptr<Events::PlayerShootEvent> e) { ++shots, power = e->Power; }
    ShotWatcher() { EventManager::Subscribe<Events::PlayerShootEvent>(this, &ShotWatcher::OnShot); }
    ~ShotWatcher() { EventManager::UnSubscribe<Events::PlayerShootEvent>(this, &ShotWatcher::OnShot); }
};

}  // namespace

TEST_F(BallScene, APassArrivesNearItsTarget) {
    struct Case {
        const char* name;
        Vector3 offset;  ///< Target from the ball.
    };
    const Case cases[] = {
        {"short, along the pitch", {8.0f, 0.0f, 0.0f}},
        {"medium, diagonal", {14.0f, 0.0f, -14.0f}},
        {"long, across", {-5.0f, 0.0f, 34.0f}},
        {"half a metre", {0.5f, 0.0f, 0.0f}},
    };
    const float minimum = EngineSettings::Current()->Ball_MinHitVelocity;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Ground();
        Ball& ball = MakeBall({30.0f, BallRadius, 15.0f});
        PlayerBase& passer = MakePlayer({29.5f, 0.0f, 15.0f});
        ball.Hold(passer);
        ASSERT_EQ(ball.HolderPlayer.Get(), &passer);
        EXPECT_TRUE(passer.IsHoldingBall);
        const Vector3 target = ball.Position() + c.offset;
        ball.Pass({target.x, 0.0f, target.z}, passer, 1.0f, false);
        EXPECT_FALSE(ball.HolderPlayer) << "a launch releases the ball";
        EXPECT_FALSE(passer.IsHoldingBall);
        EXPECT_GE(Engine::Math::Magnitude(ball.Velocity()), minimum - 0.01f);
        float nearest = HorizontalDistance(ball.Position(), target);
        for (int frame = 0; frame < 360; ++frame) {
            RunFrames(1);
            nearest = std::min(nearest, HorizontalDistance(ball.Position(), target));
        }
        EXPECT_LT(nearest, 1.0f) << "the ball's path passes within a metre of the target";
    }
}

TEST_F(BallScene, ARollingBallSlowsToRestAtTheTunedRate) {
    Ground();
    Ball& ball = MakeBall({20.0f, BallRadius, 30.0f});
    ball.ResetBall({20.0f, 0.0f, 30.0f});
    RunFrames(30);  // Let it settle on the grass.
    const Vector3 start = ball.Position();
    ball.rigidbody->SetVelocity({8.0f, 0.0f, 0.0f});
    // Rolling, not sliding: spin about the axis across the travel, ω = v / r.
    ball.rigidbody->SetAngularVelocity(glm::cross(Engine::Math::Up, Vector3(1.0f, 0.0f, 0.0f)) * (8.0f / BallRadius));
    RunFrames(600);
    EXPECT_LT(Engine::Math::Magnitude(ball.Velocity()), 0.05f) << "it stops, not creeps";
    // 8 to 6 m/s at 3.4 m/s² is 4.1 m, then 6 to 0 at 1.5 m/s² is 12 m.
    EXPECT_NEAR(ball.Position().x - start.x, 16.1f, 2.0f);
    EXPECT_NEAR(ball.Position().z, 30.0f, 0.05f) << "it rolls straight";
}

TEST_F(BallScene, AShotLeavesWithItsVelocityLessTheHeightRemoval) {
    const auto& settings = *EngineSettings::Current();
    struct Case {
        const char* name;
        Vector3 velocity;
        float height;
    };
    const Case cases[] = {
        {"driven low", {24.0f, 3.0f, -6.0f}, BallRadius},
        {"from a bouncing ball", {18.0f, 6.0f, 2.0f}, 1.4f},
        {"a weak poke is stretched to the slowest launch", {1.0f, 0.0f, 1.0f}, BallRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Ball& ball = MakeBall({40.0f, c.height, 30.0f});
        PlayerBase& shooter = MakePlayer({39.5f, 0.0f, 30.0f});
        ball.Hold(shooter);
        ShotWatcher watcher;
        ball.Shoot(c.velocity, shooter);
        Vector3 expected = c.velocity - Vector3(0.0f, settings.ShootHeightByBallHeightCurve.Evaluate(c.height), 0.0f);
        const float length = Engine::Math::Magnitude(expected);
        if (length < settings.Ball_MinHitVelocity) expected *= settings.Ball_MinHitVelocity / length;
        const Vector3 v = ball.Velocity();
        EXPECT_NEAR(v.x, expected.x, 1e-3f);
        EXPECT_NEAR(v.y, expected.y, 1e-3f);
        EXPECT_NEAR(v.z, expected.z, 1e-3f);
        const Vector3 spin = ball.rigidbody->AngularVelocity();
        EXPECT_NEAR(Engine::Math::Distance(spin, expected), 0.0f, 1e-3f) << "the spin is the same vector";
        EXPECT_EQ(watcher.shots, 1);
        EXPECT_NEAR(watcher.power, Engine::Math::Magnitude(c.velocity), 1e-4f) << "the event gives the asked speed";
        EXPECT_EQ(ball.LastHolder.Get(), &shooter);
    }
}

TEST_F(BallScene, ANotANumberLaunchIsDropped) {
    Ball& ball = MakeBall({40.0f, BallRadius, 30.0f});
    PlayerBase& shooter = MakePlayer({39.5f, 0.0f, 30.0f});
    ball.Hold(shooter);
    ball.Shoot({std::nanf(""), 0.0f, 1.0f}, shooter);
    EXPECT_EQ(ball.HolderPlayer.Get(), &shooter) << "nothing happens: the holder keeps it";
}

TEST_F(BallScene, VolumesReportOnceTheWholeBallHasCrossedAtAnyHeight) {
    enum class Kind { Goal, Out, ThrowIn };
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 velocity;
        Kind kind;
        int part;  ///< Out: the quarter; goal: 1 for the home goal.
    };
    const Case cases[] = {
        {"home goal, along the grass", {0.3f, BallRadius, 30.5f}, {-1.0f, 0.0f, 0.0f}, Kind::Goal, 1},
        {"home goal, under the bar", {0.3f, 2.2f, 28.0f}, {-1.0f, 0.0f, 0.0f}, Kind::Goal, 1},
        {"away goal, chest high", {84.7f, 1.3f, 32.0f}, {1.0f, 0.0f, 0.0f}, Kind::Goal, 0},
        {"over the bar", {0.3f, 3.0f, 31.0f}, {-1.0f, 0.0f, 0.0f}, Kind::Out, 1},
        {"wide of the post, on the ground", {0.3f, BallRadius, 10.0f}, {-1.0f, 0.0f, 0.0f}, Kind::Out, 0},
        {"wide and sky high", {84.7f, 60.0f, 50.0f}, {1.0f, 0.0f, 0.0f}, Kind::Out, 3},
        {"far end, low half", {84.7f, 0.5f, 5.0f}, {1.0f, 0.0f, 0.0f}, Kind::Out, 2},
        {"touch line, rolling", {40.0f, BallRadius, 0.3f}, {0.0f, 0.0f, -1.0f}, Kind::ThrowIn, 0},
        {"touch line, lofted", {40.0f, 15.0f, 59.7f}, {0.0f, 0.0f, 1.0f}, Kind::ThrowIn, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Engine::Physics::SetSettings({.gravity = Vector3(0.0f)});
        BuildPitchVolumes(nullptr);
        Ball& ball = MakeBall(c.start);
        ball.rigidbody->SetVelocity(c.velocity);
        VolumeWatcher watcher(ball);
        RunFrames(240);  // 4 s at 1 m/s: well past the line, still inside the volume.
        const int total = watcher.goals + watcher.outs + watcher.throwIns;
        ASSERT_EQ(total, 1) << "exactly one report";
        const Vector3 at = watcher.ballAtFirstReport;
        switch (c.kind) {
            case Kind::Goal:
                EXPECT_EQ(watcher.goals, 1);
                EXPECT_EQ(watcher.homeGoal, c.part == 1);
                break;
            case Kind::Out:
                EXPECT_EQ(watcher.outs, 1);
                EXPECT_EQ(watcher.part, c.part);
                break;
            case Kind::ThrowIn:
                EXPECT_EQ(watcher.throwIns, 1);
                EXPECT_NEAR(std::abs(watcher.throwInPosition.z - at.z), 0.1f, 1e-4f);
                break;
        }
        // Reported on the first step with the whole ball past the line, not before.
        const float past = c.kind == Kind::ThrowIn ? (c.velocity.z < 0.0f ? -at.z : at.z - 60.0f)
                                                   : (c.velocity.x < 0.0f ? -at.x : at.x - 85.0f);
        EXPECT_GT(past, BallRadius);
        EXPECT_LT(past, BallRadius + 0.04f);
    }
}

TEST_F(BallScene, TheNetsBulgeForAQuarterOfAGameSecondAfterAGoal) {
    for (const float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        Engine::Time::SetTimeScale(scale);
        Ball& ball = MakeBall({40.0f, BallRadius, 30.0f});
        RunFrames(1);
        EventManager::Trigger<Events::GoalEvent>(std::make_shared<Events::GoalEvent>(true));
        EXPECT_TRUE(ball.IsOnGoal());
        // 0.25 game seconds are 15 frames at scale 1 and 10 at 1.5.
        const int frames = static_cast<int>(std::lround(0.25 / (scale / 60.0)));
        RunFrames(frames - 2);
        EXPECT_TRUE(ball.IsOnGoal());
        RunFrames(3);
        EXPECT_FALSE(ball.IsOnGoal());
    }
}

TEST_F(BallScene, ReleaseAndResetKeepTheHolderBookkeeping) {
    Ball& ball = MakeBall({40.0f, BallRadius, 30.0f});
    PlayerBase& first = MakePlayer({39.5f, 0.0f, 30.0f});
    PlayerBase& second = MakePlayer({40.5f, 0.0f, 30.0f});
    ball.Hold(first);
    EXPECT_TRUE(ball.rigidbody->IsKinematic());
    EXPECT_FALSE(ball.Collider->Enabled());
    ball.Hold(second);
    EXPECT_FALSE(first.IsHoldingBall) << "taking it from a holder releases him first";
    EXPECT_EQ(ball.LastHolder.Get(), &first);
    EXPECT_EQ(ball.LastTouchedPlayer.Get(), &second);
    ball.Release();
    EXPECT_FALSE(ball.rigidbody->IsKinematic());
    EXPECT_TRUE(ball.Collider->Enabled());
    EXPECT_TRUE(ball.IsHoldBlocked());
    ball.Release();
    EXPECT_FALSE(ball.LastHolder) << "a release with nobody holding clears the last holder";
    EXPECT_TRUE(ball.IsHoldBlocked());
    RunFrames(16);
    EXPECT_FALSE(ball.IsHoldBlocked()) << "the blocker lasts a quarter of a second";
    ball.Hold(first);
    ball.ResetBall({10.0f, 5.0f, 20.0f});
    EXPECT_FALSE(ball.HolderPlayer);
    EXPECT_EQ(ball.LastHolder.Get(), &first) << "the holder at the reset becomes the last holder again";
    EXPECT_FALSE(ball.LastTouchedPlayer);
    EXPECT_NEAR(ball.Position().y, 0.1f, 1e-5f);
}

}  // namespace MatchTests
