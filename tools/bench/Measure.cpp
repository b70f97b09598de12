/*
 * Times drawn frames under Google Benchmark and reports the work and allocations behind them.
 * `MeasureDrawing` warms up, then runs the timed loop, in which an optional callback steps the
 * game with both the clock and the allocation meter stopped. The meter keeps no total: it moves
 * its starting count forward past the paused stretches.
 */
#include "bench/Measure.hpp"

#include <algorithm>

#include "bench/Allocations.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"

namespace Morwick::Bench {

using benchmark::Counter;

AllocationMeter::AllocationMeter() : start_(AllocationCount()) {}
void AllocationMeter::Pause() { paused_ = AllocationCount(); }
// Shifts the start by what the pause allocated. Started at 100, paused at 150, resumed at 170: the
// start becomes 120, so a report at 200 gives 80, the 50 before plus the 30 after.
void AllocationMeter::Resume() { start_ += AllocationCount() - paused_; }
void AllocationMeter::Report(benchmark::State& state) const {
    state.counters["allocations"] = Counter(static_cast<double>(AllocationCount() - start_), Counter::kAvgIterations);
}

void DrawFrame() {
    Engine::Graphics::RenderFrame();
    if (Engine::Window* window = Engine::Window::Current()) window->Present();
    // Waiting here keeps a frame's rendering inside its own timing.
    Engine::Graphics::Finish();
}

void MeasureDrawing(benchmark::State& state, const std::function<bool()>& between) {
    // The first frames build programs, shadow maps and buffers; an ordinary frame does not.
    for (int i = 0; i < 3; ++i) DrawFrame();
    // Created after the warm-up, so those frames' allocations stay out.
    AllocationMeter allocations;
    double draws = 0.0, triangles = 0.0, casters = 0.0;
    int most = 0;
    for (auto _ : state) {
        if (between) {
            state.PauseTiming();
            allocations.Pause();
            const bool ready = between();
            allocations.Resume();
            state.ResumeTiming();
            if (!ready) {
                state.SkipWithError("no frame to draw");
                // Google Benchmark does not leave a range-for loop by itself after
                // `SkipWithError`.
                break;
            }
        }
        DrawFrame();
        const Engine::FrameStats& stats = Engine::Graphics::LastFrame();
        draws += stats.drawCalls;
        triangles += static_cast<double>(stats.triangles);
        casters += stats.shadowCasters;
        most = std::max(most, stats.drawCalls);
    }
    allocations.Report(state);
    state.counters["draw_calls"] = Counter(draws, Counter::kAvgIterations);
    state.counters["draw_calls_max"] = most;
    state.counters["triangles"] = Counter(triangles, Counter::kAvgIterations);
    state.counters["shadow_casters"] = Counter(casters, Counter::kAvgIterations);
}

void ReportGameSeconds(benchmark::State& state, double perIteration) {
    // A rate is divided by the stage's CPU time.
    state.counters["game_seconds"] = Counter(static_cast<double>(state.iterations()) * perIteration, Counter::kIsRate);
}

}  // namespace Morwick::Bench
