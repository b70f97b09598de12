// Fast balls against posts and nets, rolling to rest, replays and drawing between steps.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "PhysicsFixture.hpp"

namespace PhysicsTests {

namespace {

// Yaw 0 points along +z and 90 along +x, with y always 0. The result has length 1 for any angle,
// so multiplying it by a speed or a distance gives exactly that many metres per second or metres.
Vector3 Horizontal(float degrees) {
    float radians = degrees * Math::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

}  // namespace

struct PostCase {
    const char* name;
    bool capsuleBall;
    bool boxPost;
    float approach;  ///< Degrees of yaw of the ball's travel.
    float height;    ///< Where on the post it strikes, m above the ground.
};

// The post stands on the origin and gravity is off, so a ball started 2 m back along its travel
// hits at the chosen height for any yaw. A head-on sphere covers 2 - 0.06 - 0.11 = 1.83 m in about
// 0.046 s, then has about 0.15 s left to fly back at roughly 28 m/s.
TEST_F(PhysicsTest, FortyMetresPerSecondBallReboundsFromAPost) {
    const PostCase cases[] = {
        {"sphere head-on", false, false, 0.0f, 1.0f},         {"sphere from the side", false, false, 90.0f, 0.3f},
        {"sphere askew", false, false, 217.0f, 2.0f},         {"capsule ball head-on", true, false, 0.0f, 1.0f},
        {"capsule ball askew", true, false, 143.0f, 0.5f},    {"square post", false, true, 0.0f, 1.5f},
        {"square post, side face", true, true, 270.0f, 0.8f},
    };
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once per case, so each pass has to remove the
        // previous post and ball itself.
        World::Clear();
        Physics::SetSettings({.gravity = Vector3(0.0f)});
        Post({0.0f, 0.0f, 0.0f}, c.boxPost);
        Vector3 direction = Horizontal(c.approach);
        Rigidbody& ball = Ball(Vector3(0.0f, c.height, 0.0f) - direction * 2.0f, c.capsuleBall);
        ball.SetVelocity(direction * 40.0f);
        RunFrames(12);  // 0.2 s: it meets the post after about 0.05 s.
        Vector3 after = ball.Velocity();
        float along = glm::dot(after, direction);
        // Bouncing at 0.7 should give about -28 m/s along the travel. The limit of -20 also
        // rejects a ball that only grazed the post and went off sideways, whose total speed alone
        // could still look right.
        EXPECT_LT(along, -0.5f * 40.0f) << "it must come back, not pass or graze the post";
        EXPECT_NEAR(Math::Magnitude(after) / 40.0f, 0.7f, 0.1f) << "the rebound keeps about 0.7 of the speed";
        EXPECT_LT(glm::dot(ball.Position(), direction), 0.0f) << "it ends on the side it came from";
    }
}

struct NetCase {
    const char* name;
    float yaw;    ///< Degrees off the net's normal.
    float pitch;  ///< Degrees upward.
    float speed;
};

// At 40 m/s the ball covers about 0.67 m a frame, over thirty times the net's 2 cm, so checking
// for overlap only at the end of each move would miss the net.
TEST_F(PhysicsTest, FastBallNeverPassesAThinNet) {
    const NetCase cases[] = {
        {"straight", 0.0f, 0.0f, 40.0f},
        {"rising", 0.0f, 20.0f, 40.0f},
        {"angled", 35.0f, 5.0f, 40.0f},
        {"glancing", 70.0f, 10.0f, 40.0f},
        {"faster than any shot", 0.0f, 3.0f, 60.0f},
    };
    for (const NetCase& c : cases) {
        SCOPED_TRACE(c.name);
        World::Clear();
        Ground();
        // Back net at z = 4 and a roof at y = 2.5, each 2 cm thick.
        Panel({0.0f, 1.25f, 4.0f}, {30.0f, 2.5f, 0.02f});
        // The roof spans z = 0 to 4 and meets the back net. Both panels reach 15 m to either side,
        // enough for the glancing case: at 70 degrees the ball is 4 * tan 70 = 11 m out when it
        // gets to z = 4.
        Panel({0.0f, 2.5f, 2.0f}, {30.0f, 0.02f, 4.0f});
        // The pitch is negated because a positive turn about x tips the forward axis down, while
        // the table counts upward as positive.
        Vector3 direction = Math::Euler(-c.pitch, c.yaw, 0.0f) * Math::Forward;
        Rigidbody& ball = Ball({0.0f, 0.5f, 0.0f});
        ball.SetVelocity(direction * c.speed);
        // The largest z over all 90 frames is kept, because the final position alone would not
        // show a ball that had been beyond the net and returned.
        float deepest = 0.0f;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            deepest = std::max(deepest, ball.Position().z);
            ASSERT_LT(ball.Position().y, 2.5f) << "through the roof at frame " << frame;
        }
        EXPECT_LT(deepest, 4.0f - 0.01f) << "the centre never crosses the net's front face";
        EXPECT_GT(Physics::LastSubSteps(), 0);
    }
}

