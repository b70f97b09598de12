#pragma once
// The human control's decisions on plain values: how the stick becomes a pitch direction and an effort,
// how the tactic buttons step through the presets, and where the pointer over the controlled player sits.
#include <optional>

#include "engine/math/Math.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"
#include "match/tactics/TacticPresetTypes.hpp"

namespace Morwick::MatchEngine::Input::InputRules {

/// The stick (x right, y up, length 0..1) as a pitch direction, turned about up by the camera's yaw in
/// degrees, so that up on the stick is away from the camera, up on the screen.
Engine::Vector3 StickToPitch(Engine::Vector2 stick, float cameraYaw);

/// The effort of a run for a deflection 0..1: none (stand) below `deadzone`, then a jog below 0.5, a run
/// below 0.75 and a sprint from there.
std::optional<Players::PlayerController::MovementType> Effort(float deflection, float deadzone);

/// One preset up or down, wrapping from the last to the first and back. A side with no preset yet (or a
/// value past the last) counts as past the last.
Tactics::TacticPresetTypes StepPreset(Tactics::TacticPresetTypes current, bool increase);

/// Where the pointer goes and which way it points, degrees counter-clockwise from screen right.
struct PointerPlacement {
    Engine::Vector2 position{0.0f};  ///< Pixels from the bottom left.
    float angle = -90.0f;            ///< −90 points straight down, at the player under it.
};

/// `player` and `ball` are screen points with depth (negative behind the camera). A player within the
/// margin gets the pointer over him, pointing down. Otherwise it sits just outside the margin on the line
/// from the ball toward him, pointing at him; a ball outside the margin keeps it on the ball. It always
/// ends, for a player behind the camera or straight behind the ball too.
PointerPlacement PlacePointer(Engine::Vector3 player, Engine::Vector3 ball, Engine::Vector2 screen,
                              float margin = 50.0f);

}  // namespace Morwick::MatchEngine::Input::InputRules
