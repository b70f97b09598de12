#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"

namespace Engine::Detail {

/// A frame the scheduler owns, with what may end it early.
struct TaskRoot {
    std::coroutine_handle<> handle;
    Ref<Object> owner;
    bool hasOwner = false;
    Ref<Component> routineOf;  ///< A routine also ends when its component is disabled.
    bool isRoutine = false;
    bool stopRequested = false;

    bool ShouldEnd() const {
        if (stopRequested) return true;
        if (hasOwner && !owner) return true;
        if (isRoutine && (!routineOf || !routineOf->IsActiveAndEnabled())) return true;
        return false;
    }
};

namespace {

struct Entry {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    WaitSpec spec;
    WakePhase phase = WakePhase::Update;
    uint64_t sequence = 0;  ///< Also the wait's id; entries stay in this order, so waits wake as they began.
    bool live = false;
};

struct State {
    std::vector<Entry> entries;
    size_t dead = 0;
    std::vector<std::unique_ptr<TaskRoot>> roots;
    std::vector<std::unique_ptr<TaskRoot>> spareRoots;  ///< Ended ones, kept so that starting a task reuses them.
    uint64_t sequence = 0;
    TaskRoot* running = nullptr;
    int waking = 0;

    // Dead waits are swept once there are more than 64 and they are the majority, so the list stays
    // within this room while fewer than a hundred waits are pending, and waiting allocates nothing. The
    // spare roots are made up front for the same reason: a match keeps fewer tasks than that alive.
    State() {
        entries.reserve(256);
        roots.reserve(ReservedRoots);
        spareRoots.reserve(ReservedRoots);
        for (size_t i = 0; i < ReservedRoots; ++i) spareRoots.push_back(std::make_unique<TaskRoot>());
    }
    static constexpr size_t ReservedRoots = 128;
};

State& S() {
    static State state;
    return state;
}

WakePhase PhaseOf(WaitKind kind) {
    switch (kind) {
        case WaitKind::RealTime:
            return WakePhase::Early;
        case WaitKind::Step:
            return WakePhase::FixedStep;
        case WaitKind::EndOfFrame:
            return WakePhase::EndOfFrame;
        default:
            return WakePhase::Update;
    }
}

bool Due(const WaitSpec& spec) {
    switch (spec.kind) {
        case WaitKind::Frame:
            return static_cast<double>(Time::FrameCount()) >= spec.target;
        case WaitKind::GameTime:
            return Time::GameTime() >= spec.target;
        case WaitKind::UnscaledTime:
            return Time::UnscaledTime() >= spec.target;
        case WaitKind::RealTime:
            return Time::RealTime() >= spec.target;
        case WaitKind::Step:
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::Condition:
            return spec.condition();
    }
    return true;
}

void Destroy(TaskRoot& root) {
    if (root.handle) std::exchange(root.handle, {}).destroy();
}

void EndOrDefer(TaskRoot& root) {
    if (&root == S().running) {
        root.stopRequested = true;  // Its own code is on the stack: end it once it next waits.
    } else {
        Destroy(root);
    }
}

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

TaskRoot* Adopt(Task<> task) {
    auto handle = task.Release();
    if (!handle) return nullptr;
    if (handle.done()) {
        if (handle.promise().failure) Log::Error("A task failed: {}", Describe(handle.promise().failure));
        handle.destroy();
        return nullptr;
    }
    std::unique_ptr<TaskRoot> root;
    if (S().spareRoots.empty()) {
        root = std::make_unique<TaskRoot>();
    } else {
        root = std::move(S().spareRoots.back());
        S().spareRoots.pop_back();
        *root = TaskRoot{};
    }
    root->handle = handle;
    handle.promise().root = root.get();
    S().roots.push_back(std::move(root));
    return S().roots.back().get();
}

}  // namespace

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool PoolFrames = false;  // The sanitizer must see every frame freed, to catch a use after it.
#elif defined(__has_feature)
constexpr bool PoolFrames = !__has_feature(address_sanitizer);
#else
constexpr bool PoolFrames = true;
#endif

constexpr size_t FrameGrain = 64;   ///< Bytes: frames are pooled by multiples of this.
constexpr size_t PooledSizes = 32;  ///< Frames up to 2 KiB; larger ones go to the heap each time.

/// Freed frames by size. Never destroyed: a task held by a static may end after everything else.
struct FramePools {
    std::mutex mutex;  // Loads may finish their frames on other threads.
    std::array<std::vector<void*>, PooledSizes> free;
};

FramePools& Pools() {
    static FramePools* pools = new FramePools();
    return *pools;
}

size_t SizeClass(std::size_t size) { return (size + FrameGrain - 1) / FrameGrain; }

}  // namespace

void* PromiseBase::operator new(std::size_t size) {
    const size_t sizeClass = SizeClass(size);
    if (!PoolFrames || sizeClass == 0 || sizeClass > PooledSizes) return ::operator new(size);
    FramePools& pools = Pools();
    {
        const std::lock_guard lock(pools.mutex);
        std::vector<void*>& list = pools.free[sizeClass - 1];
        if (!list.empty()) {
            void* frame = list.back();
            list.pop_back();
            return frame;
        }
    }
    return ::operator new(sizeClass* FrameGrain);
}

