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

// Ignores height, so a ball in flight above its target counts as having arrived.
float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Counts what the volumes report and where the ball was then.
struct VolumeWatcher {
    int goals = 0, outs = 0, throwIns = 0;
    bool homeGoal = false;
    // -1 means no out has been reported, as the quarters checked here start at 0.
    int part = -1;
    Vector3 throwInPosition{0.0f};
    Vector3 ballAtFirstReport{0.0f};
    Ball* ball = nullptr;

    void Note() {
        // Each handler adds to its count before calling this, so the sum is 1 only at the very
        // first report, and later ones leave the stored position alone. It is read inside the
        // event, before the ball moves on.
        if (goals + outs + throwIns == 1) ballAtFirstReport = ball->Position();
    }
    void OnGoal(std::shared_ptr<Events::GoalEvent> e) { ++goals, homeGoal = e->HomeOrAway, Note(); }
    void OnOut(std::shared_ptr<Events::OutEvent> e) { ++outs, part = e->Part, Note(); }
    void OnThrowIn(std::shared_ptr<Events::ThrowInEvent> e) { ++throwIns, throwInPosition = e->Position, Note(); }

    // The event manager is given this object's address, so a watcher must stay where it was built
    // for as long as it is subscribed.
    explicit VolumeWatcher(Ball& watched) : ball(&watched) {
        EventManager::Subscribe<Events::GoalEvent>(this, &VolumeWatcher::OnGoal);
        EventManager::Subscribe<Events::OutEvent>(this, &VolumeWatcher::OnOut);
        EventManager::Subscribe<Events::ThrowInEvent>(this, &VolumeWatcher::OnThrowIn);
    }
    // Each subscription is undone with the same event and handler. Without this the manager would
    // go on calling a watcher that has left its scope, since clearing the world does not remove
    // it.
    ~VolumeWatcher() {
        EventManager::UnSubscribe<Events::GoalEvent>(this, &VolumeWatcher::OnGoal);
        EventManager::UnSubscribe<Events::OutEvent>(this, &VolumeWatcher::OnOut);
        EventManager::UnSubscribe<Events::ThrowInEvent>(this, &VolumeWatcher::OnThrowIn);
    }
};

// Counts shots and keeps the power of the latest one, with the same subscribe and unsubscribe
// pairing for its lifetime.
struct ShotWatcher {
    int shots = 0;
    float power = 0.0f;
    void OnShot(std::shared_ptr<Events::PlayerShootEvent> e) { ++shots, power = e->Power; }
    ShotWatcher() { EventManager::Subscribe<Events::PlayerShootEvent>(this, &ShotWatcher::OnShot); }
    ~ShotWatcher() { EventManager::UnSubscribe<Events::PlayerShootEvent>(this, &ShotWatcher::OnShot); }
};

}  // namespace

// Runs every pass in a scene of its own and follows the ball for six seconds. What matters is how
// near its path comes to the target, not where it stops, as it may roll on past.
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
        // Ends the previous case's scene, or the one the framework set up, and starts afresh, so
        // neither the last ball nor its passer can get in the way.
        TearDown();
        SetUp();
        Ground();
        Ball& ball = MakeBall({30.0f, BallRadius, 15.0f});
        PlayerBase& passer = MakePlayer({29.5f, 0.0f, 15.0f});
        ball.Hold(passer);
        ASSERT_EQ(ball.HolderPlayer.Get(), &passer);
        EXPECT_TRUE(passer.IsHoldingBall);
        // Measured from where the ball is after Hold, not from where it was made, so the distances
        // in the table stay true even if holding moves it.
        const Vector3 target = ball.Position() + c.offset;
        ball.Pass({target.x, 0.0f, target.z}, passer, 1.0f, false);
        EXPECT_FALSE(ball.HolderPlayer) << "a launch releases the ball";
        EXPECT_FALSE(passer.IsHoldingBall);
        // Checked before any frame runs, so it is the launch speed itself, without the loss to
        // rolling. Even the half-metre pass must leave at the slowest launch speed.
        EXPECT_GE(Engine::Math::Magnitude(ball.Velocity()), minimum - 0.01f);
        float nearest = HorizontalDistance(ball.Position(), target);
        for (int frame = 0; frame < 360; ++frame) {
            RunFrames(1);
            // Keeps the smallest distance of all frames. Looking only at the last frame would fail
            // a ball that ran through the target.
            nearest = std::min(nearest, HorizontalDistance(ball.Position(), target));
        }
        EXPECT_LT(nearest, 1.0f) << "the ball's path passes within a metre of the target";
    }
}

