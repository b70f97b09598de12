/*
 * Fills the eleven skill curves, each from a key equal to its member's name. The reads don't
 * depend on one another or on their order, and each curve needs at least one key point to be
 * accepted.
 */
#include "match/settings/PlayerSkillCurves.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine {

void PlayerSkillCurves::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
    in.Get("SpeedCurve", SpeedCurve);
    in.Get("PassingCurve", PassingCurve);
    in.Get("ShootingCurve", ShootingCurve);
    in.Get("DribbleSpeedCurve", DribbleSpeedCurve);
    in.Get("AgilityCurve", AgilityCurve);
    in.Get("StrengthCurve", StrengthCurve);
    in.Get("TacklingCurve", TacklingCurve);
    in.Get("PositioningCurve", PositioningCurve);
    in.Get("ReactionCurve", ReactionCurve);
    in.Get("BallControlCurve", BallControlCurve);
    in.Get("JumpingCurve", JumpingCurve);
}

}  // namespace Morwick::MatchEngine