TEST_F(PhysicsTest, RollingBallStopsWhereTheDecelerationSaysAndRunsStraight) {
    struct Case {
        float speed;
        float yaw;
    };
    const Case cases[] = {{2.0f, 0.0f}, {5.5f, 45.0f}, {12.0f, 0.0f}, {25.0f, -120.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        World::Clear();
        Ground();
        Rigidbody& ball = Ball({0.0f, BallRadius, 0.0f});
        RollingResistance rolling;
        ball.SetRolling(rolling);
        ball.SetAngularDrag(0.0f);  // Spin drag would slow a rolling ball on top of the resistance.
        Vector3 direction = Horizontal(c.yaw);
        // Velocity and spin must agree, or friction would first change the speed and spoil the
        // prediction. For travel along +z the cross product gives +x, and at 2 m/s the spin is 2 /
        // 0.11 = 18.2 rad/s, which leaves the contact point with no speed over the ground.
        ball.SetVelocity(direction * c.speed);
        // Rolling, not sliding: spin about the axis across the travel, ω = v / r.
        ball.SetAngularVelocity(glm::cross(Math::Up, direction) * (c.speed / BallRadius));
        // The distance comes from v² / 2a in two stretches: from the starting speed down to
        // slowBelow at the fast rate, then from there to rest at the slow rate. A ball that starts
        // below slowBelow gets 0 for the first stretch, and the min on the next line makes the
        // second begin at its own speed.
        float fast = std::max(0.0f, c.speed * c.speed - rolling.slowBelow * rolling.slowBelow) / (2.0f * rolling.fast);
        float slowFrom = std::min(c.speed, rolling.slowBelow);
        float predicted = fast + slowFrom * slowFrom / (2.0f * rolling.slow);
        int frames = 0;
        // The cap of 2400 frames, 40 s, ends the loop if the ball never settles; the check on
        // frames below then reports it.
        while (Math::Magnitude(ball.Velocity()) > 1e-3f && frames < 60 * 40) {
            RunFrames(1);
            ++frames;
        }
        Vector3 travel = ball.Position() - Vector3(0.0f, BallRadius, 0.0f);
        float along = glm::dot(travel, direction);
        EXPECT_LT(frames, 60 * 40) << "it comes to rest";
        // Within a percent, give or take the distance of a step or two at the start.
        EXPECT_NEAR(along, predicted, predicted * 0.01f + c.speed * 0.04f);
        EXPECT_LT(Math::Magnitude(travel - direction * along), 0.02f) << "no sideways drift";
        EXPECT_NEAR(ball.Position().y, BallRadius, 0.01f);
    }
}

namespace {

struct Sample {
    Vector3 position;
    Quaternion rotation;
};

}  // namespace

TEST_F(PhysicsTest, SameInputsGiveTheSameTrajectoryTwice) {
    // Each call builds the whole scene and ends by clearing the world and the clock, so the second
    // run starts from the same state that SetUp gave the first. The samples are values, so they
    // outlive the balls; the pointers in `balls` are not used after the clear.
    auto play = [] {
        std::vector<Sample> samples;
        Ground();
        Post({1.0f, 0.0f, 6.0f});
        Panel({0.0f, 1.25f, 9.0f}, {10.0f, 2.5f, 0.02f});
        std::vector<Rigidbody*> balls;
        for (int i = 0; i < 12; ++i) {  // Enough to pile up and knock each other about.
            Rigidbody& ball = Ball({0.3f * float(i % 4), 0.5f + 0.3f * float(i), 0.1f * float(i)}, i % 2 == 1);
            ball.SetRolling(RollingResistance{});
            // Every ball gets its own course: number 5 is a capsule at (0.3, 2.0, 0.5), thrown 50
            // degrees upward at 45 m/s.
            ball.SetVelocity(Math::Euler(-10.0f * float(i), 5.0f * float(i), 0.0f) *
                             Vector3(0, 0, 30.0f + 3.0f * float(i)));
            ball.SetAngularVelocity({3.0f, float(i), -2.0f});
            balls.push_back(&ball);
        }
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            for (Rigidbody* ball : balls) samples.push_back({ball->GetTransform().Position(), ball->Rotation()});
        }
        World::Clear();
        Time::Reset();
        return samples;
    };
    std::vector<Sample> first = play();
    EXPECT_EQ(Physics::ObjectCount(), 0) << "clearing the scene leaves nothing in the simulation";
    std::vector<Sample> second = play();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // The comparison is exact, with no tolerance, since a tiny difference in one contact can
        // grow into a different pile. The first mismatch ends the test and names its sample: index
        // / 12 is the frame and index % 12 the ball.
        ASSERT_EQ(first[i].position, second[i].position) << "sample " << i;
        ASSERT_EQ(first[i].rotation, second[i].rotation) << "sample " << i;
    }
}