TEST_F(BallScene, ARollingBallSlowsToRestAtTheTunedRate) {
    Ground();
    Ball& ball = MakeBall({20.0f, BallRadius, 30.0f});
    // ResetBall picks the height itself, 0.1 m, which is a little under the ball's radius. The
    // frames that follow let the ground push it up to rest before the measurement starts.
    ball.ResetBall({20.0f, 0.0f, 30.0f});
    RunFrames(30);  // Let it settle on the grass.
    const Vector3 start = ball.Position();
    // Velocity and spin are set together. Up x (1, 0, 0) is (0, 0, -1), and 8 / 0.11 is about 73
    // rad/s, which makes the ball's lowest point stand still on the grass. With the velocity alone
    // the ball would first slide and lose speed to friction.
    ball.rigidbody->SetVelocity({8.0f, 0.0f, 0.0f});
    // Rolling, not sliding: spin about the axis across the travel, ω = v / r.
    ball.rigidbody->SetAngularVelocity(glm::cross(Engine::Math::Up, Vector3(1.0f, 0.0f, 0.0f)) * (8.0f / BallRadius));
    // Ten seconds. Slowing from 8 to 6 m/s takes about 0.6 s and from 6 to 0 another 4 s, so the
    // ball has long stopped when it is checked.
    RunFrames(600);
    EXPECT_LT(Engine::Math::Magnitude(ball.Velocity()), 0.05f) << "it stops, not creeps";
    // 8 to 6 m/s at 3.4 m/s² is 4.1 m, then 6 to 0 at 1.5 m/s² is 12 m.
    EXPECT_NEAR(ball.Position().x - start.x, 16.1f, 2.0f);
    EXPECT_NEAR(ball.Position().z, 30.0f, 0.05f) << "it rolls straight";
}

// Launches are checked straight after Shoot with no frame in between, so gravity and drag have not
// yet changed the velocity. That also means no ground is needed.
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
        // The amount taken off the upward speed is looked up by the ball's height at the moment of
        // the shot, so the bouncing ball at 1.4 m reads another point of the curve than one on the
        // grass.
        Vector3 expected = c.velocity - Vector3(0.0f, settings.ShootHeightByBallHeightCurve.Evaluate(c.height), 0.0f);
        const float length = Engine::Math::Magnitude(expected);
        // Stretching comes after the height removal and scales the whole vector, so a weak shot
        // keeps its direction and only gains speed. The other order would give a different vector.
        if (length < settings.Ball_MinHitVelocity) expected *= settings.Ball_MinHitVelocity / length;
        const Vector3 v = ball.Velocity();
        EXPECT_NEAR(v.x, expected.x, 1e-3f);
        EXPECT_NEAR(v.y, expected.y, 1e-3f);
        EXPECT_NEAR(v.z, expected.z, 1e-3f);
        // The launch also sets the angular velocity, to the same three numbers as the linear one.
        const Vector3 spin = ball.rigidbody->AngularVelocity();
        EXPECT_NEAR(Engine::Math::Distance(spin, expected), 0.0f, 1e-3f) << "the spin is the same vector";
        EXPECT_EQ(watcher.shots, 1);
        // The power is the length of the velocity passed in, before the removal and the stretch:
        // {24, 3, -6} gives about 24.9, and the weak poke gives 1.41 although it leaves faster.
        EXPECT_NEAR(watcher.power, Engine::Math::Magnitude(c.velocity), 1e-4f) << "the event gives the asked speed";
        EXPECT_EQ(ball.LastHolder.Get(), &shooter);
    }
}

