/*
 * Loads the one curve that scales shot power; a missing or malformed key becomes a data error.
 */
#include "match/settings/EngineOptions_ShootingSettings.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::EngineOptions {

void EngineOptions_ShootingSettings::Read(const Engine::JsonNode& root) {
    Settings::SettingsReader(root).Get("shootPowerModByAngleFree", shootPowerModByAngleFree);
}

}  // namespace Morwick::MatchEngine::EngineOptions
