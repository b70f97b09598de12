#include <stdexcept>
#include "core/loaders/DefaultSceneLoader.hpp"
#include "core/loaders/SceneLoader.hpp"
#include "core/loaders/SingleAssetLoader.hpp"

#include "engine/assets/Templates.hpp"

namespace Morwick::Loaders {

void DefaultSceneLoader::Start() {
    // Not awaited: a failure is reported as any unobserved one is.
    Engine::Tasks::Start([](std::string scene) -> Engine::Task<> {
        co_await SceneLoader::LoadScene(std::move(scene));
    }(defaultSceneAsset));
}

Engine::Task<> SingleAssetLoader::Load() {
    if (loading_) co_return;
    loading_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{loading_};  // Also when the build fails or the task is dropped.
    Engine::Ref<Engine::GameObject> instance = co_await Engine::Templates::InstantiateAsync(templateKey);
    if (!instance) throw std::runtime_error("[SingleAssetLoader] could not build " + templateKey);
    current_ = instance;
}

void SingleAssetLoader::Unload() {
    if (Engine::GameObject* instance = current_.Get()) Engine::GameObject::Destroy(instance);
    current_.Reset();
}

}  // namespace Morwick::Loaders