TEST_F(BallScene, ANotANumberLaunchIsDropped) {
    Ball& ball = MakeBall({40.0f, BallRadius, 30.0f});
    PlayerBase& shooter = MakePlayer({39.5f, 0.0f, 30.0f});
    ball.Hold(shooter);
    // A single bad component refuses the whole launch, even with the other two valid. The refusal
    // must come before the ball is released, or it would be left without a holder and without a
    // velocity.
    ball.Shoot({std::nanf(""), 0.0f, 1.0f}, shooter);
    EXPECT_EQ(ball.HolderPlayer.Get(), &shooter) << "nothing happens: the holder keeps it";
}

// Sends a ball over each line at 1 m/s and checks which event it raises, how often, and how far
// past the line the ball was by then. The pitch runs from 0 to 85 in x and from 0 to 60 in z, with
// the goals at the x ends.
TEST_F(BallScene, VolumesReportOnceTheWholeBallHasCrossedAtAnyHeight) {
    enum class Kind { Goal, Out, ThrowIn };
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 velocity;
        Kind kind;
        int part;  ///< Out: the quarter; goal: 1 for the home goal.
    };
    // For an out, the far end adds 2 to the quarter and the half with z above 30 adds 1: x near 0
    // with z = 10 is 0, and x near 85 with z = 50 is 3. A ball between the posts but 3 m up is an
    // out, not a goal. The number is not used for throw-ins.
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
        // Without gravity the ball keeps its height and its speed, so a case at 60 m stays at 60 m
        // and the crossing time is known. It must follow SetUp, which restores the default
        // settings.
        Engine::Physics::SetSettings({.gravity = Vector3(0.0f)});
        // Built after SetUp, which clears the world, and before the ball starts to move.
        BuildPitchVolumes(nullptr);
        Ball& ball = MakeBall(c.start);
        ball.rigidbody->SetVelocity(c.velocity);
        VolumeWatcher watcher(ball);
        RunFrames(240);  // 4 s at 1 m/s: well past the line, still inside the volume.
        // All three kinds are added up, so a goal that also raised an out would fail even though
        // the goal itself was right.
        const int total = watcher.goals + watcher.outs + watcher.throwIns;
        ASSERT_EQ(total, 1) << "exactly one report";
        const Vector3 at = watcher.ballAtFirstReport;
        switch (c.kind) {
            case Kind::Goal:
                EXPECT_EQ(watcher.goals, 1);
                // For goals the table's last number says whose goal it is, so 1 expects true and 0
                // expects false.
                EXPECT_EQ(watcher.homeGoal, c.part == 1);
                break;
            case Kind::Out:
                EXPECT_EQ(watcher.outs, 1);
                EXPECT_EQ(watcher.part, c.part);
                break;
            case Kind::ThrowIn:
                EXPECT_EQ(watcher.throwIns, 1);
                // The throw-in point is set 0.1 m from the ball along z. The absolute value lets
                // one check serve both touch lines, where the shift may have opposite signs.
                EXPECT_NEAR(std::abs(watcher.throwInPosition.z - at.z), 0.1f, 1e-4f);
                break;
        }
        // Reported on the first step with the whole ball past the line, not before.
        const float past = c.kind == Kind::ThrowIn ? (c.velocity.z < 0.0f ? -at.z : at.z - 60.0f)
                                                   : (c.velocity.x < 0.0f ? -at.x : at.x - 85.0f);
        // `past` is how far the ball's centre is beyond the line, so more than a radius means the
        // whole ball is over. At 1 m/s it moves about 0.017 m a frame, and the 0.04 m allowed on
        // top is a little over two frames.
        EXPECT_GT(past, BallRadius);
        EXPECT_LT(past, BallRadius + 0.04f);
    }
}

