#include "app/Game.hpp"
#include "core/joystick/InputMobile.hpp"
#include "widgets/theme/Theme.hpp"

#include "shell/scenes/ShellScenes.hpp"

#include "ads/scenes/AdTemplates.hpp"

namespace Morwick::App {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each module adds its scenes and templates here as it arrives.
    UI::Theme::Apply();  // Before any screen is built: everything the builder makes wears the theme.
    Input::InputMobile::RegisterTemplate();
    Ads::RegisterAdTemplates();
    Morwick::Shell::RegisterScenes();
}

}  // namespace Morwick::App
