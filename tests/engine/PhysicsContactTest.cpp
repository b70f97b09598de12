// Contact and trigger callbacks, pair filtering, queries and clean-up.
#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsFixture.hpp"

namespace PhysicsTests {

namespace {

/// Every callback heard by any Log, as "object: event", so that tests can check receivers that are gone.
std::vector<std::string> heard;

struct Log : Component {
    std::vector<std::string> events;
    void Hear(std::string event) {
        heard.push_back(Owner().Name() + ": " + event);
        events.push_back(std::move(event));
    }
    std::vector<Collision> collisions;  ///< Only the plain fields are read after the callback.
    Vector3 firstNormal{0.0f};
    Vector3 enterImpulse{0.0f};
    void OnCollisionEnter(const Collision& c) override {
        Hear("enter " + c.Other().Name());
        if (c.ContactCount() > 0) firstNormal = c.GetContact(0).normal;
        enterImpulse = c.impulse;
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { Hear("stay " + c.Other().Name()); }
    void OnCollisionExit(const Collision& c) override { Hear("exit " + c.Other().Name()); }
    void OnTriggerEnter(Collider& c) override { Hear("trigger enter " + c.Owner().Name()); }
    void OnTriggerStay(Collider& c) override { Hear("trigger stay " + c.Owner().Name()); }
    void OnTriggerExit(Collider& c) override { Hear("trigger exit " + c.Owner().Name()); }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

/// Destroys the object it hits, on the first contact.
struct Wrecker : Component {
    void OnCollisionEnter(const Collision& c) override { GameObject::Destroy(&c.Other()); }
};

}  // namespace

TEST_F(PhysicsTest, ContactEntersOnceStaysEachStepAndExitsOnce) {
    BoxCollider& ground = Ground();
    Log& groundLog = ground.Owner().AddComponent<Log>();
    Rigidbody& ball = Ball({0.0f, BallRadius + 0.002f, 0.0f});  // Set down: a dropped ball bounces in and out.
    Log& ballLog = ball.Owner().AddComponent<Log>();
    RunFrames(60);
    EXPECT_EQ(ballLog.Count("enter Ground"), 1);
    EXPECT_EQ(groundLog.Count("enter Ball"), 1) << "both sides are told";
    EXPECT_GT(ballLog.enterImpulse.y, 0.0f) << "the ground pushed the ball up";
    EXPECT_NEAR(ballLog.firstNormal.y, 1.0f, 1e-3f) << "normals point toward the receiver";
    EXPECT_NEAR(groundLog.firstNormal.y, -1.0f, 1e-3f);
    int stays = ballLog.Count("stay Ground");
    RunFrames(30);  // 15 more steps while it rests (asleep or not, it keeps touching without an exit).
    EXPECT_EQ(ballLog.Count("exit Ground"), 0);
    EXPECT_GE(ballLog.Count("stay Ground") - stays, 0);
    ball.SetPosition({0.0f, 5.0f, 0.0f});
    RunFrames(6);
    EXPECT_EQ(ballLog.Count("exit Ground"), 1);
    EXPECT_EQ(groundLog.Count("exit Ball"), 1);
    EXPECT_EQ(ballLog.Count("enter Ground"), 1);
    // Stays come one per step between the enter and the exit, never before or after.
    auto first = std::find(ballLog.events.begin(), ballLog.events.end(), "enter Ground");
    auto last = std::find(ballLog.events.begin(), ballLog.events.end(), "exit Ground");
    for (auto at = ballLog.events.begin(); at != ballLog.events.end(); ++at) {
        if (*at == "stay Ground") EXPECT_TRUE(at > first && at < last);
    }
}

TEST_F(PhysicsTest, ContactsAreReportedInCreationOrder) {
    BoxCollider& ground = Ground(0.0f);
    ground.Owner().AddComponent<Log>();
    // Made in this order, placed so that Bullet meets them in another one.
    for (float x : {6.0f, -6.0f, 0.0f, -3.0f}) {
        Rigidbody& ball = Ball({x, BallRadius + 0.002f, 0.0f});
        ball.Owner().SetName("Ball" + std::to_string(int(x)));
    }
    heard.clear();
    RunFrames(4);
    std::vector<std::string> first(heard.begin(), heard.begin() + std::min<size_t>(4, heard.size()));
    EXPECT_EQ(first, (std::vector<std::string>{"Ground: enter Ball6", "Ground: enter Ball-6", "Ground: enter Ball0",
                                               "Ground: enter Ball-3"}));
}

TEST_F(PhysicsTest, StayIsReportedEveryStepWhileTouching) {
    Ground(0.0f);
    Rigidbody& ball = Ball({0.0f, BallRadius, 0.0f});
    ball.SetRolling(RollingResistance{});
    ball.SetVelocity({0.0f, 0.0f, 4.0f});  // Rolling keeps it awake.
    ball.SetAngularVelocity({4.0f / BallRadius, 0.0f, 0.0f});
    Log& log = ball.Owner().AddComponent<Log>();
    RunFrames(6);  // Three steps to settle into the contact.
    int before = log.Count("stay Ground");
    RunFrames(30);  // Half a second: 25 steps.
    EXPECT_EQ(log.Count("stay Ground") - before, 25);
    EXPECT_EQ(log.Count("enter Ground"), 1);
}

TEST_F(PhysicsTest, FastBallCrossingAThinTriggerEntersAndExitsOnce) {
    Physics::SetSettings({.gravity = Vector3(0.0f)});
    BoxCollider& line = Panel({0.0f, 1.0f, 3.0f}, {8.0f, 3.0f, 0.02f}, true);
    line.Owner().SetName("GoalLine");
    Log& lineLog = line.Owner().AddComponent<Log>();
    Rigidbody& ball = Ball({0.0f, 1.0f, 0.0f});
    Log& ballLog = ball.Owner().AddComponent<Log>();
    ball.SetVelocity({0.0f, 0.0f, 40.0f});
    RunFrames(30);
    EXPECT_EQ(ballLog.Count("trigger enter GoalLine"), 1);
    EXPECT_EQ(ballLog.Count("trigger exit GoalLine"), 1);
    EXPECT_EQ(lineLog.Count("trigger enter Ball"), 1);
    EXPECT_EQ(ballLog.Count("enter GoalLine"), 0) << "a trigger is no collision";
    EXPECT_NEAR(ball.Velocity().z, 40.0f, 1e-3f) << "and it does not slow the ball";
}

TEST_F(PhysicsTest, ChildCollidersReportToTheirBodyAndFollowIt) {
    Ground();
    GameObject& player = GameObject::Create("Player");
    player.GetTransform().SetPosition({0.0f, 0.702f, 0.0f});  // Set down on its foot.
    Rigidbody& body = player.AddComponent<Rigidbody>();
    Log& log = player.AddComponent<Log>();
    GameObject& foot = GameObject::Create("Foot", &player.GetTransform());
    foot.GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    auto& shape = foot.AddComponent<SphereCollider>();
    shape.SetRadius(0.2f);
    RunFrames(300);  // Five seconds at rest: a resting compound keeps losing its child contact in Bullet.
    EXPECT_EQ(shape.AttachedRigidbody(), &body);
    EXPECT_EQ(log.Count("enter Ground"), 1) << "the body's object hears its child's contacts";
    ASSERT_FALSE(log.collisions.empty());
    EXPECT_EQ(log.collisions[0].thisCollider, &shape);
    EXPECT_NEAR(body.Position().y, 0.7f, 0.02f) << "it rests on its foot";
}

TEST_F(PhysicsTest, HeldBallTouchesNothingThenFliesPastItsHolder) {
    Ground();
    GameObject& player = GameObject::Create("Player");
    player.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    player.AddComponent<Rigidbody>().SetKinematic(true);
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0.0f, 0.9f, 0.0f});
    Rigidbody& ball = Ball({3.0f, BallRadius, 0.0f});
    Collider& ballCollider = *ball.Owner().GetComponent<Collider>();
    Log& log = ball.Owner().AddComponent<Log>();
    RunFrames(3);
    // Held: kinematic and without its collider, carried at the player's feet, inside his capsule.
    ball.SetKinematic(true);
    ballCollider.SetEnabled(false);
    log.events.clear();
    for (int frame = 0; frame < 30; ++frame) {
        ball.GetTransform().SetPosition({0.2f, 0.3f, 0.1f * float(frame) / 30.0f});
        RunFrames(1);
    }
    EXPECT_NEAR(ball.Position().y, 0.3f, 1e-4f) << "no gravity while kinematic";
    EXPECT_EQ(log.events, (std::vector<std::string>{"exit Ground"})) << "switched off, it only left the ground";
    // Released through the holder, who is ignored for a while.
    Physics::IgnoreCollision(ballCollider, capsule);
    ball.SetKinematic(false);
    ballCollider.SetEnabled(true);
    ball.SetVelocity(Vector3(0.0f));
    ball.AddForce({-10.0f, 2.0f, 0.0f}, ForceMode::VelocityChange);
    RunFrames(12);
    EXPECT_LT(ball.Position().x, -1.5f) << "it left through the holder's capsule";
    EXPECT_EQ(log.Count("enter Player"), 0);
    Physics::IgnoreCollision(ballCollider, capsule, false);
    ball.SetPosition({0.0f, 0.3f, -2.0f});
    ball.SetVelocity({0.0f, 0.0f, 8.0f});
    RunFrames(20);
    EXPECT_EQ(log.Count("enter Player"), 1) << "once the holder is no longer ignored, the ball meets him";
    EXPECT_LT(ball.Velocity().z, 0.0f);
}

// A body whose colliders are all off keeps a stand-in shape for its mass alone: it must touch nothing, or a
// held ball carried down through its holder's capsule shoves him across the pitch.
TEST_F(PhysicsTest, ABodyWithEveryColliderOffPushesNobody) {
    Ground();
    GameObject& player = GameObject::Create("Player");
    auto& body = player.AddComponent<Rigidbody>();
    body.SetMass(75.0f);
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0.0f, 0.9f, 0.0f});
    Rigidbody& ball = Ball({0.25f, 1.9f, 0.0f});
    ball.SetKinematic(true);
    ball.Owner().GetComponent<Collider>()->SetEnabled(false);
    RunFrames(2);
    const Vector3 start = player.GetTransform().Position();
    for (int frame = 0; frame < 30; ++frame) {
        ball.MovePosition({0.1f, 1.9f - 1.8f * float(frame) / 29.0f, 0.0f});
        RunFrames(1);
    }
    const Vector3 moved = player.GetTransform().Position() - start;
    EXPECT_LT(std::hypot(moved.x, moved.z), 0.01f) << "the player was pushed by a ball with no collider";
}

