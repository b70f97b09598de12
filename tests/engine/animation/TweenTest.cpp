/*
 * Steps tweens by exact amounts of time and checks the values, callbacks and lifetimes that
 * result, then checks the easing, curve and plane maths on their own. Tweens live in one shared
 * list, so the fixture empties it before and after each test along with the world and clock. Most
 * tests call Step to update the tweens directly; the one about time scale runs whole engine frames
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/animation/tween/Bezier.hpp"
#include "engine/animation/tween/Tweens.hpp"
#include "engine/math/Plane.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        Time::Reset();
        Tweens::KillAll();
    }
    void TearDown() override {
        Tweens::KillAll();
        World::Clear();
        Time::Reset();
    }
    // Both clocks get the same step, so a tween moves alike whether or not it ignores the time
    // scale.
    static void Step(float seconds) { Tweens::Update(seconds, seconds); }
};

TEST_F(TweenTest, BounceSequenceHitsEachPeakAndFloorOnTime) {
    Transform& ball = GameObject::Create("ball").GetTransform();
    Sequence& hops = Tweens::NewSequence();
    float height = 2.0f;
    float duration = 0.3f;
    for (int hop = 0; hop < 3; ++hop) {
        // Slowing on the way up and speeding up on the way down gives the arc of a thrown ball.
        // The peaks are 2, 1 and 0.5, and each half hop lasts 0.3, 0.21 and 0.147 s.
        hops.Append(Tweens::MoveY(ball, height, duration).SetEase(Ease::OutQuad));
        hops.Append(Tweens::MoveY(ball, 0.0f, duration).SetEase(Ease::InQuad));
        height *= 0.5f;
        duration *= 0.7f;
    }
    int ended = 0;
    int completed = 0;
    hops.AppendCallback([&] { ++ended; });
    hops.OnComplete([&] { ++completed; });
    EXPECT_NEAR(hops.Duration(), 2.0f * (0.3f + 0.21f + 0.147f), 1e-5f);

    struct Mark {
        float at;
        float y;
    };
    float clock = 0.0f;
    // The first mark is halfway up the first rise, where OutQuad gives 0.75 and 2 * 0.75 = 1.5.
    // The others are the peaks and floors, at sums of the durations: 0.6 + 0.21 = 0.81 is the
    // second peak.
    for (const Mark mark : {Mark{0.15f, 1.5f}, Mark{0.3f, 2.0f}, Mark{0.6f, 0.0f}, Mark{0.81f, 1.0f}, Mark{1.02f, 0.0f},
                            Mark{1.167f, 0.5f}}) {
        // Step takes elapsed time, so each absolute mark is turned into the distance from the one
        // before.
        Step(mark.at - clock);
        clock = mark.at;
        EXPECT_NEAR(ball.Position().y, mark.y, 1e-3f) << "at " << mark.at;
    }
    EXPECT_EQ(ended, 0);
    // This goes to 1.367 s, past the end at 1.314 s, so the last fall lands and both callbacks
    // run.
    Step(0.2f);
    EXPECT_NEAR(ball.Position().y, 0.0f, 1e-5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(completed, 1);
    Step(1.0f);
    EXPECT_EQ(ended, 1) << "a sequence plays once";
    EXPECT_EQ(Tweens::Count(), 0) << "done tweens are freed, parts with their sequence";
}

TEST_F(TweenTest, JoinInsertAndCallbacksKeepTheirPlaces) {
    std::vector<std::string> order;
    float a = 0.0f;
    float b = 0.0f;
    Sequence& sequence = Tweens::NewSequence();
    // The interval fills 0 to 0.5, the first value runs from 0.5 to 1.5, and the joined one starts
    // with it and ends at 1. Inserted callbacks sit at absolute times and do not lengthen the
    // sequence.
    sequence.AppendInterval(0.5f)
        .Append(Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { a = v; }))
        .Join(Tweens::Float(0.0f, 2.0f, 0.5f, [&](float v) { b = v; }))
        .InsertCallback(0.25f, [&] { order.push_back("quarter"); })
        .AppendCallback([&] { order.push_back("end"); })
        .InsertCallback(0.0f, [&] { order.push_back("start"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    // At 0.75 s both parts are 0.25 s in: a is 0.25 of the way to 1, and b is halfway to 2.
    Step(0.75f);
    EXPECT_NEAR(a, 0.25f, 1e-5f);
    EXPECT_NEAR(b, 1.0f, 1e-5f) << "joined parts start together";
    Step(0.25f);
    EXPECT_NEAR(b, 2.0f, 1e-5f);
    Step(2.0f);  // One long frame crosses the end.
    EXPECT_FLOAT_EQ(a, 1.0f);
    // Callbacks run by their time in the sequence, not in the order they were added. The first
    // step crossed both 0 and 0.25, and "start" came first although it was added last.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "quarter", "end"}));
}

TEST_F(TweenTest, DelayAndLoopsShapeTheValue) {
    struct Case {
        LoopMode mode;
        std::vector<std::pair<float, float>> marks;  // Elapsed time, value.
    };
    // With a 0.5 s delay and two loops of 1 s each, all cases end at 2.5 s. At 2 s the second loop
    // is half done: Yoyo is on its way back at 0.5, and Incremental has reached 1 + 0.5 = 1.5.
    const Case cases[] = {
        {LoopMode::Restart, {{0.25f, -1.0f}, {1.0f, 0.5f}, {1.75f, 0.25f}, {2.5f, 1.0f}}},
        {LoopMode::Yoyo, {{0.25f, -1.0f}, {1.0f, 0.5f}, {2.0f, 0.5f}, {2.5f, 0.0f}}},
        {LoopMode::Incremental, {{1.0f, 0.5f}, {2.0f, 1.5f}, {2.5f, 2.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The setter is not called during the delay, so -1 at 0.25 s shows that the value was left
        // alone.
        float value = -1.0f;
        bool done = false;
        // The reference does not keep the tween alive; it turns false once the tween is freed,
        // which the end of the loop relies on.
        Ref<Tween> tween = &Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                                .SetDelay(0.5f)
                                .SetLoops(2, c.mode)
                                .OnComplete([&] { done = true; });
        float clock = 0.0f;
        for (const auto& [at, expected] : c.marks) {
            Step(at - clock);
            clock = at;
            EXPECT_NEAR(value, expected, 1e-5f) << "at " << at;
        }
        EXPECT_TRUE(done);
        EXPECT_FALSE(tween) << "a finished tween is freed";
    }
}

TEST_F(TweenTest, TweenDiesWithItsTargetAndFollowsTheClockItRunsOn) {
    GameObject& object = GameObject::Create("box");
    bool called = false;
    Ref<Tween> move =
        &Tweens::Move(object.GetTransform(), {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { called = true; });
    Step(0.5f);
    EXPECT_NEAR(object.GetTransform().Position().x, 5.0f, 1e-5f);
    GameObject::Destroy(&object);
    // The step after the target's destruction drops the tween without calling OnComplete, as the
    // move was cut short at half way.
    Step(0.1f);
    EXPECT_FALSE(move);
    EXPECT_FALSE(called);

    Transform& scaled = GameObject::Create("scaled").GetTransform();
    Transform& unscaled = GameObject::Create("unscaled").GetTransform();
    Tweens::MoveX(scaled, 1.0f, 1.0f);
    Tweens::MoveX(unscaled, 1.0f, 1.0f).SetUnscaled();
    Time::SetTimeScale(0.0f);
    // Whole frames are needed here because they derive the scaled and unscaled steps from the
    // clock. 30 frames are 0.5 s of unscaled time and none of scaled time.
    for (int i = 0; i < 30; ++i) Runtime::RunFrame(false);
    EXPECT_EQ(scaled.Position().x, 0.0f);
    EXPECT_NEAR(unscaled.Position().x, 0.5f, 1e-4f);
    EXPECT_EQ(Tweens::Kill(scaled), 1);
    // The second argument completes the tween before removing it, so x jumps from about 0.5 to its
    // end value of 1.
    EXPECT_EQ(Tweens::Kill(unscaled.Owner(), true), 1) << "a scene object kills its transform's tweens";
    EXPECT_EQ(unscaled.Position().x, 1.0f) << "completed on the way out";
}

TEST_F(TweenTest, PathAndRotationTweens) {
    Transform& runner = GameObject::Create("runner").GetTransform();
    // The path starts from where the runner stands, the origin, which makes two legs of length 1
    // in 2 s. At 0.5 s it is half along the first leg, and at 1.5 s half along the second.
    Tweens::Path(runner, {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}}, 2.0f, PathShape::Linear, true);
    Step(0.5f);
    EXPECT_NEAR(glm::length(runner.Position() - Vector3(0.5f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(Math::EulerAngles(runner.Rotation()).y, 90.0f, 1e-2f) << "faces along +x";
    Step(1.0f);
    EXPECT_NEAR(glm::length(runner.Position() - Vector3(1.0f, 0.0f, 0.5f)), 0.0f, 1e-5f);

    Transform& door = GameObject::Create("door").GetTransform();
    Tweens::Rotate(door, Math::Euler(0.0f, 90.0f, 0.0f), 1.0f);
    Step(0.5f);
    EXPECT_NEAR(Math::EulerAngles(door.Rotation()).y, 45.0f, 1e-3f);
}

TEST(EasingTest, EveryKindRunsFromZeroToOne) {
    // Walks the enumerators by number, so InOutBounce has to stay the last one for every ease to
    // be covered.
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutBounce); ++kind) {
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(kind), 0.0f), 0.0f, 1e-3f) << kind;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(kind), 1.0f), 1.0f, 1e-3f) << kind;
    }
    struct Case {
        Ease ease;
        float t, value;
    };
    // InOutCubic is 4 * t^3 in its first half, so 0.25 gives 0.0625; the second half mirrors it,
    // and 0.75 gives 1 - 0.0625 = 0.9375.
    for (const Case c : {Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                         Case{Ease::InOutCubic, 0.25f, 0.0625f}, Case{Ease::InOutCubic, 0.75f, 0.9375f},
                         Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InSine, 0.5f, 0.29289f}}) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f) << "back eases overshoot";
    EXPECT_EQ(Easing::FromName("InOutCubic"), Ease::InOutCubic);
    EXPECT_FALSE(Easing::FromName("Wobbly"));
}

TEST(BezierTest, SamplesRunFromFirstToLastAtEasedSteps) {
    // Evenly spaced controls make the curve linear in its parameter, so each sample shows its eased step.
    const std::vector<Vector3> controls{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    std::vector<Vector3> points;
    Bezier::Sample(controls, Ease::InOutCubic, 10, points);
    // The count passed in is of points between the ends, so 10 gives 12 points and 11 steps.
    ASSERT_EQ(points.size(), 12u);
    for (size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(points[k].x, 10.0f * Easing::Evaluate(Ease::InOutCubic, static_cast<float>(k) / 11.0f), 1e-4f);
    }
    const std::vector<Vector3> bent{{0, 0, 0}, {0, 4, 5}, {0, 0, 10}};
    // At the middle the three controls weigh 1/4, 1/2 and 1/4, so y is 4 / 2 = 2 and z is 5 / 2 +
    // 10 / 4 = 5.
    EXPECT_EQ(Bezier::Point(bent, 0.5f), Vector3(0, 2, 5));
    EXPECT_EQ(Bezier::Point(bent, 1.0f), Vector3(0, 0, 10));
}

TEST(PlaneTest, LineMeetsPlaneOrIsReportedParallel) {
    const Plane plane({0, 0, 1}, {0, 0, 0});
    struct Case {
        Vector3 origin, direction;
        LineHit::Kind kind;
        float t;
    };
    // The plane is z = 0. From z = -5 with a direction of 2 it is met at t = 2.5, so t counts
    // lengths of the direction, not units. The second case meets it behind the origin, at -5,
    // because a line runs both ways.
    for (const Case c : {Case{{1, 2, -5}, {0, 0, 2}, LineHit::Kind::Point, 2.5f},
                         Case{{1, 2, 5}, {0, 0, 1}, LineHit::Kind::Point, -5.0f},
                         Case{{0, 0, 3}, {1, 1, 0}, LineHit::Kind::Parallel, 0.0f},
                         Case{{4, 0, 0}, {0, 1, 0}, LineHit::Kind::InPlane, 0.0f}}) {
        const LineHit hit = IntersectLine(plane, c.origin, c.direction);
        EXPECT_EQ(hit.kind, c.kind);
        if (c.kind == LineHit::Kind::Point) {
            EXPECT_NEAR(hit.t, c.t, 1e-5f);
            EXPECT_NEAR(hit.point.z, 0.0f, 1e-5f);
        }
    }
}

}  // namespace
