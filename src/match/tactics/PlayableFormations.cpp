/*
 * Fills the table from formation to tactics path and checks it both ways: each formation must have
 * an entry, and each key must be a formation.
 */
#include "match/tactics/PlayableFormations.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::Tactics {

void PlayableFormations::Read(const Engine::JsonNode& root) {
    const Engine::JsonNode table = root["Formations"];
    if (!table.IsObject()) {
        table.Fail("expected an object of formation names to tactics files");
        return;
    }
    for (const auto& formation : Morwick::Utilities::EnumNames<Data::Formations>::entries) {
        if (formation.value == Data::Formations::ParametersCount) continue;
        const Engine::JsonNode path = table[formation.name];
        if (!path.IsString()) {
            path.Fail("expected the resource path of the formation's tactics");
            continue;
        }
        // Reports a wrong path while the table is read instead of at the first lookup. The entry
        // is added either way.
        if (!Engine::Assets::Locate(path.String(), Engine::AssetReader<TeamTactics>::extensions)) {
            path.Fail("no tactics file at " + path.String());
        }
        Formations.Entries.push_back({formation.value, path.String()});
    }
    // The loop above asks only for known names and would miss extra keys. A misspelt key is thus
    // reported twice: as a missing formation there and as an unknown name here.
    for (const std::string& key : table.Keys()) {
        const auto formation = Morwick::Utilities::Parse<Data::Formations>(key);
        if (!formation || *formation == Data::Formations::ParametersCount) table[key].Fail("not a formation name");
    }
}

}  // namespace Morwick::MatchEngine::Tactics