// Steps are 0.02 s of game time. At scale 0.1 a frame adds only 1/600 s, so a step comes once in
// 12 frames and the body itself moves in jumps; at 1.5 a frame holds one or two steps. The
// Transform must still advance evenly, by 0.01 m and 0.15 m a frame.
TEST_F(PhysicsTest, InterpolatedTransformMovesEveryFrameAtAnyTimeScale) {
    for (float scale : {0.1f, 1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        World::Clear();
        Time::Reset();
        Time::SetTimeScale(scale);
        Physics::SetSettings({.gravity = Vector3(0.0f)});
        Rigidbody& ball = Ball({0.0f, 1.0f, 0.0f});
        const float speed = 6.0f;
        ball.SetVelocity({0.0f, 0.0f, speed});
        RunFrames(30);  // Past the first step, from which the drawn pose follows.
        float last = ball.GetTransform().Position().z;
        const float expected = speed * static_cast<float>(Time::FrameSeconds) * scale;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames(1);
            float now = ball.GetTransform().Position().z;
            ASSERT_NEAR(now - last, expected, expected * 0.02f) << "frame " << frame;
            last = now;
        }
        EXPECT_LT(ball.GetTransform().Position().z, ball.Position().z + 1e-4f) << "drawn at or behind the body";
    }
}

// All four modes should end at 5 m/s: 10 N on 2 kg for a second and an impulse of 10 on 2 kg both
// give 5, while the other two modes take no account of mass. A force lost after the first sub-step
// would fall short of that.
TEST_F(PhysicsTest, ForcesDragAndFrozenAxesActOverTheWholeStep) {
    // Each runs one second without gravity on a 2 kg body; a force is added before every step, as
    // FixedUpdate code does, and must act through all the step's sub-steps.
    struct Case {
        const char* name;
        ForceMode mode;
        Vector3 push;
        bool everyStep;
        float expected;  ///< m/s along x after one second.
    };
    const Case cases[] = {
        {"force", ForceMode::Force, {10.0f, 0.0f, 0.0f}, true, 5.0f},
        {"acceleration", ForceMode::Acceleration, {5.0f, 0.0f, 0.0f}, true, 5.0f},
        {"impulse", ForceMode::Impulse, {10.0f, 0.0f, 0.0f}, false, 5.0f},
        {"velocity change", ForceMode::VelocityChange, {5.0f, 0.0f, 0.0f}, false, 5.0f},
    };
    // Its fields are filled in right after AddComponent and before any frame runs, so `body` is
    // set by the time FixedUpdate reads it.
    struct Pusher : Component {
        Rigidbody* body = nullptr;
        Vector3 push{0.0f};
        ForceMode mode = ForceMode::Force;
        void FixedUpdate() override { body->AddForce(push, mode); }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Clear();
        Time::Reset();
        Physics::SetSettings({.gravity = Vector3(0.0f)});
        Rigidbody& body = Ball({0.0f, 5.0f, 0.0f});
        body.SetMass(2.0f);
        body.SetVelocity({0.0f, 0.0f, 30.0f});  // Fast for its size: several sub-steps a step.
        if (c.everyStep) {
            Pusher& pusher = body.Owner().AddComponent<Pusher>();
            pusher.body = &body;
            pusher.push = c.push;
            pusher.mode = c.mode;
        } else {
            body.AddForce(c.push, c.mode);
        }
        RunFrames(60);
        EXPECT_GT(Physics::LastSubSteps(), 1);
        EXPECT_NEAR(body.Velocity().x, c.expected, 0.01f);
    }
    World::Clear();
    // Gravity comes back on here; without it, the checks on the ball that ignores gravity and on
    // the frozen y axis would prove nothing.
    Physics::SetSettings({});
    Rigidbody& dragged = Ball({0.0f, 5.0f, 0.0f});
    dragged.SetUseGravity(false);
    dragged.SetDrag(1.0f);
    dragged.SetVelocity({10.0f, 0.0f, 0.0f});
    // The balls share a height but do not meet: the dragged one passes x = 3 after about 0.36 s,
    // when this one is already 0.7 m along z.
    Rigidbody& frozen = Ball({3.0f, 5.0f, 0.0f});
    frozen.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    frozen.SetVelocity({0.0f, 0.0f, 2.0f});
    frozen.SetAngularVelocity({0.0f, 5.0f, 0.0f});
    RunFrames(60);
    EXPECT_NEAR(dragged.Velocity().x, 10.0f * std::exp(-1.0f), 0.05f) << "drag 1/s takes e^-1 of the speed a second";
    EXPECT_NEAR(dragged.Position().y, 5.0f, 1e-4f) << "gravity off";
    EXPECT_NEAR(frozen.Position().y, 5.0f, 1e-4f) << "gravity does not move a frozen axis";
    EXPECT_NEAR(frozen.Position().z, 2.0f, 0.05f) << "the free axes still move";
    EXPECT_LT(Math::Angle(frozen.Rotation(), Math::Identity), 0.01f);
}

