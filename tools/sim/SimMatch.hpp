#pragma once
// One simulated match, in this process: the game's own match engine object and match manager, both sides
// driven by the computer, no window and no sound device.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/data/AILevel.hpp"
#include "match/tactics/TacticPresetTypes.hpp"
#include "sim/MatchWatch.hpp"
#include "sim/ScriptedPlayer.hpp"

namespace Morwick::Sim {

struct MatchSetup {
    uint64_t seed = 1;
    std::optional<int> home, away;  ///< Club indices into the database; drawn by the seed when unset.
    MatchEngine::Enums::AILevel homeLevel = MatchEngine::Enums::AILevel::Legendary;
    MatchEngine::Enums::AILevel awayLevel = MatchEngine::Enums::AILevel::Legendary;
    std::optional<std::filesystem::path> traceFolder;  ///< Writes SEED.jsonl there when set.
    bool draw = false;                                 ///< Draws every frame too; the match must come out the same.
    double seconds = 0.0;  ///< Stops after this many game seconds when above 0: a partial match, not a fault.
    /// A side given a preset keeps it all match; unset, its computer manager chooses.
    std::optional<MatchEngine::Tactics::TacticPresetTypes> homeTactic, awayTactic;
    /// Plays the home side by the controls with this script instead of the computer.
    std::optional<Script> script;
};

struct SideResult {
    std::string team;
    int overall = 0;
    int goals = 0, shots = 0, onTarget = 0, passes = 0, passesCompleted = 0, possession = 0;
    int corners = 0, throwIns = 0, goalKicks = 0, saves = 0;
    /// Mean height of the outfield players up the pitch while the ball is in play: 0 on the side's own goal
    /// line, 1 on the other.
    double height = 0.0;
};

struct MatchResult {
    uint64_t seed = 0;
    uint64_t frames = 0;
    double gameSeconds = 0.0;
    double cpuSeconds = 0.0;
    uint64_t hash = 0;
    std::vector<Fault> faults;
    SideResult home, away;
    std::optional<Script> script;
    ScriptTally tally;  ///< The scripted side's tricks; zero for `Script::Play`.
};

/// Plays the match to its end (the final whistle and the walk off), or until it is plainly stuck.
MatchResult PlayMatch(const MatchSetup& setup);

/// The result as one JSON object on one line.
std::string ToJsonLine(const MatchResult& result);
/// The line of a match that gave none: its seed, zeros, and `what` as its fault.
std::string CrashJsonLine(uint64_t seed, const std::string& what);

}  // namespace Morwick::Sim
