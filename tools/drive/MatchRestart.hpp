#pragma once
// Sets up a restart in the match under way, so that a script can take one by a player's device whenever it
// needs to. Everything after the set-up is the match's own: a kick-off is placed as after a goal, and a
// throw-in, corner or goal kick comes of the ball rolling over its line, last touched by the other side.
#include <string>

#include "drive/Script.hpp"

namespace Morwick::Drive {

/// Whether a match is loaded and in play or waiting for a kick, so that a restart can be set up.
bool MatchInPlay();
/// Sets up `restart`; false, with `error` saying why, when no match is loaded or play is held by a scene.
bool SetUpRestart(const Restart& restart, std::string& error);

}  // namespace Morwick::Drive
