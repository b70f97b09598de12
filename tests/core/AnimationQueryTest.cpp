/*
 * Steps a small world frame by frame to pin down when an animation query advances, completes and
 * stops. Each test starts an action on a holder component and then reads the float target, the
 * action's progress or a completion callback. Actions are shared pointers, so a test can still
 * read one after handing it to a query. The expected numbers count steps, and Start itself takes
 * the first step, before any frame has run.
 */
#include "CoreTestSupport.hpp"
#include "core/animation/Actions.hpp"
#include "core/animation/AnimationQuery.hpp"
#include "engine/scene/GameObject.hpp"

using namespace Morwick::Animation;

namespace {

struct Host : Engine::Component {};

// Keeps the last value written and counts the writes, which shows how many steps an action took.
// The initial -1 lies outside the ranges animated here, so it cannot be mistaken for a written
// value.
struct Fill : Engine::Component, IDynamicFloat {
    float value = -1.0f;
    int sets = 0;
    float GetFloat() const override { return value; }
    void SetFloat(float v) override {
        value = v;
        ++sets;
    }
};

class AnimationQueryTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        host = &Engine::GameObject::Create("host").AddComponent<Host>();
        fill = &Engine::GameObject::Create("fill").AddComponent<Fill>();
    }
    static constexpr float frame = static_cast<float>(Engine::Time::FrameSeconds);
    Host* host = nullptr;
    Fill* fill = nullptr;
};

// Start is called from a component's Update, since the double step shows only when a query begins
// in the middle of a frame. The action lasts 1 s, so its progress equals the elapsed seconds and
// can be checked in multiples of one frame.
TEST_F(AnimationQueryTest, AQueryStartedInAFrameStepsTwiceInThatFrameThenOncePerFrame) {
    struct Starter : Engine::Component {
        std::shared_ptr<BaseAction> action;
        Host* holder = nullptr;
        float progressInStart = -1.0f;
        void Update() override {
            if (!action) return;
            action->GetQuery().Start(*holder);
            // Read straight after Start, before the frame ends, to catch the first step by itself.
            progressInStart = action->Progress();
            // Dropping the action makes later updates return early, so the query starts once. The
            // test keeps its own pointer for the checks.
            action.reset();
        }
    };
    auto action = std::make_shared<DynamicFloatAction>(*fill, 0.0f, 1.0f, 1.0f, Curves::Linear());
    auto& starter = Engine::GameObject::Create("starter").AddComponent<Starter>();
    starter.action = action;
    starter.holder = host;
    Frames(1);
    EXPECT_NEAR(starter.progressInStart, frame, 1e-6) << "the first step runs inside Start";
    EXPECT_NEAR(action->Progress(), 2 * frame, 1e-6) << "a second step, with the same time, as that frame ends";
    Frames(1);
    EXPECT_NEAR(action->Progress(), 3 * frame, 1e-6);
    // One write inside Start, one at the end of that frame and one in the next frame.
    EXPECT_EQ(fill->sets, 3);
}

