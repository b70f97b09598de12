#pragma once
// Which tactics file each formation plays with, read from "Singletons/PlayableFormations.json":
//
//     {"Formations": {"_4_4_2": "Tactics/FourBack", "_3_5_2": "Tactics/ThreeBack", ...}}
//
// Every one of the eighteen formations needs an entry; formations of one family share a file.
#include "core/collections/SerializableAssetCollection.hpp"
#include "core/data/Positions.hpp"
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "match/tactics/TeamTactics.hpp"

namespace Morwick::MatchEngine::Tactics {

class PlayableFormations : public Scriptables::SerializedSingletonScriptable<PlayableFormations> {
public:
    /// Found with `FindAsync(formation)`; the table holds each load until released.
    mutable Morwick::Utilities::SerializableAssetCollection<Data::Formations, TeamTactics> Formations;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::Tactics
