/*
 * Thin coroutines over the world's scene loading; a failed load reaches whoever awaits them.
 */
#include "core/loaders/SceneLoader.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/World.hpp"

namespace Morwick::Loaders {

Engine::Task<> SceneLoader::LoadDefaultScene() {
    if (!Engine::World::HasScene(DEFAULT_SCENE_NAME)) Engine::World::RegisterScene(DEFAULT_SCENE_NAME, [] {});
    co_await Engine::World::LoadScene(DEFAULT_SCENE_NAME);
}

// Taken by value, so the coroutine owns the name across the await and can return it.
Engine::Task<std::string> SceneLoader::LoadScene(std::string sceneAsset) {
    Engine::Log::Info("[SceneLoader] Load scene {}", sceneAsset);
    co_await Engine::World::LoadScene(sceneAsset);
    co_return sceneAsset;
}

}  // namespace Morwick::Loaders
