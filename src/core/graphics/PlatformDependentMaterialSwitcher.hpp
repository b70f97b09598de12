#pragma once
// Picks the material of the mesh renderer on its own object by the running system, so a phone can draw a
// cheaper surface than a desktop: the first override naming the system wins, else the default.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"

namespace Morwick::Graphics {

class PlatformDependentMaterialSwitcher : public Engine::Component {
public:
    struct MaterialEntry {
        std::string platform;  ///< A name as `Engine::Platform::Name()` gives it, such as "Android".
        std::shared_ptr<Engine::Material> material;
    };

    std::shared_ptr<Engine::Material> defaultMaterial;
    std::vector<MaterialEntry> overrides;

    /// The running systems that draw on a phone's small screen.
    static constexpr std::string_view PHONES[] = {"Android", "iOS"};

    /// Puts a switcher on `object` that gives its renderer `phoneMaterial` on the phones and its present
    /// material elsewhere, choosing at once.
    static PlatformDependentMaterialSwitcher& ForPhones(Engine::GameObject& object,
                                                        std::shared_ptr<Engine::Material> phoneMaterial);

    void Awake() override { Apply(); }
    /// Sets the renderer's material again: after the settings were changed.
    void Apply();
    /// The material for `platform`.
    std::shared_ptr<Engine::Material> Choose(std::string_view platform) const;
};

}  // namespace Morwick::Graphics
