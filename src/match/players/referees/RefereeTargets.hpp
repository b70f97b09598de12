#pragma once
// Where the referees stand, as plain functions of the pitch, the ball and the offside lines, so the rules
// hold whatever the bodies do. Pitch halves are whole metres, truncated toward zero.
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine::Players {

struct RefereeSpot {
    Engine::Vector3 target{0.0f};  ///< Pitch point, y 0.
    Engine::Vector3 facing{0.0f};  ///< Direction the body turns to; zero: no turn of its own.
};

/// A lineman level with his offside line x: the first (`side` false) on the touchline below z = 0 in the
/// half of larger x, facing +z; the second on the far touchline in the half of smaller x, facing −z.
RefereeSpot LinemanSpot(bool side, int fieldEndX, int fieldEndY, float offsideLineX);

/// The middle referee keeps `REFEREE_BALL_DISTANCE` from the ball toward the centre spot, moved across the
/// pitch away from the pitch's long axis by `HORIZONTAL_DISTANCE_BY_BALL_Z_POSITION`.
Engine::Vector3 MiddleRefereeTarget(int fieldEndX, int fieldEndY, Engine::Vector3 ballPosition);

inline constexpr float REFEREE_BALL_DISTANCE = 20.0f;
inline constexpr float HORIZONTAL_DISTANCE_BY_BALL_Z_POSITION = 10.0f;

}  // namespace Morwick::MatchEngine::Players