TEST_F(AnimationQueryTest, TimersRunOnRealTimeWhilePausedAndTheLastOneCompletes) {
    Engine::Time::SetTimeScale(0.0f);
    bool done = false;
    int frames = 0;
    float achievedAt = -1.0f;
    auto shortTimer = std::make_shared<TimerAction>(1.0f);
    auto longTimer = std::make_shared<TimerAction>(3.0f);
    // The event fires on the progress of the whole query, which is the mean of its two timers. At
    // 0.75 s they stand at 0.75 and 0.25, and the mean is 0.5. Multiplying the long timer's
    // progress by its 3 s gives back the elapsed time.
    AnimationQuery query({ProgressEvent{0.5f, [&] { achievedAt = longTimer->Progress() * 3.0f; }}});
    query.AddToQuery(shortTimer).AddToQuery(longTimer);
    query.Start(*host, [&] { done = true; });
    // The limit of 400 frames, over twice the 180 expected, ends the loop if the query never
    // completes.
    while (!done && frames < 400) {
        Engine::Runtime::RunFrame(false);
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_NEAR(frames, 3 * 60, 2) << "three seconds of real time at a time scale of 0";
    // (min(t, 1) + t / 3) / 2 reaches 0.5 at t = 0.75 s.
    EXPECT_NEAR(achievedAt, 0.75f, 2 * frame);
    EXPECT_TRUE(query.ProgressEvents()[0].Achieved);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimationQueryTest, EmptyQueriesCompleteAtOnceAndInactiveHoldersNever) {
    int completions = 0;
    // No frame runs before the check, so the callback must have been called inside Start.
    AnimationQuery().Start(*host, [&] { ++completions; });
    EXPECT_EQ(completions, 1);

    host->Owner().SetActive(false);
    // A timer of 0 s would complete on its first step, so an unchanged count shows that no step
    // was taken at all.
    auto timer = std::make_shared<TimerAction>(0.0f);
    AnimationQuery query = timer->GetQuery();
    query.Start(*host, [&] { ++completions; });
    Frames(3);
    EXPECT_EQ(completions, 1);
    query.StopWithInstantFinish();
    EXPECT_EQ(completions, 1) << "a query that never ran does nothing";
}

TEST_F(AnimationQueryTest, StopKeepsTheLastValueAndNeverCompletes) {
    bool done = false;
    auto action = std::make_shared<DynamicFloatAction>(*fill, 0.0f, 10.0f, 1.0f, Curves::Linear());
    AnimationQuery query = action->GetQuery();
    query.Start(*host, [&] { done = true; });
    // Five frames are a small part of the 1 s run, so the value is still moving when Stop is
    // called.
    Frames(5);
    query.Stop();
    const float kept = fill->value;
    Frames(5);
    EXPECT_FLOAT_EQ(fill->value, kept);
    EXPECT_FALSE(done);
}

TEST_F(AnimationQueryTest, AStoppedRunNeverStepsAgainEvenWhenTheQueryIsStartedAnew) {
    // 0.1 s is about six steps. The second run takes one in Start and three in the frames below,
    // so it is still running at the end.
    auto action = std::make_shared<DynamicFloatAction>(*fill, 0.0f, 10.0f, 0.1f, Curves::Linear());
    AnimationQuery query = action->GetQuery();
    query.Start(*host);
    Frames(1);
    query.Stop();
    query.Start(*host);  // The stopped run is still waiting for its frame's end.
    // Counted after the second Start, so its immediate step is left out. If the stopped run still
    // stepped, the difference would be more than 3.
    const int sets = fill->sets;
    Frames(3);
    EXPECT_EQ(fill->sets - sets, 3) << "one run, one step a frame";
    EXPECT_TRUE(query.IsRunning());
}

TEST_F(AnimationQueryTest, InstantFinishSetsTheEndAndCompletesAgainAfterANaturalEnd) {
    int completions = 0;
    auto action = std::make_shared<DynamicFloatAction>(*fill, 0.0f, 4.0f, 2.0f, Curves::Linear());
    AnimationQuery query = action->GetQuery();
    query.Start(*host, [&] { ++completions; });
    // Called right after Start, with nearly all of the 2 s left, so the end value can only come
    // from the instant finish.
    query.StopWithInstantFinish();
    EXPECT_FLOAT_EQ(fill->value, 4.0f);
    EXPECT_EQ(completions, 1);

    auto timer = std::make_shared<TimerAction>(0.0f);
    AnimationQuery finished = timer->GetQuery();
    finished.Start(*host, [&] { ++completions; });
    EXPECT_EQ(completions, 2) << "a timer of 0 s is done on its first step";
    finished.StopWithInstantFinish();
    EXPECT_EQ(completions, 3) << "the handle stays held after a natural end, so finishing completes again";
    // The previous finish let go of the handle, so this one has nothing to complete.
    finished.StopWithInstantFinish();
    EXPECT_EQ(completions, 3);
}

TEST_F(AnimationQueryTest, ADestroyedTargetOrHolderEndsTheQueryQuietly) {
    bool done = false;
    auto action = std::make_shared<DynamicFloatAction>(*fill, 0.0f, 1.0f, 0.5f, Curves::Linear());
    action->GetQuery().Start(*host, [&] { done = true; });
    Engine::GameObject::Destroy(&fill->Owner());
    // 200 frames are more than 3 s, far beyond the 0.5 s of the action, so a completion that was
    // merely late would show.
    Frames(200);
    EXPECT_FALSE(done);
    EXPECT_TRUE(Lines(Engine::Log::Level::Error).empty());

    auto timer = std::make_shared<TimerAction>(1.0f);
    timer->GetQuery().Start(*host, [&] { done = true; });
    Engine::GameObject::Destroy(&host->Owner());
    Frames(200);
    EXPECT_FALSE(done);
}

TEST_F(AnimationQueryTest, AMoveThatLooksForwardFacesItsStep) {
    auto& mover = Engine::GameObject::Create("mover");
    TransformTarget target(mover.GetTransform());
    // The height curve is 0 at both ends and 1 halfway: 4 * 0.5 * 0.5 = 1. After 30 frames the
    // mover is near x = 5 at the top of the arc, where its step is almost level, so its forward
    // axis points along x.
    auto move = std::make_shared<MovementAction>(
        target, Engine::Vector3(10, 0, 0), 1.0f, Curves::Linear(), [](float p) { return 4.0f * p * (1.0f - p); }, true);
    bool done = false;
    move->GetQuery().Start(*host, [&] { done = true; });
    Frames(30);
    const Engine::Vector3 at = mover.GetTransform().Position();
    EXPECT_GT(at.x, 4.0f);
    EXPECT_GT(at.y, 0.5f) << "the height curve lifts it";
    EXPECT_GT(Engine::Math::Rotate(mover.GetTransform().Rotation(), Engine::Math::Forward).x, 0.9f);
    // 70 frames in all pass the 60 that a 1 s move needs.
    Frames(40);
    EXPECT_TRUE(done);
    EXPECT_NEAR(mover.GetTransform().Position().x, 10.0f, 1e-4);
}

}  // namespace
