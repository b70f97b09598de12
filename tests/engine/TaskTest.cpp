/*
 * Tests coroutine tasks and the scheduler that resumes them. A task runs inside the call that
 * creates it up to its first wait; Tasks::Start or a component's StartRoutine then hands it over,
 * and Runtime::RunFrame resumes it once its wait is over. The tests cover nested results, the
 * three clocks, the ways a task ends early, errors and reuse of memory. Task bodies take their
 * variables as parameters and not as captures, because the lambda object is gone by the time they
 * resume.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "engine/render/AllocationCounter.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"

using namespace Engine;

namespace {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        Time::Reset();
    }
    void TearDown() override { World::Clear(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::RunFrame(false);
    }
};

// Gives its result one frame after the call, so an awaiting task has to be suspended and resumed
// with the value.
Task<int> Twice(int value) {
    co_await NextFrame();
    co_return value * 2;
}

TEST_F(TaskTest, EagerUntilTheFirstWaitAndNestedResults) {
    int stage = 0;
    auto task = [](int& stage) -> Task<> {
        stage = 1;
        int doubled = co_await Twice(21);
        stage = doubled;
    }(stage);
    EXPECT_EQ(stage, 1) << "a task runs inside the call up to its first wait";
    Tasks::Start(std::move(task));
    // One frame is enough for both levels: Twice finishes with 42 and the outer task goes on in
    // the same frame.
    Frames(1);
    EXPECT_EQ(stage, 42);
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TaskTest, ClocksDifferWhilePaused) {
    int game = 0, unscaled = 0, real = 0;
    Tasks::Start([](int& n) -> Task<> {
        co_await GameTime(0.5);
        n = 1;
    }(game));
    Tasks::Start([](int& n) -> Task<> {
        co_await UnscaledTime(0.5);
        n = 1;
    }(unscaled));
    Tasks::Start([](int& n) -> Task<> {
        co_await RealTime(Milliseconds(500));
        n = 1;
    }(real));
    Time::SetTimeScale(0.0f);
    // At 1/60 s a frame this is about 0.517 s, one frame past the half second, so the result does
    // not hang on rounding. With the time scale at 0 the game clock gains nothing from it.
    Frames(31);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    // The game wait still needs its full half second, as nothing was counted during the pause.
    Frames(31);
    EXPECT_EQ(game, 1);
}

// Has no behaviour of its own and serves as the owner of routines.
struct Host : Component {};

TEST_F(TaskTest, RoutineEndsWhenItsComponentIsDisabledOrDestroyed) {
    GameObject& object = GameObject::Create("host");
    Host& host = object.AddComponent<Host>();
    int ticks = 0;
    host.StartRoutine([](int& n) -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    }(ticks));
    Frames(3);
    EXPECT_EQ(ticks, 3);
    host.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(ticks, 3);
    // Enabling the component again does not bring the first routine back. The one frame after the
    // new start takes ticks from 3 to 4; with both running it would be 5.
    host.SetEnabled(true);
    host.StartRoutine([](int& n) -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    }(ticks));
    Frames(1);
    GameObject::Destroy(&object);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TaskTest, TaskThatDestroysItsStarterFinishesSafely) {
    GameObject& object = GameObject::Create("starter");
    Host& host = object.AddComponent<Host>();
    // The sum shows which steps ran. The ownerless task adds 1 if its reference reads empty, the
    // self-destroying routine adds 10 before its next wait, and the 100 and 1000 must not be
    // added, which leaves 11.
    int after = 0;
    // An ownerless flow holds only values and Refs, so it may destroy what started it.
    Tasks::Start([](Ref<GameObject> starter, int& n) -> Task<> {
        co_await NextFrame();
        GameObject::Destroy(starter.Get());
        co_await NextFrame();
        n += starter ? -1000000 : 1;
    }(Ref<GameObject>(&object), after));
    // A routine that destroys its own object finishes its step and ends at its next wait.
    Host& other = GameObject::Create("other").AddComponent<Host>();
    other.StartRoutine([](Host& self, int& n) -> Task<> {
        co_await NextFrame();
        GameObject::Destroy(&self.Owner());
        n += 10;
        co_await NextFrame();
        n += 100;
    }(other, after));
    // A routine of the starter dies with it, before its turn in the same frame.
    host.StartRoutine([](int& n) -> Task<> {
        co_await NextFrame();
        n += 1000;
    }(after));
    Frames(3);
    EXPECT_EQ(after, 11);
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TaskTest, OwnedTaskEndsWithItsOwnerAndDroppedTaskCancelsItsWait) {
    GameObject& owner = GameObject::Create("owner");
    int ran = 0;
    Tasks::Start(
        [](int& n) -> Task<> {
            co_await GameTime(1.0);
            n = 1;
        }(ran),
        Ref<Object>(&owner));
    GameObject::Destroy(&owner);
    {
        // Runs up to its wait and is not handed to Start, so leaving the scope destroys it while
        // the wait is still pending.
        auto dropped = [](int& n) -> Task<> {
            co_await NextFrame();
            n = 2;
        }(ran);
    }
    // Two seconds of frames, twice the owned task's wait, so ran is not 0 merely for lack of time.
    Frames(120);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TaskTest, FailureNobodyAwaitsIsLogged) {
    uint64_t before = Log::ErrorCount();
    Log::Level level = Log::GetLevel();
    // Keeps the expected error out of the test output. The error is still counted with the level
    // off, and the old level is put back afterwards.
    Log::SetLevel(Log::Level::Off);
    Tasks::Start([]() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    Frames(1);
    Log::SetLevel(level);
    EXPECT_EQ(Log::ErrorCount(), before + 1);
}

}  // namespace

TEST(TaskEndAllTest, EndingEveryTaskFreesWhatTheirWaitsHold) {
    // After the move, the coroutine's frame is the sole owner of the integer, so the weak pointer
    // expires exactly when that frame is destroyed.
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    Engine::Tasks::Start([](std::shared_ptr<int> keep) -> Engine::Task<> {
        // A minute is far longer than the test, so the task can only end through EndAll.
        co_await Engine::RealTime(Engine::Milliseconds(60000.0));
        *keep = 0;
    }(std::move(held)));
    EXPECT_FALSE(watch.expired());
    Engine::Tasks::EndAll();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Engine::Tasks::RunningCount(), 0);
}

TEST_F(TaskTest, ATaskStartedAgainAfterOneLikeItEndedAllocatesNothing) {
    if (!Engine::Test::AllocationCounter::Available()) GTEST_SKIP() << "the sanitizer owns the allocator";
    int done = 0;
    const auto play = [&done] {
        Tasks::Start([](int& n) -> Task<> {
            co_await Twice(1);  // A nested frame too.
            co_await GameTime(0.05);
            ++n;
        }(done));
        // Twice takes one frame and 0.05 s takes about three more, so six frames let the task
        // finish.
        Frames(6);
    };
    play();
    ASSERT_EQ(done, 1);
    // Created after a first full run, whose allocations are allowed; the second run must get by
    // with the memory that one gave back.
    const Engine::Test::AllocationCounter counter;
    play();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(counter.Count(), 0u) << "frames and the scheduler's record are reused";
}
