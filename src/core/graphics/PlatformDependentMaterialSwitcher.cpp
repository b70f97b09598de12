/*
 * Chooses a material by platform name and puts it on the mesh renderer of the same object.
 * `ForPhones` fills in the choices while the object is inactive, then has `Apply` run, through
 * waking or directly.
 */
#include "core/graphics/PlatformDependentMaterialSwitcher.hpp"

#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Graphics {

std::shared_ptr<Engine::Material> PlatformDependentMaterialSwitcher::Choose(std::string_view platform) const {
    // Names must match exactly, case included. An override with a null material still wins, so the
    // answer is then null and not the default.
    for (const MaterialEntry& entry : overrides) {
        if (entry.platform == platform) return entry.material;
    }
    return defaultMaterial;
}

PlatformDependentMaterialSwitcher& PlatformDependentMaterialSwitcher::ForPhones(
    Engine::GameObject& object, std::shared_ptr<Engine::Material> phoneMaterial) {
    // Added asleep, or it would wake with no materials and clear the renderer's.
    const bool active = object.ActiveSelf();
    object.SetActive(false);
    auto& switcher = object.AddComponent<PlatformDependentMaterialSwitcher>();
    // Must be read before `Apply` runs: on Android the renderer would by then hold the phone
    // material, and the default would be lost.
    if (const auto* renderer = object.GetComponent<Engine::MeshRenderer>())
        switcher.defaultMaterial = renderer->SharedMaterial();
    for (std::string_view phone : PHONES) switcher.overrides.push_back({std::string(phone), phoneMaterial});
    object.SetActive(active);
    if (!active) switcher.Apply();  // Wakes later; the choice holds from now.
    return switcher;
}

void PlatformDependentMaterialSwitcher::Apply() {
    if (auto* renderer = Owner().GetComponent<Engine::MeshRenderer>())
        renderer->SetSharedMaterial(Choose(Engine::Platform::Name()));
}

}  // namespace Morwick::Graphics