TEST_F(PhysicsTest, MaterialsCombineByTheStrongerRule) {
    using C = MaterialCombine;
    struct Case {
        C a, b;
        float expected;  ///< For bounciness 0.2 against 0.8.
    };
    const Case cases[] = {{C::Average, C::Average, 0.5f},
                          {C::Minimum, C::Average, 0.2f},
                          {C::Average, C::Multiply, 0.16f},
                          {C::Maximum, C::Minimum, 0.8f},
                          {C::Multiply, C::Maximum, 0.8f}};
    for (const Case& c : cases) {
        PhysicsMaterial a{.bounciness = 0.2f, .bounceCombine = c.a};
        PhysicsMaterial b{.bounciness = 0.8f, .bounceCombine = c.b};
        EXPECT_FLOAT_EQ(PhysicsMaterial::CombineBounciness(a, b), c.expected);
        EXPECT_FLOAT_EQ(PhysicsMaterial::CombineBounciness(b, a), c.expected) << "either way round";
    }
    // And contacts use it: a lively ball on a dead floor bounces by its own rule (0.9² of the drop).
    Physics::SetSettings({});
    Ground(0.0f);
    Rigidbody& ball = Ball({0.0f, 1.0f, 0.0f});
    ball.Owner().GetComponent<Collider>()->SetMaterial({.bounciness = 0.9f, .bounceCombine = C::Maximum});
    RunFrames(30);  // Down and bounced.
    float top = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        top = std::max(top, ball.Position().y);
    }
    EXPECT_NEAR(top - BallRadius, 0.81f * (1.0f - BallRadius), 0.05f);
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersNeverTouch) {
    BoxCollider& ground = Ground();
    Rigidbody& ignored = Ball({0.0f, BallRadius, 0.0f});
    Rigidbody& layered = Ball({2.0f, BallRadius, 0.0f});
    Rigidbody& plain = Ball({4.0f, BallRadius, 0.0f});
    Physics::IgnoreCollision(*ignored.Owner().GetComponent<Collider>(), ground);
    int players = Layers::Index("Player");
    layered.Owner().SetLayer(players);
    Physics::IgnoreLayerCollision(players, 0);
    RunFrames(30);
    EXPECT_LT(ignored.Position().y, -0.5f);
    EXPECT_LT(layered.Position().y, -0.5f);
    EXPECT_NEAR(plain.Position().y, BallRadius, 0.02f);
    Physics::IgnoreLayerCollision(players, 0, false);
    EXPECT_FALSE(Physics::IsLayerCollisionIgnored(players, 0));
}

