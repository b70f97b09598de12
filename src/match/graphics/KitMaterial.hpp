#pragma once
// Kit materials: copies of one base material with a kit pattern and the kit's two colours set.
#include <memory>
#include <string>

#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Math.hpp"

namespace Engine {
class JsonNode;
class Material;
}  // namespace Engine

namespace Morwick::MatchEngine::Graphics {

/// A copy of `base` with the pattern picture at `maskTexture` (a resource path; none or a missing picture
/// keeps the base's) and the two colours. Null without a base. The caller owns the copy.
std::shared_ptr<Engine::Material> MakeKitMaterial(const Engine::Material* base, const std::string& maskTexture,
                                                  Engine::Color color1, Engine::Color color2);

/// A material name of assets/materials/ read from `node`, or a data error and null.
std::shared_ptr<Engine::Material> ReadMaterialName(const Engine::JsonNode& node);

/// Base of a settings asset that dresses a kind of model in kits. `T` reads its own file and calls
/// `ReadMaterial` for the key "Material", the name of a file of assets/materials/.
template <class T>
class KitMaterial : public Scriptables::SerializedSingletonScriptable<T> {
public:
    static constexpr const char* MASK_TEXTURE = "_MaskTexture";
    static constexpr const char* KIT_FIRST_COLOR = "_FirstColor";
    static constexpr const char* KIT_SECOND_COLOR = "_SecondColor";

    std::shared_ptr<Engine::Material> Material;  ///< The base; never changed by the kits made from it.

    /// A new material each call, owned by the caller: the base with the pattern and both colours.
    std::shared_ptr<Engine::Material> GetMaterial(const std::string& maskTexture, Engine::Color color1,
                                                  Engine::Color color2) const {
        return MakeKitMaterial(Material.get(), maskTexture, color1, color2);
    }

protected:
    KitMaterial() = default;
    void ReadMaterial(const Engine::JsonNode& node) { Material = ReadMaterialName(node); }
};

}  // namespace Morwick::MatchEngine::Graphics
