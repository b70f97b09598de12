#pragma once
// The scenes the shell leads between, and the one way it changes them.
#include <string>

namespace Morwick::Shell {

namespace Scenes {
inline constexpr const char* Splash = "Splash";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* ChampionLeague = "ChampionLeague";
inline constexpr const char* Welcome = "0.Welcome";
inline constexpr const char* Shoot = "1.Shoot";
inline constexpr const char* ShootWall = "2.ShootWall";
inline constexpr const char* GoalKeeper = "3.GoalKeeper";
}  // namespace Scenes

/// Starts replacing the active scene by `name`, without waiting. The load belongs to no object, since it
/// destroys the one that asked; a missing scene is logged as an error.
void ChangeSceneTo(std::string name);

}  // namespace Morwick::Shell
