#pragma once
// The three scenes of the mode, built in code and registered by name: "1.Shoot" (the user shoots; the
// drawer also starts the shoot-out and the computer's demonstration), "2.ShootWall" (the same over a
// wall) and "3.GoalKeeper" (the user keeps goal, the computer shoots).
#include <string_view>

namespace Morwick::Swipe {

inline constexpr std::string_view ShootSceneName = "1.Shoot";
inline constexpr std::string_view ShootWallSceneName = "2.ShootWall";
inline constexpr std::string_view GoalKeeperModeSceneName = "3.GoalKeeper";

enum class ModeKind { Shoot, ShootWall, GoalKeeper };

/// Registers the three scenes with the world; the app calls it once at start.
void RegisterSwipeScenes();
/// Builds one of them into the active scene (what the registered builders do).
void BuildModeScene(ModeKind kind);

}  // namespace Morwick::Swipe
