#include "screens/common/TeamLogoMaterial.hpp"

#include "engine/assets/Json.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"
#include "engine/task/Waits.hpp"
#include "widgets/theme/Theme.hpp"

namespace Morwick::UI::Graphics {

namespace {
constexpr std::string_view MaterialExtensions[] = {".json"};
constexpr const char* SpriteShader = "interface";  ///< The shader every interface picture is drawn with.
}  // namespace

std::shared_ptr<Engine::Material> TeamLogoMaterial::GetColoredMaterial(const Database::LogoEntry& logoResponse) {
    auto material = std::make_shared<Engine::Material>(SpriteShader);
    material->blend = Engine::Material::Blend::Transparent;
    if (!logoResponse.TeamLogoMaterial.empty()) {
        if (auto picture = Engine::Assets::Load<Engine::Texture>(logoResponse.TeamLogoMaterial)) {
            // Assets are shared as const; a material takes a mutable texture but never changes it.
            material->SetMainTexture(std::const_pointer_cast<Engine::Texture>(picture));
        }
    }
    return material;
}

Engine::Task<std::shared_ptr<Engine::Material>> TeamLogoMaterial::GetScoreboardMaterial(Engine::Color,
                                                                                        Engine::Color) const {
    const std::string name = ScoreboardMaterial;  // This asset may be replaced while the load waits.
    co_await Engine::NextFrame();
    if (name.empty()) co_return nullptr;
    co_return Engine::Material::Load(name);
}

void TeamLogoMaterial::Read(const Engine::JsonNode& root) {
    ScoreboardMaterial = root["ScoreboardMaterial"].String();
    if (!ScoreboardMaterial.empty() && !Engine::Assets::Locate("materials/" + ScoreboardMaterial, MaterialExtensions)) {
        root["ScoreboardMaterial"].Fail("no material file materials/" + ScoreboardMaterial + ".json");
    }
}

void ApplyMaterial(Engine::Image& image, const Engine::Material* material) {
    std::shared_ptr<Engine::Texture> picture = material ? material->MainTexture() : nullptr;
    image.SetTexture(picture);
    image.SetColor(material ? material->GetColor() : Theme::Colors().navyLight);
}

void ApplyLogo(Engine::Image& image, const Database::LogoPtr& logo) {
    if (!logo) {
        ApplyMaterial(image, nullptr);
        return;
    }
    const auto material = TeamLogoMaterial::GetColoredMaterial(*logo);
    // Without a picture the crest is the navy well, not a white square.
    ApplyMaterial(image, material->MainTexture() ? material.get() : nullptr);
}

}  // namespace Morwick::UI::Graphics
