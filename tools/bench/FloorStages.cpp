/*
 * Each stage holds its floor as a local, so the scene stands throughout the timing loop and the
 * floor's destructor restores the engine's settings before another stage runs.
 */
#include "bench/Floors.hpp"
#include "bench/Measure.hpp"
#include "bench/Stages.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Morwick::Bench {
namespace {

void FloorQuad(benchmark::State& state) {
    const QuadFloor floor;
    MeasureDrawing(state);
}

void FloorPhysics(benchmark::State& state) {
    const PhysicsFloor floor;
    for (int i = 0; i < 60; ++i) Engine::Runtime::RunFrame(false);  // Past the first kick.
    // Made after the sixty warm-up frames, so their allocations stay out of the count.
    const AllocationMeter allocations;
    for (auto _ : state) Engine::Runtime::RunFrame(false);
    allocations.Report(state);
    ReportGameSeconds(state, PhysicsFloor::GameSecondsPerFrame());
}

}  // namespace

void RegisterFloorStages() {
    benchmark::RegisterBenchmark("Floor/Quad", FloorQuad)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Floor/Physics", FloorPhysics)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace Morwick::Bench