// The centre is 0.05 m inside the line and the radius 0.11 m, so the ball reaches 0.06 m over it.
TEST_F(BallScene, ABallLyingOnTheGoalLineStaysInPlayAndCanBeTaken) {
    // Touching the goal volume but not wholly over the line: still in play, and after the blocker of the last
    // release has run out nothing may renew it.
    Engine::Physics::SetSettings({.gravity = Vector3(0.0f)});
    BuildPitchVolumes(nullptr);
    Ball& ball = MakeBall({0.05f, BallRadius, 30.0f});
    VolumeWatcher watcher(ball);
    // Nobody holds the ball, yet releasing it still starts the hold blocker, which is what this
    // test needs to see run out.
    ball.Release();
    // Half a second, twice as long as the blocker lasts. If lying in the volume kept renewing it,
    // it would still be on.
    RunFrames(30);
    EXPECT_EQ(watcher.goals + watcher.outs + watcher.throwIns, 0);
    EXPECT_FALSE(ball.IsHoldBlocked()) << "a ball on the line is free to be taken";
}

TEST_F(BallScene, TheNetsBulgeForAQuarterOfAGameSecondAfterAGoal) {
    for (const float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        // Set after SetUp, which resets the clock.
        Engine::Time::SetTimeScale(scale);
        Ball& ball = MakeBall({40.0f, BallRadius, 30.0f});
        RunFrames(1);
        // The goal event is raised by hand and no volumes exist, so the ball must react to the
        // event itself, whoever sends it.
        EventManager::Trigger<Events::GoalEvent>(std::make_shared<Events::GoalEvent>(true));
        EXPECT_TRUE(ball.IsOnGoal());
        // 0.25 game seconds are 15 frames at scale 1 and 10 at 1.5.
        const int frames = static_cast<int>(std::lround(0.25 / (scale / 60.0)));
        // Looks at both sides of the end: at scale 1 the flag is still on after 13 frames and off
        // after 16, at 1.5 after 8 and 11. The frames between are left open, so rounding of the
        // step cannot fail the test.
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
    // While held, the ball is moved by its holder: the body is kinematic and the collider is off.
    // Release must undo both, or the ball would hang in the air or pass through everything.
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
    // A second release in a row has no holder to remember, so it forgets the last one, but it
    // still starts the blocker again.
    ball.Release();
    EXPECT_FALSE(ball.LastHolder) << "a release with nobody holding clears the last holder";
    EXPECT_TRUE(ball.IsHoldBlocked());
    // A quarter of a second is 15 frames, and one more takes it past the end.
    RunFrames(16);
    EXPECT_FALSE(ball.IsHoldBlocked()) << "the blocker lasts a quarter of a second";
    ball.Hold(first);
    // The height asked for is ignored, and 5 becomes 0.1. A reset also forgets who touched the
    // ball last, while the holder at that moment is kept as the last holder.
    ball.ResetBall({10.0f, 5.0f, 20.0f});
    EXPECT_FALSE(ball.HolderPlayer);
    EXPECT_EQ(ball.LastHolder.Get(), &first) << "the holder at the reset becomes the last holder again";
    EXPECT_FALSE(ball.LastTouchedPlayer);
    EXPECT_NEAR(ball.Position().y, 0.1f, 1e-5f);
}

}  // namespace MatchTests

namespace MatchTests {

namespace {

/// A match that only answers the ball, so its status can be set by hand.
class StandInMatch final : public Engine::Component, public IBallMatch {
public:
    // Starts in play. A test that needs the kick-off sets the status itself before the ball is
    // used.
    Enums::MatchStatus status = Enums::MatchStatus::Playing;
    int offsideAssignments = 0, offsideResets = 0;

