#pragma once
// Puts the match together with the rest of the game: the roles, the match's templates and scene, the
// menus' hooks into the match loader, the live figures, and the walk-out before kick-off. Also the one
// way to play a whole match without the menus, through the same loader and engine object.
#include <optional>

#include "core/data/AILevel.hpp"
#include "core/data/Looks.hpp"
#include "core/database/TeamEntry.hpp"
#include "engine/task/Task.hpp"
#include "match/tactics/TacticPresetTypes.hpp"

namespace Morwick::App {

/// Registers the match's templates and scene and sets every hook. Safe to call more than once.
void RegisterMatch();

struct HeadlessMatch {
    Database::TeamPtr home;
    Database::TeamPtr away;
    MatchEngine::Enums::AILevel homeLevel = MatchEngine::Enums::AILevel::Legendary;
    MatchEngine::Enums::AILevel awayLevel = MatchEngine::Enums::AILevel::Legendary;
    Data::DayTimes dayTime = Data::DayTimes::Afternoon;
    /// A side given a preset keeps it all match, as a person's side keeps his pick; unset, its computer
    /// manager chooses.
    std::optional<MatchEngine::Tactics::TacticPresetTypes> homeTactic, awayTactic;
    /// The home side is the user's: its players are steered through the controls (slot 0), by whoever
    /// presses them, and its preset starts at the user's `Balanced`.
    bool homeByHand = false;
};

struct HeadlessResult {
    int homeGoals = 0;
    int awayGoals = 0;
    bool finished = false;  ///< The final whistle came; false when the match ended any other way.
};

/// Loads, plays to the final whistle and unloads one match between two computer sides, or the computer and
/// whoever works the home side's controls (`homeByHand`). The caller runs the frames (as fast as it likes)
/// until the task is done. Needs `RegisterMatch` first.
Engine::Task<HeadlessResult> PlayHeadlessMatch(HeadlessMatch match);

}  // namespace Morwick::App