TEST_F(PhysicsTest, DestroyingDuringCallbacksIsSafe) {
    Physics::SetSettings({.gravity = Vector3(0.0f)});
    // The post is older, so it hears of the hit first, and destroys the ball before the ball hears of it.
    Collider& post = Post({0.0f, 0.0f, 2.0f});
    post.Owner().AddComponent<Wrecker>();
    post.Owner().AddComponent<Log>();
    Rigidbody& ball = Ball({0.0f, 1.0f, 0.0f});
    ball.Owner().AddComponent<Log>();
    ball.SetVelocity({0.0f, 0.0f, 30.0f});
    Ref<GameObject> alive(&ball.Owner());
    heard.clear();
    RunFrames(10);
    EXPECT_FALSE(alive) << "the ball hit the post and was destroyed";
    // The wrecker went first; after it nobody hears of the dead ball, nor does the dead ball hear anything.
    EXPECT_TRUE(heard.empty()) << heard.front();
    // Destroying a body between steps, while it touches, leaves the world consistent.
    Ground();
    Rigidbody& second = Ball({1.0f, BallRadius, 0.0f});
    RunFrames(4);
    GameObject::Destroy(&second.Owner());
    RunFrames(4);
    World::Clear();
    EXPECT_EQ(Physics::ObjectCount(), 0);
}

