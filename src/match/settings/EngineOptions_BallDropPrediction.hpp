#pragma once
// The shape of the two landing predictors of the ball: the ordinary one and the one used while a cross
// is in flight. Read from "Singletons/EngineOptions_BallDropPrediction.json" and
// "Singletons/EngineOptions_BallDropPredictionForCrosses.json".
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Curve.hpp"

namespace Morwick::MatchEngine::EngineOptions {

class EngineOptions_BallDropPrediction
    : public Scriptables::SerializedSingletonScriptable<EngineOptions_BallDropPrediction> {
public:
    float BallPrediction_Velocity_Pow = 1.55f;  ///< Power of the ball speed in the speed term.
    float BallPrediction_Velocity_Mod = 0.22f;
    float BallPrediction_Velocity_Per_Distance_Mod = -0.01f;  ///< Negative: far, fast balls are met behind.
    float BallPrediction_Angle_Pow = 0.9f;
    float BallPrediction_Angle_Mod = 0.0009f;
    Engine::KeyframeCurve BallPrediction_Angle_Effect_DistanceCurve;  ///< Angle-term factor by distance (m).
    Engine::KeyframeCurve RelaxationToVelocityCurve;  ///< Factor on the ball velocity by the caller's relaxation.
    float BallPrediction_Velocity_YPow = 0.75f;
    float BallPrediction_Velocity_YMod = 0.425f;
    float BallPrediction_Velocity_Height_Mod_As_Minus = 0.08f;  ///< Per metre of the player's collider height.

    void Read(const Engine::JsonNode& root);
};

class EngineOptions_BallDropPredictionForCrosses
    : public Scriptables::SerializedSingletonScriptable<EngineOptions_BallDropPredictionForCrosses> {
public:
    float Angle_Pow = 2.0f;
    float Angle_Mod = 0.01f;
    float DistToAngle_Pow = 1.2f;
    float CrossHeight_Pow = 0.01f;  ///< Power of the cross's vertical launch speed.
    float CrossHeight_Mod = 1.0f;
    float DistanceToBallPow = 1.0f;
    float DistanceToBallMod = 1.0f;
    float PlayerVelocityDivider = 7.0f;
    float PlayerVelocityMul = 2.0f;
    float Velocity_Height_Mod_As_Minus = 0.1f;  ///< Per metre of the player's collider height.

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::EngineOptions