void PromiseBase::operator delete(void* frame, std::size_t size) noexcept {
    const size_t sizeClass = SizeClass(size);
    if (!PoolFrames || sizeClass == 0 || sizeClass > PooledSizes) {
        ::operator delete(frame);
        return;
    }
    FramePools& pools = Pools();
    const std::lock_guard lock(pools.mutex);
    pools.free[sizeClass - 1].push_back(frame);
}

std::coroutine_handle<> PromiseBase::Finish(std::coroutine_handle<> self) noexcept {
    if (continuation) return continuation;
    if (root) {
        if (failure) Log::Error("A task failed: {}", Describe(failure));
        root->handle = {};
        self.destroy();
    }
    return std::noop_coroutine();
}

PromiseBase& PromiseBase::Outermost() {
    PromiseBase* promise = this;
    while (promise->parent) promise = promise->parent;
    return *promise;
}

WaitSpec MakeWait(WaitKind kind, double amount) {
    switch (kind) {
        case WaitKind::Frame:
            return {kind, static_cast<double>(Time::FrameCount()) + amount, {}};
        case WaitKind::GameTime:
            return {kind, Time::GameTime() + amount, {}};
        case WaitKind::UnscaledTime:
            return {kind, Time::UnscaledTime() + amount, {}};
        case WaitKind::RealTime:
            return {kind, Time::RealTime() + amount, {}};
        default:
            return {kind, 0.0, {}};
    }
}

uint64_t AddWait(std::coroutine_handle<> handle, PromiseBase* promise, WaitSpec spec) {
    State& state = S();
    Entry& entry = state.entries.emplace_back();
    entry.handle = handle;
    entry.promise = promise;
    entry.phase = PhaseOf(spec.kind);
    entry.spec = std::move(spec);
    entry.sequence = ++state.sequence;
    entry.live = true;
    return entry.sequence;
}

void CancelWait(uint64_t id) {
    State& state = S();
    auto at = std::lower_bound(state.entries.begin(), state.entries.end(), id,
                               [](const Entry& entry, uint64_t sequence) { return entry.sequence < sequence; });
    if (at == state.entries.end() || at->sequence != id || !at->live) return;
    at->live = false;
    at->spec.condition = nullptr;
    ++state.dead;
}

void WakeTasks(WakePhase phase) {
    State& state = S();
    const uint64_t before = state.sequence;  // Waits added while waking wait for the next pass.
    const size_t count = state.entries.size();
    ++state.waking;
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = state.entries[i];
        if (!entry.live || entry.phase != phase || entry.sequence > before || !Due(entry.spec)) continue;
        std::coroutine_handle<> handle = entry.handle;
        PromiseBase* promise = entry.promise;
        CancelWait(entry.sequence);
        TaskRoot* root = promise->Outermost().root;
        if (root && root->ShouldEnd()) {
            Destroy(*root);
            continue;
        }
        TaskRoot* outer = std::exchange(state.running, root);
        handle.resume();
        state.running = outer;
        if (root && root->stopRequested) Destroy(*root);
    }
    --state.waking;
}

void SweepTasks() {
    State& state = S();
    for (auto& root : state.roots) {
        if (root->handle && root->ShouldEnd()) Destroy(*root);
    }
    // Ended roots move to the spares, in order; the live ones close up behind them.
    size_t kept = 0;
    for (auto& root : state.roots) {
        if (root->handle) {
            state.roots[kept++] = std::move(root);
        } else {
            state.spareRoots.push_back(std::move(root));
        }
    }
    state.roots.resize(kept);
    if (state.waking == 0 && state.dead > 64 && state.dead * 2 > state.entries.size()) {
        std::erase_if(state.entries, [](const Entry& entry) { return !entry.live; });
        state.dead = 0;
    }
}

void StopRoutines(const Component* component) {
    for (auto& root : S().roots) {
        if (root->handle && root->isRoutine && root->routineOf.Get() == component) EndOrDefer(*root);
    }
}

void StartRoutine(Task<> task, Component* component) {
    if (TaskRoot* root = Adopt(std::move(task))) {
        root->isRoutine = true;
        root->routineOf = component;
    }
}

}  // namespace Engine::Detail

namespace Engine::Tasks {

void Start(Task<> task, Ref<Object> owner) {
    bool hasOwner = static_cast<bool>(owner);
    if (Detail::TaskRoot* root = Detail::Adopt(std::move(task))) {
        root->owner = owner;
        root->hasOwner = hasOwner;
    }
}

void EndAll() {
    auto& state = Detail::S();
    // Ending a frame may start or end others (destructors of what it holds): go until none is left.
    while (!state.roots.empty()) {
        auto roots = std::move(state.roots);
        state.roots.clear();
        for (auto& root : roots) Detail::Destroy(*root);
    }
    Detail::SweepTasks();
}

int RunningCount() {
    int count = 0;
    for (auto& root : Detail::S().roots) count += root->handle ? 1 : 0;
    return count;
}

}  // namespace Engine::Tasks
