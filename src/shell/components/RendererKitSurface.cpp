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

}  // namespace Morwick::Shell
