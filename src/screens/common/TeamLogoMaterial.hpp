#pragma once
// The interface's materials for clubs, read from "Singletons/TeamLogoMaterial.json":
//     {"ScoreboardMaterial": "scoreboard_strip"}
// a file of assets/materials/ whose picture and colour dress the live scoreboard's kit strips.
//
// Interface images draw a picture tinted by a colour, so a material reaches one through `ApplyMaterial`:
// its main texture and its colour.
#include <memory>
#include <string>

#include "core/database/KitEntry.hpp"
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/task/Task.hpp"
#include "engine/ui/Image.hpp"

namespace Engine {
class Material;
}

namespace Morwick::UI::Graphics {

class TeamLogoMaterial : public Scriptables::SerializedSingletonScriptable<TeamLogoMaterial> {
public:
    std::string ScoreboardMaterial;  ///< A material name; empty leaves the strips plain.

    /// A new interface material whose main texture is the crest's picture; a missing picture leaves none.
    static std::shared_ptr<Engine::Material> GetColoredMaterial(const Database::LogoEntry& logoResponse);
    /// The shared strip material, loaded in a later frame; the same for both clubs, whatever their colours,
    /// so the board tints each strip itself. Null when the file names none.
    Engine::Task<std::shared_ptr<Engine::Material>> GetScoreboardMaterial(Engine::Color color1,
                                                                          Engine::Color color2) const;
    void Read(const Engine::JsonNode& root);
};

/// Shows `material` on `image`: its main texture, tinted by its colour. Null shows a navy well.
void ApplyMaterial(Engine::Image& image, const Engine::Material* material);
/// A crest: `GetColoredMaterial` of the team's logo, or the navy well for none.
void ApplyLogo(Engine::Image& image, const Database::LogoPtr& logo);

}  // namespace Morwick::UI::Graphics
