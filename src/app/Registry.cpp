#include "app/Game.hpp"
#include "core/joystick/InputMobile.hpp"
#include "screens/scenes/Screens.hpp"
#include "widgets/theme/Theme.hpp"

namespace Morwick::App {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each module adds its scenes and templates here as it arrives.
    UI::Theme::Apply();  // Before any screen is built: everything the builder makes wears the theme.
    Input::InputMobile::RegisterTemplate();
    UI::Screens::Register();
}

}  // namespace Morwick::App
