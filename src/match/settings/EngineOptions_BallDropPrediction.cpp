/*
 * Fills the tuning values of the ordinary and the cross landing predictors from their JSON roots,
 * one key per field.
 */
#include "match/settings/EngineOptions_BallDropPrediction.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::EngineOptions {

// The field's own spelling becomes the JSON key, so renaming a member also changes the key the
// settings file must use.
#define MORWICK_READ(field) in.Get(#field, field)

void EngineOptions_BallDropPrediction::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
    MORWICK_READ(BallPrediction_Velocity_Pow);
    MORWICK_READ(BallPrediction_Velocity_Mod);
    MORWICK_READ(BallPrediction_Velocity_Per_Distance_Mod);
    MORWICK_READ(BallPrediction_Angle_Pow);
    MORWICK_READ(BallPrediction_Angle_Mod);
    MORWICK_READ(BallPrediction_Angle_Effect_DistanceCurve);
    MORWICK_READ(RelaxationToVelocityCurve);
    MORWICK_READ(BallPrediction_Velocity_YPow);
    MORWICK_READ(BallPrediction_Velocity_YMod);
    MORWICK_READ(BallPrediction_Velocity_Height_Mod_As_Minus);
}

// These keys lack the BallPrediction_ prefix: Velocity_Height_Mod_As_Minus here is separate from
// BallPrediction_Velocity_Height_Mod_As_Minus, so tuning one leaves the other predictor alone.
void EngineOptions_BallDropPredictionForCrosses::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
    MORWICK_READ(Angle_Pow);
    MORWICK_READ(Angle_Mod);
    MORWICK_READ(DistToAngle_Pow);
    MORWICK_READ(CrossHeight_Pow);
    MORWICK_READ(CrossHeight_Mod);
    MORWICK_READ(DistanceToBallPow);
    MORWICK_READ(DistanceToBallMod);
    MORWICK_READ(PlayerVelocityDivider);
    MORWICK_READ(PlayerVelocityMul);
    MORWICK_READ(Velocity_Height_Mod_As_Minus);
}

#undef MORWICK_READ

}  // namespace Morwick::MatchEngine::EngineOptions