    Enums::MatchStatus Status() const override { return status; }
    void SetPlaying() override { status = Enums::MatchStatus::Playing; }
    // The same 85 x 60 pitch as the lines and volumes in the other tests.
    Engine::Vector2 FieldSize() const override { return {85.0f, 60.0f}; }
    void ResetOffsides() override { ++offsideResets; }
    // Only counts the calls, so a test can tell whether an offside call was made without any
    // teams.
    void AssignOffsides(GameTeam&, const PlayerBase&) override { ++offsideAssignments; }
    void DelayBehaviourSelectionByReactionSkill() override {}
    void ResetBehaviours() override {}
};

// Counts contacts of the ball by kind. For the woodwork it keeps the strongest power and not the
// latest, as one hit may be reported more than once.
struct ContactWatcher {
    int woodwork = 0, net = 0, controls = 0;
    float power = 0.0f;
    void OnWood(std::shared_ptr<Events::BallHitTheWoodWorkEvent> e) { ++woodwork, power = std::max(power, e->Power); }
    void OnNet(std::shared_ptr<Events::BallHitNetEvent>) { ++net; }
    void OnControl(std::shared_ptr<Events::PlayerControlBallEvent>) { ++controls; }
    ContactWatcher() {
        EventManager::Subscribe<Events::BallHitTheWoodWorkEvent>(this, &ContactWatcher::OnWood);
        EventManager::Subscribe<Events::BallHitNetEvent>(this, &ContactWatcher::OnNet);
        EventManager::Subscribe<Events::PlayerControlBallEvent>(this, &ContactWatcher::OnControl);
    }
    ~ContactWatcher() {
        EventManager::UnSubscribe<Events::BallHitTheWoodWorkEvent>(this, &ContactWatcher::OnWood);
        EventManager::UnSubscribe<Events::BallHitNetEvent>(this, &ContactWatcher::OnNet);
        EventManager::UnSubscribe<Events::PlayerControlBallEvent>(this, &ContactWatcher::OnControl);
    }
};

}  // namespace

TEST_F(BallScene, TheCarryWaitsForKickOffAndTheFirstKickStartsPlay) {
    // Nothing passes the match to the ball, so the ball has to find it in the world. It is created
    // first, so it is there by the time the ball acts.
    StandInMatch& match = Engine::GameObject::Create("Match").AddComponent<StandInMatch>();
    match.status = Enums::MatchStatus::WaitingForKickOff;
    Ball& ball = MakeBall({42.5f, BallRadius, 30.0f});
    PlayerBase& taker = MakePlayer({42.0f, 0.0f, 30.0f});
    ball.Hold(taker);
    // Returns false and moves nothing while the match waits, although the ball has a holder.
    EXPECT_FALSE(ball.HolderBehave({43.0f, BallRadius, 31.0f}, Engine::Quaternion(1, 0, 0, 0), 0.5f, 1.0f));
    EXPECT_EQ(ball.Position(), Vector3(42.5f, BallRadius, 30.0f)) << "waiting for the kick-off, the ball stays put";

    taker.IsThrowHolder = true;  // Even a throw-in's first ball starts play; it only skips the offside call.
    ball.Pass({50.0f, 0.0f, 30.0f}, taker, 1.0f, true);
    EXPECT_EQ(match.status, Enums::MatchStatus::Playing);
    EXPECT_EQ(match.offsideAssignments, 0);
    EXPECT_GE(match.offsideResets, 1);

    // No frame has run since the pass, so the ball has not travelled yet. The change of position
    // checked below therefore comes from the carry.
    ball.Hold(taker);
    ball.HolderBehave({43.0f, BallRadius, 31.0f}, Engine::Quaternion(1, 0, 0, 0), 0.5f, 1.0f);
    EXPECT_NE(ball.Position(), Vector3(42.5f, BallRadius, 30.0f)) << "in play the ball follows the carry point";
}

TEST_F(BallScene, ContactsAreToldByTagAndAPlayerTakesOrDeflectsTheBall) {
    Engine::Physics::SetSettings({.gravity = Vector3(0.0f)});
    Engine::GameObject& post = Engine::GameObject::Create("Post");
    // The ball tells the frame from the net by the tag on the object it hits, so each object needs
    // its tag before the contact.
    post.SetTag(std::string(Tags::WOODWORK_TAG));
    post.GetTransform().SetPosition({0.0f, 1.22f, 26.34f});
    post.AddComponent<Engine::CapsuleCollider>().SetRadius(0.06f);
    Engine::GameObject& net = Engine::GameObject::Create("Net");
    net.SetTag(std::string(Tags::GOALNET_TAG));
    net.GetTransform().SetPosition({-2.0f, 1.22f, 30.0f});
    net.AddComponent<Engine::BoxCollider>().SetSize({0.02f, 2.44f, 7.32f});
    Ball& ball = MakeBall({6.0f, 1.0f, 26.34f});
    ContactWatcher watcher;
    // The ball is level with the post in z and flies straight at it. Nearly 6 m at 25 m/s takes
    // about 14 frames, so 30 are enough.
    ball.rigidbody->SetVelocity({-25.0f, 0.0f, 0.0f});
    RunFrames(30);
    // At least one, since a bouncing ball can touch the post again within these frames.
    EXPECT_GE(watcher.woodwork, 1);
    EXPECT_GT(watcher.power, 0.0f) << "the frame hit carries the contact impulse";
    ball.ResetBall({4.0f, 0.0f, 30.0f});
    // ResetBall has put the ball at its own low height, so it is lifted to 1 m again to meet the
    // net. The transform and the rigid body are both moved, so that they agree before the next
    // step.
    ball.GetTransform().SetPosition({4.0f, 1.0f, 30.0f});
    ball.rigidbody->SetPosition({4.0f, 1.0f, 30.0f});
    ball.rigidbody->SetVelocity({-20.0f, 0.0f, 0.0f});
    RunFrames(30);
    EXPECT_GE(watcher.net, 1);

    for (const int control : {100, 0}) {
        SCOPED_TRACE(control);
        // Clears the world with the post, the net and the first ball in it, so from here on only
        // the objects made inside the loop may be used.
        TearDown();
        SetUp();
        Engine::Physics::SetSettings({.gravity = Vector3(0.0f)});
        Ball& rolling = MakeBall({30.0f, 0.5f, 30.0f});
        PlayerBase& player = MakePlayer({33.0f, 0.0f, 30.0f}, control);
        ContactWatcher touches;
        RunFrames(20);  // Past the hold blocker of the ball's first release.
        // The ball has about 2.6 m to go before it touches the player's capsule, which at 3 m/s
        // takes some 52 frames. The 90 frames below leave time for what follows the touch.
        rolling.rigidbody->SetVelocity({3.0f, 0.0f, 0.0f});
        bool everOff = false;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            // Looked at in every frame, because physics is back on by the end and a single check
            // after the loop would miss the gap.
            everOff = everOff || !Body(player).physics;
        }
        // Full ball control takes the ball and raises one control event. With none the ball stays
        // free and no control event is raised, but the touch is still noted.
        if (control == 100) {
            EXPECT_EQ(rolling.HolderPlayer.Get(), &player);
            EXPECT_EQ(touches.controls, 1);
        } else {
            EXPECT_FALSE(rolling.HolderPlayer);
            EXPECT_EQ(touches.controls, 0);
            EXPECT_EQ(rolling.LastTouchedPlayer.Get(), &player) << "a touch that fails still counts as his";
            EXPECT_TRUE(everOff) << "a failed first touch takes him off his feet for a moment";
            EXPECT_TRUE(Body(player).physics) << "and only for a moment";
        }
    }
}

}  // namespace MatchTests
