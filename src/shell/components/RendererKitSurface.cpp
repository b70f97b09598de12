#include "shell/components/RendererKitSurface.hpp"

#include "engine/render/Material.hpp"

namespace Morwick::Shell {

bool RendererKitSurface::HasMaterial() const { return renderer && renderer->SharedMaterial() != nullptr; }

void RendererKitSurface::ApplyKit(std::shared_ptr<Engine::Texture> preview, Engine::Color color) {
    if (!HasMaterial()) return;
    std::shared_ptr<Engine::Material> dressed = renderer->SharedMaterial()->Clone();
    if (preview) dressed->SetMainTexture(std::move(preview));
    dressed->SetColor("_Color", color);
    renderer->SetMaterial(std::move(dressed));
}

void RendererKitSurface::ApplyPattern(std::shared_ptr<Engine::Texture> pattern, const Database::KitEntry& kit) {
    if (!HasMaterial()) return;
    // The footballer's shader paints the shirt from a pattern mask and two colours, and multiplies all of it
    // by "_Color": dressed that way, the tint goes back to white or the whole figure takes the first colour.
    Engine::Material& material = *renderer->SharedMaterial();
    if (!material.HasProperty("_FirstColor")) return;
    if (pattern) material.SetTexture("_MaskTexture", std::move(pattern));
    material.SetColor("_FirstColor", kit.Color1);
    material.SetColor("_SecondColor", kit.Color2);
    material.SetColor("_Color", Engine::Color(1.0f));
}

}  // namespace Morwick::Shell
