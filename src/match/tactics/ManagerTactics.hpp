#pragma once
// The six tactic presets of a family of formations, each with a behaviour preset for all seven situations.
// Read from a file under "Tactics/" in layers, so presets share what they have in common:
//
//     {"defaults": {every field of a behaviour preset},
//      "Presets": {"ParkTheBus": {"defaults": {fields}, "Defending": {fields}, ..., "OpponentThrowIn": {}},
//                  ... all six}}
//
// A field comes from the situation, else the preset's defaults, else the file's defaults; one found in
// none of them is a data error, as is a missing preset or situation.
#include <array>
#include <memory>
#include <string_view>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "match/tactics/BehaviourPreset.hpp"
#include "match/tactics/TacticPresetTypes.hpp"
#include "match/tactics/TeamBehaviour.hpp"

namespace Morwick::MatchEngine::Tactics {

struct TacticPreset {
    std::array<BehaviourPreset, 7> behaviours;  ///< By `TeamBehaviour`.

    const BehaviourPreset& Get(TeamBehaviour situation) const;
};

class ManagerTactics {
public:
    std::array<TacticPreset, 6> Presets;  ///< By `TacticPresetTypes`.

    /// The preset's table; a value outside 0..5 (`ParameterCount`: none chosen yet) reads as the first.
    const TacticPreset& Get(TacticPresetTypes preset) const;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::Tactics

template <>
struct Engine::AssetReader<Morwick::MatchEngine::Tactics::ManagerTactics> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<Morwick::MatchEngine::Tactics::ManagerTactics> Read(const AssetFile& file);
};
