#pragma once
// The bench's stages, floors first: Floor/Quad, Floor/Physics, then Match/LogicFrame and Match/Draw/0 to /4.

namespace Morwick::Bench {

/// Registers the floors with Google Benchmark, in the order they run.
void RegisterFloorStages();
/// Registers the match stages, which share one match in open play.
void RegisterMatchStages();
/// Unloads the match the stages shared, while the game it belongs to is still open.
void EndMatchStages();

}  // namespace Morwick::Bench