// Position is driven from both ends: first the Transform moves and the body has to follow, then
// MovePosition moves the body and the Transform has to follow. The walk is 30 frames of 8/60 m, 4
// m in all, from z = -1 to 3, so the limit of 2 leaves room for the body to lag.
TEST_F(PhysicsTest, KinematicBodyGlidesAndPushesWhatItMeets) {
    Ground();
    Rigidbody& ball = Ball({0.0f, BallRadius, 0.0f});
    GameObject& pusher = GameObject::Create("Player");
    pusher.GetTransform().SetPosition({0.0f, 0.9f, -1.0f});
    auto& body = pusher.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    auto& capsule = pusher.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    RunFrames(3);
    // Code walks the player through the ball's spot by its Transform, 8 m/s.
    for (int frame = 0; frame < 30; ++frame) {
        pusher.GetTransform().Translate({0.0f, 0.0f, 8.0f * static_cast<float>(Time::FrameSeconds)});
        RunFrames(1);
    }
    EXPECT_GT(ball.Position().z, 1.0f) << "the ball was pushed ahead";
    EXPECT_GT(body.Position().z, 2.0f) << "the body followed its Transform";
    body.MovePosition({5.0f, 0.9f, 3.0f});
    RunFrames(3);
    EXPECT_NEAR(body.Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(pusher.GetTransform().Position().x, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, PrintsTheCostOfAMatchLikeStep) {
    Ground();
    Physics::IgnoreLayerCollision(Layers::Index("Player"), 0);
    for (int i = 0; i < 22; ++i) {
        GameObject& player = GameObject::Create("Player");
        player.SetLayer(Layers::Index("Player"));
        player.GetTransform().SetPosition({float(i % 6) * 3.0f, 0.9f, float(i / 6) * 4.0f});
        player.AddComponent<Rigidbody>().SetKinematic(true);
        auto& capsule = player.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.8f);
    }
    Rigidbody& ball = Ball({-5.0f, 0.5f, 0.0f});
    ball.SetVelocity({35.0f, 2.0f, 5.0f});
    // The clock starts after the scene is built. Sixty frames are one second and hold 50 steps,
    // hence the division by 50, but the time covers whole frames, not physics alone. It is only
    // printed, so a slow machine cannot fail the test.
    auto start = std::chrono::steady_clock::now();
    RunFrames(60);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ info ] 50 steps of 22 players and a ball: %.1f us a step, %d sub-steps last\n", seconds / 50.0 * 1e6,
                Physics::LastSubSteps());
    EXPECT_TRUE(std::isfinite(ball.Position().x));
    // Lets the two layers collide again, so the setting made at the start of this test is not left
    // behind for later ones.
    Physics::IgnoreLayerCollision(Layers::Index("Player"), 0, false);
}

}  // namespace PhysicsTests
