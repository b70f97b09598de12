/*
 * Builds kit materials by cloning a base and setting a pattern and two colours on the clone, and
 * reads the material names of the match's kit asset. The base material is loaded while the asset
 * is read, whereas the referees' is then checked by name and loaded on request.
 */
#include "match/graphics/KitMaterial.hpp"

#include "engine/assets/Json.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"
#include "match/graphics/InGameKitMaterial.hpp"

namespace Morwick::MatchEngine::Graphics {

namespace {
constexpr std::string_view MaterialExtensions[] = {".json"};
}

std::shared_ptr<Engine::Material> MakeKitMaterial(const Engine::Material* base, const std::string& maskTexture,
                                                  Engine::Color color1, Engine::Color color2) {
    if (!base) return nullptr;
    // The colours go on a clone because the base is shared by every kit made from it.
    std::shared_ptr<Engine::Material> kit = base->Clone();
    if (!maskTexture.empty()) {
        if (auto pattern = Engine::Assets::Load<Engine::Texture>(maskTexture)) {
            kit->SetTexture(InGameKitMaterial::MASK_TEXTURE, std::const_pointer_cast<Engine::Texture>(pattern));
        }
    }
    kit->SetColor(InGameKitMaterial::KIT_FIRST_COLOR, color1);
    kit->SetColor(InGameKitMaterial::KIT_SECOND_COLOR, color2);
    return kit;
}

std::shared_ptr<Engine::Material> ReadMaterialName(const Engine::JsonNode& node) {
    const std::string name = node.String();
    // A missing name gives null without a data error; an error is reported for a name that has no
    // file.
    if (name.empty()) return nullptr;
    if (!Engine::Assets::Locate("materials/" + name, MaterialExtensions)) {
        node.Fail("no material file materials/" + name + ".json");
        return nullptr;
    }
    return Engine::Material::Load(name);
}

void InGameKitMaterial::Read(const Engine::JsonNode& root) {
    ReadMaterial(root["Material"]);
    RefereeMaterial = root["RefereeMaterial"].String();
    if (!RefereeMaterial.empty() && !Engine::Assets::Locate("materials/" + RefereeMaterial, MaterialExtensions)) {
        root["RefereeMaterial"].Fail("no material file materials/" + RefereeMaterial + ".json");
    }
}

Engine::Task<std::shared_ptr<Engine::Material>> InGameKitMaterial::GetRefereeMaterial() const {
    const std::string name = RefereeMaterial;  // This asset may be replaced while the load waits.
    co_await Engine::NextFrame();
    // The caller gets null a frame later too, so the result comes with the same delay whether or
    // not a name is set.
    if (name.empty()) co_return nullptr;
    co_return Engine::Material::Load(name);
}

// Instantiates the template's members here, where Material is a complete type.
template class KitMaterial<InGameKitMaterial>;

}  // namespace Morwick::MatchEngine::Graphics
