#include <memory>

#include "bench/Allocations.hpp"
#include "bench/Measure.hpp"
#include "bench/OpenPlay.hpp"
#include "bench/Stages.hpp"
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "engine/render/Quality.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"

namespace Morwick::Bench {
namespace {

constexpr int LogicFrames = 3000;   ///< 50 s of real time, 75 of game time.
constexpr int DrawnFrames = 20;     ///< Per quality level, one logic frame apart.
constexpr int WarmUpFrames = 1200;  ///< 20 s of real time before the logic frames are counted.

// Made on first use and ended by `EndMatchStages`: left to the statics' teardown, its match would unhook
// from event lists already gone.
std::unique_ptr<OpenPlay>& Held() {
    static std::unique_ptr<OpenPlay> match;
    return match;
}

OpenPlay& Match() {
    if (!Held()) Held() = std::make_unique<OpenPlay>();
    return *Held();
}

bool InOpenPlay(benchmark::State& state) {
    if (OpenPlay::Playing() || Match().Reach()) return true;
    state.SkipWithError("the match did not reach open play");
    return false;
}

void MatchLogicFrame(benchmark::State& state) {
    if (!InOpenPlay(state)) return;
    // Untimed and uncounted, a stretch of play first makes what is made once a match: the contact records'
    // pool, the first tackle's and the first avoidance's records, the kick mark's merged mesh.
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        Engine::Runtime::RunFrame(false);
        if (!OpenPlay::Playing() && !Match().Reach(1.0)) break;
    }
    if (!InOpenPlay(state)) return;
    AllocationMeter allocations;
    // An ordinary frame allocates nothing; a pass or a touch may start a routine or a sound.
    int allocatingFrames = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        Engine::Runtime::RunFrame(false);
        if (AllocationCount() != before) ++allocatingFrames;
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
    state.counters["allocating_frames"] =
        benchmark::Counter(static_cast<double>(allocatingFrames), benchmark::Counter::kAvgIterations);
    ReportGameSeconds(state, Engine::Time::FrameSeconds * Engine::Time::TimeScale());
}

/// Sets the quality level and lights the stadium for it, as choosing it before the match does.
void UseQuality(int level) {
    Engine::Quality::SetLevel(level);
    if (auto* light = Graphics::TimeOfDay::TimeOfDaySystem::Current()) light->RefreshTemplate();
}

void MatchDraw(benchmark::State& state) {
    if (!InOpenPlay(state)) return;
    const int previous = Engine::Quality::Level();
    UseQuality(static_cast<int>(state.range(0)));
    // Play goes on, untimed, between the draws, so a stage measures a stretch of open play and not one
    // moment that happened to be crowded or empty.
    MeasureDrawing(state, [] {
        Engine::Runtime::RunFrame(false);
        return OpenPlay::Playing() || Match().Reach(1.0);
    });
    UseQuality(previous);
}

}  // namespace

void EndMatchStages() { Held().reset(); }

void RegisterMatchStages() {
    // Fixed counts, so every run measures as much play.
    benchmark::RegisterBenchmark("Match/LogicFrame", MatchLogicFrame)
        ->Iterations(LogicFrames)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Match/Draw", MatchDraw)
        ->DenseRange(0, Engine::Quality::Count() - 1)
        ->Iterations(DrawnFrames)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace Morwick::Bench
