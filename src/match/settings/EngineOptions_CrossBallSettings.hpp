#pragma once
// Where a cross is aimed and where its drag target lies, read from
// "Singletons/EngineOptions_CrossBallSettings.json".
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine::EngineOptions {

class EngineOptions_CrossBallSettings
    : public Scriptables::SerializedSingletonScriptable<EngineOptions_CrossBallSettings> {
public:
    Engine::KeyframeCurve distanceSubtractor;  ///< Metres taken off a cross by its distance.
    float dragMinusPerDistance = 0.0f;         ///< Share of the cross line the drag target moves back.

    /// `distanceSubtractor`(d) metres short of `end` on the line from `start`; `end` when d ≤ 0.00001.
    Engine::Vector3 CrossPoint(Engine::Vector3 start, Engine::Vector3 end) const;
    /// end − (end − start) × `dragMinusPerDistance`; `end` when the points are at most 0.00001 apart.
    Engine::Vector3 TargetPointForDrag(Engine::Vector3 start, Engine::Vector3 end) const;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::EngineOptions
