/*
 * Places the keeper from two inputs: his side's ball progress sets how far he comes out and scales
 * the sideways shift, which the ball's z selects.
 */
#include "match/settings/GKSettings.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine {

std::pair<float, float> GKSettings::GKPosition(Engine::Vector3 ballPosition, float teamBallProgress,
                                               float fieldYSize) const {
    const float forward = shieldForwardRadiusCurve.Evaluate(teamBallProgress);
    const float across = fieldYSize > 0.0f ? ballPosition.z / fieldYSize : 0.0f;
    const float side = shieldSideLengthCurve.Evaluate(across) * shieldSideByForwardCurve.Evaluate(teamBallProgress);
    // The shift is measured from mid-goal, half the width: on a 68 m pitch a shift of 2 gives z =
    // 36.
    return {forward, side + fieldYSize / 2.0f};
}

void GKSettings::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
    in.Get("shieldSideLengthCurve", shieldSideLengthCurve);
    in.Get("shieldForwardRadiusCurve", shieldForwardRadiusCurve);
    in.Get("shieldSideByForwardCurve", shieldSideByForwardCurve);
}

}  // namespace Morwick::MatchEngine
