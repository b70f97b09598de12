#pragma once
// Shot power by how free the goal is, read from "Singletons/EngineOptions_ShootingSettings.json".
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Curve.hpp"

namespace Morwick::MatchEngine::EngineOptions {

class EngineOptions_ShootingSettings
    : public Scriptables::SerializedSingletonScriptable<EngineOptions_ShootingSettings> {
public:
    Engine::KeyframeCurve shootPowerModByAngleFree;  ///< Power factor by the free angle at goal, degrees.

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::EngineOptions
