/*
 * Pulls a cross's aim point and its drag target back from the wanted end towards the start, one by
 * metres from a curve, the other by a fixed share of the line.
 */
#include "match/settings/EngineOptions_CrossBallSettings.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::EngineOptions {

Engine::Vector3 EngineOptions_CrossBallSettings::CrossPoint(Engine::Vector3 start, Engine::Vector3 end) const {
    const float d = Engine::Math::Distance(start, end);
    if (d <= 0.00001f) return end;
    // Dividing by d gives a unit direction, hence the guard above. A subtractor of 2 on a 20 m
    // cross aims 18 m out.
    return end - (end - start) / d * distanceSubtractor.Evaluate(d);
}

Engine::Vector3 EngineOptions_CrossBallSettings::TargetPointForDrag(Engine::Vector3 start, Engine::Vector3 end) const {
    if (Engine::Math::Distance(start, end) <= 0.00001f) return end;
    return end - (end - start) * dragMinusPerDistance;
}

void EngineOptions_CrossBallSettings::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
    in.Get("distanceSubtractor", distanceSubtractor);
    in.Get("dragMinusPerDistance", dragMinusPerDistance);
}

}  // namespace Morwick::MatchEngine::EngineOptions
