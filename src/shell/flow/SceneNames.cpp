/*
 * Looks the scene up before starting its load, so an unknown name leaves the current scene
 * running.
 */
#include "shell/flow/SceneNames.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/World.hpp"

namespace Morwick::Shell {

void ChangeSceneTo(std::string name) {
    if (!Engine::World::HasScene(name)) {
        Engine::Log::Error("[SceneChanger] no scene {} to load", name);
        return;
    }
    Engine::Tasks::Start(Engine::World::LoadScene(std::move(name)));
}

}  // namespace Morwick::Shell
