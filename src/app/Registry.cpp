/*
 * Runs the modules' registrations in one pass and joins the swipe mode to the shell by handing it
 * DressSwipeScene as a hook, so neither has to include the other.
 */
#include "app/Game.hpp"
#include "app/MatchWiring.hpp"
#include "app/SwipeDressing.hpp"
#include "core/joystick/InputMobile.hpp"
#include "match/input/TeamInputListener.hpp"
#include "screens/scenes/Screens.hpp"
#include "widgets/theme/Theme.hpp"

#include "ads/scenes/AdTemplates.hpp"
#include "shell/scenes/ShellScenes.hpp"
#include "swipe/scenes/ModeScene.hpp"

namespace Morwick::App {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    // Set before the work, so a call made from within a registration returns at once too.
    registered = true;
    UI::Theme::Apply();  // Before any screen is built: everything the builder makes wears the theme.
    Input::InputMobile::RegisterTemplate();
    MatchEngine::Input::TeamInputListener::RegisterPointerTemplate();
    Ads::RegisterAdTemplates();
    UI::Screens::Register();
    Morwick::Shell::RegisterScenes();
    Morwick::Swipe::RegisterSwipeScenes();
    Morwick::Swipe::DressModeScene = DressSwipeScene;
    RegisterMatch();
}

}  // namespace Morwick::App
