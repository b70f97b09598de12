#pragma once
// What every stage shares: counting the timed part's allocations, and drawing a frame as the game does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace Morwick::Bench {

/// Allocations of the timed part of a stage; what runs between `Pause` and `Resume` is left out.
class AllocationMeter {
public:
    AllocationMeter();
    void Pause();
    void Resume();
    /// Sets the `allocations` counter, per iteration.
    void Report(benchmark::State& state) const;

private:
    uint64_t start_ = 0;
    uint64_t paused_ = 0;
};

/// A drawn frame as the game draws it: cameras and interface, shown, and waited for.
void DrawFrame();
/// Times `DrawFrame` after a few frames of warming up, with the allocations and the frames' average
/// draw_calls, triangles and shadow_casters and their most draw calls. `between`, when given, runs untimed
/// before each draw; false from it ends the stage as failed.
void MeasureDrawing(benchmark::State& state, const std::function<bool()>& between = {});
/// Sets the `game_seconds` counter: game seconds played per second of CPU time.
void ReportGameSeconds(benchmark::State& state, double perIteration);

}  // namespace Morwick::Bench
