#include "app/Game.hpp"

#include "shell/scenes/ShellScenes.hpp"

namespace Morwick::App {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each module adds its scenes and templates here as it arrives.
    Morwick::Shell::RegisterScenes();
}

}  // namespace Morwick::App
