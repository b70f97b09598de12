/*
 * Pairs scene names with the functions that build them, then registers the walk-out and loads
 * links.
 */
#include "shell/scenes/ShellScenes.hpp"

#include "engine/scene/World.hpp"
#include "shell/flow/SceneNames.hpp"
#include "shell/scenes/WalkOut.hpp"
#include "shell/seams/AppLinks.hpp"

namespace Morwick::Shell {

void RegisterScenes() {
    Engine::World::RegisterScene(Scenes::Splash, BuildSplash);
    Engine::World::RegisterScene(Scenes::MainMenu, BuildMainMenu);
    Engine::World::RegisterScene(Scenes::Welcome, BuildWelcome);
    // Without an argument the template captures the default `WalkOutSettings`: five figures a
    // side, four seconds.
    RegisterWalkOut();
    LoadLinks();
}

}  // namespace Morwick::Shell
