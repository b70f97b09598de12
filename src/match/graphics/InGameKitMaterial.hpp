#pragma once
// The kits of the match, read from "Singletons/InGameKitMaterial.json":
//     {"Material": "footballer", "RefereeMaterial": "referee"}
// both names of files in assets/materials/.
#include <memory>
#include <string>

#include "engine/task/Task.hpp"
#include "match/graphics/KitMaterial.hpp"

namespace Morwick::MatchEngine::Graphics {

class InGameKitMaterial : public KitMaterial<InGameKitMaterial> {
public:
    std::string RefereeMaterial;  ///< The referees' kit, a material name.

    /// The referees' material, loaded in a later frame; shared, so a renderer changes its own copy.
    /// Null when the file names none.
    Engine::Task<std::shared_ptr<Engine::Material>> GetRefereeMaterial() const;
    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::Graphics
