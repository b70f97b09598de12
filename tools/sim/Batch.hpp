#pragma once
// Plays matches side by side, each in a process of its own, so that one match depends on its seed alone and a
// crash costs only its own line.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Morwick::Sim {

/// Plays one match in the calling process and returns its line (one JSON object, no newline).
using PlayOne = std::function<std::string(uint64_t seed)>;
/// The line of a match whose process died before giving one.
using CrashLine = std::function<std::string(uint64_t seed, std::string what)>;

/// Runs `play` for every seed in a forked child, at most `jobs` at a time. `done` receives the lines in
/// seed order, whatever order the children finish in. Returns how many children failed to give a line.
int RunBatch(std::span<const uint64_t> seeds, int jobs, const PlayOne& play, const CrashLine& crash,
             const std::function<void(uint64_t seed, const std::string& line)>& done);

}  // namespace Morwick::Sim
