/*
 * Keeps one list of hooks per point of the frame and runs a frame by interleaving those lists with
 * the World's callbacks and the scheduler's wake phases. Ids count up across all the lists, so
 * RemoveHook needs no more than the id.
 */
#include "engine/runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"

namespace Engine {

namespace {
struct Entry {
    int id;
    std::function<void()> work;
};
struct State {
    std::vector<Entry> hooks[static_cast<int>(FrameHook::Count)];
    int nextId = 1;
};
State& S() {
    static State state;
    return state;
}

void Call(FrameHook hook) {
    auto& list = S().hooks[static_cast<int>(hook)];
    // Work must not add or remove hooks at the point being run: the vector could move or erase the
    // very function that is executing.
    for (size_t i = 0; i < list.size(); ++i) list[i].work();  // Copy-free; hooks are added at set-up.
}
}  // namespace

int Runtime::AddHook(FrameHook hook, std::function<void()> work) {
    int id = S().nextId++;
    S().hooks[static_cast<int>(hook)].push_back({id, std::move(work)});
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto& list : S().hooks) std::erase_if(list, [id](const Entry& entry) { return entry.id == id; });
}

void Runtime::RunHooks(FrameHook hook) { Call(hook); }

void Runtime::RunFrame(bool draw) {
    Time::BeginFrame();
    Call(FrameHook::Input);
    Call(FrameHook::Actions);
    Detail::WakeTasks(Detail::WakePhase::Early);
    World::RunStarts();
    for (int steps = Time::DueFixedSteps(); steps > 0; --steps) {
        Time::BeginFixedStep();
        World::RunFixedUpdates();
        Detail::WakeTasks(Detail::WakePhase::FixedStep);
        Call(FrameHook::PhysicsStep);
        Time::EndFixedStep();
    }
    Call(FrameHook::AfterSteps);
    World::RunUpdates();
    Detail::WakeTasks(Detail::WakePhase::Update);
    Call(FrameHook::AfterUpdate);
    Call(FrameHook::Animate);
    World::RunLateUpdates();
    Call(FrameHook::AfterLate);
    if (draw) Call(FrameHook::Draw);
    Detail::WakeTasks(Detail::WakePhase::EndOfFrame);
    Detail::SweepTasks();
    // Comes after the last waits and the sweep of tasks, so that these still run before destroyed
    // objects are freed.
    World::FreeDestroyed();
    Call(FrameHook::EndFrame);
}

int Runtime::MaxFramesPerTurn() {
    // The small subtraction absorbs rounding: a maximum of 0.1 s over frames of 1/60 s may come
    // out a hair above 6, which ceil would turn into 7.
    return std::max(1, static_cast<int>(std::ceil(Time::MaximumDeltaTime() / Time::FrameSeconds - 1e-6)));
}

}  // namespace Engine