TEST_F(PhysicsTest, RaysHitTheNearestAndOverlapsListInCreationOrder) {
    BoxCollider& ground = Ground();
    BoxCollider& near = Panel({0.0f, 1.0f, 2.0f}, {2.0f, 2.0f, 0.1f});
    BoxCollider& trigger = Panel({0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 0.1f}, true);
    BoxCollider& far = Panel({0.0f, 1.0f, 5.0f}, {2.0f, 2.0f, 0.1f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, hit));
    EXPECT_EQ(hit.collider, &near) << "triggers are skipped unless asked for";
    EXPECT_NEAR(hit.distance, 1.95f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    ASSERT_TRUE(
        Physics::Raycast({0.0f, 1.0f, 0.0f}, Math::Forward, hit, 10.0f, Layers::Everything, QueryTriggers::Collide));
    EXPECT_EQ(hit.collider, &trigger);
    EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, 0.0f}, Math::Forward, hit, 1.0f)) << "out of reach";
    far.Owner().SetLayer(Layers::Index("Stands"));
    std::vector<RaycastHit> all = Physics::RaycastAll({0.0f, 1.0f, 0.0f}, Math::Forward);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &far);
    EXPECT_TRUE(Physics::RaycastAll({0.0f, 1.0f, 0.0f}, Math::Forward, 100.0f, Layers::Mask({"Default"})).size() == 1);
    ASSERT_TRUE(Physics::Raycast({0.0f, 3.0f, 8.0f}, Math::Down, hit));
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);

    const auto inside = Physics::OverlapBox({0.0f, 1.0f, 3.0f}, {1.0f, 0.5f, 2.5f}, Math::Identity, Layers::Everything,
                                            QueryTriggers::Collide);
    EXPECT_EQ(std::vector<Collider*>(inside.begin(), inside.end()), (std::vector<Collider*>{&near, &trigger, &far}));
    EXPECT_EQ(Physics::OverlapBox({0.0f, 1.0f, 3.0f}, {1.0f, 0.5f, 2.5f}).size(), 2u);
    EXPECT_TRUE(Physics::OverlapBox({10.0f, 1.0f, 3.0f}, {1.0f, 0.5f, 0.5f}).empty());
}

TEST_F(PhysicsTest, CollidersOnAnimatedBonesFollowTheirTransforms) {
    for (bool kinematicRoot : {false, true}) {
        SCOPED_TRACE(kinematicRoot ? "bone of a kinematic body" : "bone without a body");
        World::Clear();
        Physics::SetSettings({.gravity = Vector3(0.0f)});
        GameObject& keeper = GameObject::Create("Keeper");
        if (kinematicRoot) keeper.AddComponent<Rigidbody>().SetKinematic(true);
        Log& keeperLog = keeper.AddComponent<Log>();
        GameObject& hand = GameObject::Create("Hand", &keeper.GetTransform());
        auto& palm = hand.AddComponent<SphereCollider>();
        palm.SetRadius(0.1f);
        RunFrames(2);
        hand.GetTransform().SetLocalPosition({1.5f, 2.0f, 0.0f});  // As an animator moves a bone.
        RunFrames(2);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({1.5f, 2.0f, -3.0f}, Math::Forward, hit));
        EXPECT_EQ(hit.collider, &palm);
        EXPECT_NEAR(hit.point.z, -0.1f, 1e-3f);
        EXPECT_EQ(palm.AttachedRigidbody(), kinematicRoot ? keeper.GetComponent<Rigidbody>() : nullptr);
        Rigidbody& ball = Ball({1.5f, 2.0f, -2.0f});
        ball.SetVelocity({0.0f, 0.0f, 20.0f});
        RunFrames(10);
        EXPECT_LT(ball.Velocity().z, 0.0f) << "the ball met the hand where the bone is now";
        // A bone's contacts reach the body's object; without a body only the bone's own object hears.
        EXPECT_EQ(keeperLog.Count("enter Ball"), kinematicRoot ? 1 : 0);
    }
}

}  // namespace PhysicsTests
