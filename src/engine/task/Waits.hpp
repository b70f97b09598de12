#pragma once
// What a task can wait for. Each wait names its clock:
// game time is scaled (it stands still while paused), unscaled time and real time are not.
// Real time, like every clock here, counts logic frames of 1/60 s, so a run is the same drawn or not.
#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/task/Task.hpp"

namespace Engine {

using Milliseconds = std::chrono::duration<double, std::milli>;

namespace Detail {

/// When in the frame a wait is checked.
enum class WakePhase : uint8_t {
    Early,       ///< After input: real-time waits and finished loads.
    FixedStep,   ///< After each physics step's callbacks.
    Update,      ///< After the per-frame callbacks: frames, game and unscaled time, conditions.
    EndOfFrame,  ///< After drawing.
};

enum class WaitKind : uint8_t { Frame, GameTime, UnscaledTime, RealTime, Step, EndOfFrame, Condition };

struct WaitSpec {
    WaitKind kind;
    double target = 0.0;  ///< A frame number or a clock reading, by kind.
    std::function<bool()> condition;
};

uint64_t AddWait(std::coroutine_handle<> handle, PromiseBase* promise, WaitSpec spec);
void CancelWait(uint64_t id);
WaitSpec MakeWait(WaitKind kind, double amount);

struct WaitAwaiter {
    WaitSpec spec;
    uint64_t id = 0;

    explicit WaitAwaiter(WaitSpec wait) : spec(std::move(wait)) {}
    WaitAwaiter(WaitAwaiter&& other) noexcept : spec(std::move(other.spec)), id(std::exchange(other.id, 0)) {}
    WaitAwaiter& operator=(WaitAwaiter&&) = delete;
    ~WaitAwaiter() {
        if (id) CancelWait(id);  // The frame is being destroyed while it waits.
    }

    bool await_ready() const { return spec.kind == WaitKind::Condition && spec.condition(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        id = AddWait(handle, &handle.promise(), std::move(spec));
    }
    void await_resume() noexcept { id = 0; }
};

}  // namespace Detail

/// Until the next frame.
inline Detail::WaitAwaiter NextFrame() { return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::Frame, 1)); }
/// Until `frames` frames have passed.
inline Detail::WaitAwaiter Frames(int frames) {
    return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::Frame, frames));
}
/// Scaled game time; stands still while the time scale is 0. A wait of 0 lasts one frame.
inline Detail::WaitAwaiter GameTime(double seconds) {
    return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::GameTime, seconds));
}
/// Frame time that ignores the time scale.
inline Detail::WaitAwaiter UnscaledTime(double seconds) {
    return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::UnscaledTime, seconds));
}
/// Real time, checked first thing in a frame.
inline Detail::WaitAwaiter RealTime(Milliseconds delay) {
    return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::RealTime, delay.count() / 1000.0));
}
/// Until after the next physics step.
inline Detail::WaitAwaiter PhysicsStep() { return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::Step, 0)); }
/// Until the frame has been drawn.
inline Detail::WaitAwaiter EndOfFrame() {
    return Detail::WaitAwaiter(Detail::MakeWait(Detail::WaitKind::EndOfFrame, 0));
}
/// Until `condition` holds, checked once a frame; no wait at all when it holds already.
inline Detail::WaitAwaiter Until(std::function<bool()> condition) {
    return Detail::WaitAwaiter(Detail::WaitSpec{Detail::WaitKind::Condition, 0.0, std::move(condition)});
}

namespace Detail {
/// Runs the waits that are due in one phase of the frame; the frame loop calls it.
void WakeTasks(WakePhase phase);
/// Ends tasks whose owner died and frees finished ones; at the end of each frame.
void SweepTasks();
/// Ends every routine that `component` started.
void StopRoutines(const Component* component);
void StartRoutine(Task<> task, Component* component);
}  // namespace Detail

}  // namespace Engine
