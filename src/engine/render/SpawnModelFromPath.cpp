// Apart from the rest of SpawnModel so that code placing models it built itself does not need the glTF
// reader linked.
#include "engine/render/SpawnModel.hpp"

namespace Engine {

GameObject* SpawnModel(std::string_view resourcePath, Transform* parent) {
    auto model = Assets::Load<ModelData>(resourcePath);
    if (!model) return nullptr;
    const auto slash = resourcePath.rfind('/');
    return &SpawnModel(std::move(model),
                       std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1)),
                       parent);
}

}  // namespace Engine
