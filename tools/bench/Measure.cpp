#include "bench/Measure.hpp"

#include "bench/Allocations.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"

namespace Morwick::Bench {

using benchmark::Counter;

AllocationMeter::AllocationMeter() : start_(AllocationCount()) {}
void AllocationMeter::Pause() { paused_ = AllocationCount(); }
void AllocationMeter::Resume() { start_ += AllocationCount() - paused_; }
void AllocationMeter::Report(benchmark::State& state) const {
    state.counters["allocations"] = Counter(static_cast<double>(AllocationCount() - start_), Counter::kAvgIterations);
}

void DrawFrame() {
    Engine::Graphics::RenderFrame();
    if (Engine::Window* window = Engine::Window::Current()) window->Present();
    Engine::Graphics::Finish();
}

void MeasureDrawing(benchmark::State& state) {
    // The first frames build programs, shadow maps and buffers; an ordinary frame does not.
    for (int i = 0; i < 3; ++i) DrawFrame();
    const AllocationMeter allocations;
    for (auto _ : state) DrawFrame();
    allocations.Report(state);
    const Engine::FrameStats& stats = Engine::Graphics::LastFrame();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["shadow_casters"] = stats.shadowCasters;
}

void ReportGameSeconds(benchmark::State& state, double perIteration) {
    // A rate is divided by the stage's CPU time.
    state.counters["game_seconds"] = Counter(static_cast<double>(state.iterations()) * perIteration, Counter::kIsRate);
}

}  // namespace Morwick::Bench
