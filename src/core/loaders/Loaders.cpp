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
    if (operation.running) co_return;
    operation.running = true;
    struct Done {
        InstantiateOperation& operation;
        ~Done() { operation.running = false; }
    } done{operation};  // Also when the build fails or the task is dropped.
    Engine::Ref<Engine::GameObject> instance = co_await Engine::Templates::InstantiateAsync(templateKey);
    if (!instance) throw std::runtime_error("[SingleAssetLoader] could not build " + templateKey);
    currentInstantiatedTheme = instance;
}

void SingleAssetLoader::Unload() {
    if (Engine::GameObject* instance = currentInstantiatedTheme.Get()) Engine::GameObject::Destroy(instance);
    currentInstantiatedTheme.Reset();
}

}  // namespace Morwick::Loaders
