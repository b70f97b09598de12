#pragma once
// The shell's scenes, built in code and registered by key.
namespace Morwick::Shell {

/// Registers "Splash", "MainMenu" and "0.Welcome", the walk-out template "IntroCutScene", and reads the
/// menus' links. Safe to call again.
void RegisterScenes();

void BuildSplash();
void BuildMainMenu();
void BuildWelcome();

}  // namespace Morwick::Shell
