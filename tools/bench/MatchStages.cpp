#include "bench/Measure.hpp"
#include "bench/OpenPlay.hpp"
#include "bench/Stages.hpp"
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "engine/render/Quality.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"

namespace Morwick::Bench {
namespace {

constexpr int LogicFrames = 3000;  ///< 50 s of real time, 75 of game time.

OpenPlay& Match() {
    static OpenPlay match;
    return match;
}

bool InOpenPlay(benchmark::State& state) {
    if (OpenPlay::Playing() || Match().Reach()) return true;
    state.SkipWithError("the match did not reach open play");
    return false;
}

void MatchLogicFrame(benchmark::State& state) {
    if (!InOpenPlay(state)) return;
    AllocationMeter allocations;
    for (auto _ : state) {
        Engine::Runtime::RunFrame(false);
        if (OpenPlay::Playing()) continue;
        // A set piece or a goal: wait, untimed, for the next open play.
        state.PauseTiming();
        allocations.Pause();
        const bool back = Match().Reach(1.0);
        allocations.Resume();
        state.ResumeTiming();
        if (!back) {
            state.SkipWithError("the match did not come back to open play");
            break;
        }
    }
    allocations.Report(state);
    ReportGameSeconds(state, Engine::Time::FrameSeconds * Engine::Time::TimeScale());
}

/// Sets the quality level and lights the stadium for it, as choosing it before the match does.
void UseQuality(int level) {
    Engine::Quality::SetLevel(level);
    if (auto* light = Graphics::TimeOfDay::TimeOfDaySystem::Current()) light->RefreshTemplate();
}

void MatchDraw(benchmark::State& state) {
    if (!InOpenPlay(state)) return;
    // Every level draws the same moment of play: nothing runs between the draws.
    const int previous = Engine::Quality::Level();
    UseQuality(static_cast<int>(state.range(0)));
    MeasureDrawing(state);
    UseQuality(previous);
}

}  // namespace

void RegisterMatchStages() {
    // A fixed count, so the moment the drawing stages show depends on the command line alone.
    benchmark::RegisterBenchmark("Match/LogicFrame", MatchLogicFrame)
        ->Iterations(LogicFrames)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Match/Draw", MatchDraw)
        ->DenseRange(0, Engine::Quality::Count() - 1)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace Morwick::Bench
