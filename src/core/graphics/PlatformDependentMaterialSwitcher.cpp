#include "core/graphics/PlatformDependentMaterialSwitcher.hpp"

#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Graphics {

std::shared_ptr<Engine::Material> PlatformDependentMaterialSwitcher::Choose(std::string_view platform) const {
    for (const MaterialEntry& entry : overrides) {
        if (entry.platform == platform) return entry.material;
    }
    return defaultMaterial;
}

void PlatformDependentMaterialSwitcher::Apply() {
    if (auto* renderer = Owner().GetComponent<Engine::MeshRenderer>())
        renderer->SetSharedMaterial(Choose(Engine::Platform::Name()));
}

}  // namespace Morwick::Graphics
