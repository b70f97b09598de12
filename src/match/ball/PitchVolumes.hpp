#pragma once
// The goal, out and throw-in trigger volumes around a pitch: scene data the stadium builds once.
//
// Each volume starts at its line and reaches `depth` beyond it, from below the ground to above anything
// the ball can reach, so there is no gap at any height. Behind each end line the goal volume fills the
// goal mouth and the out volumes cover the rest of the line, the space over the bar included. The ball
// itself reports a volume only once its whole body is past the line (`Ball::OnTriggerStay`).
#include "engine/math/Math.hpp"

namespace Engine {
class Transform;
}

namespace Morwick::MatchEngine {

struct PitchVolumeSettings {
    float length = 85.0f;      ///< m along x; the home goal line is x = 0.
    float width = 60.0f;       ///< m across z.
    float goalWidth = 7.32f;   ///< m between the posts' inner faces.
    float goalHeight = 2.44f;  ///< m to the bar's underside.
    float depth = 10.0f;       ///< m each volume reaches past its line. Deeper catches faster balls.
    float top = 210.0f;        ///< m; above the ±200 m clamp of the ball.
};

/// Adds the ten volumes as children of `parent` (or at the root), tagged for the ball.
void BuildPitchVolumes(Engine::Transform* parent, const PitchVolumeSettings& settings = {});

}  // namespace Morwick::MatchEngine
