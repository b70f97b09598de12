/*
 * Computes where referees should stand from the arguments alone, with no stored state.
 */
#include "match/players/referees/RefereeTargets.hpp"

namespace Morwick::MatchEngine::Players {

RefereeSpot LinemanSpot(bool side, int fieldEndX, int fieldEndY, float offsideLineX) {
    // Integer division: a length of 105 gives 52, where the two linemen's ranges meet.
    const float half = static_cast<float>(fieldEndX / 2);
    if (!side)
        return {{Engine::Math::Clamp(offsideLineX, half, static_cast<float>(fieldEndX)), 0.0f, -0.5f},
                {0.0f, 0.0f, 1.0f}};
    return {{Engine::Math::Clamp(offsideLineX, 0.0f, half), 0.0f, static_cast<float>(fieldEndY) + 0.5f},
            {0.0f, 0.0f, -1.0f}};
}

Engine::Vector3 MiddleRefereeTarget(int fieldEndX, int fieldEndY, Engine::Vector3 ballPosition) {
    const Engine::Vector3 centre{static_cast<float>(fieldEndX / 2), 0.0f, static_cast<float>(fieldEndY / 2)};
    const Engine::Vector3 direction = Engine::Math::Normalized(centre - ballPosition);
    Engine::Vector3 target = ballPosition + direction * REFEREE_BALL_DISTANCE;
    // A ball level with the centre takes the positive shift: on a 100 by 60 pitch, a ball at (80,
    // 0, 30) gives (60, 0, 40).
    target.z +=
        ballPosition.z < centre.z ? -HORIZONTAL_DISTANCE_BY_BALL_Z_POSITION : HORIZONTAL_DISTANCE_BY_BALL_Z_POSITION;
    return target;
}

}  // namespace Morwick::MatchEngine::Players
