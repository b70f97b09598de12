#pragma once
// The three scenes of the mode, built in code and registered by name: "1.Shoot" (the user shoots; the
// drawer also starts the shoot-out and the computer's demonstration), "2.ShootWall" (the same over a
// wall) and "3.GoalKeeper" (the user keeps goal, the computer shoots).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/GameObject.hpp"
#include "swipe/Namespaces.hpp"

namespace Engine {
class Material;
}

namespace Morwick::Swipe {

inline constexpr std::string_view ShootSceneName = "1.Shoot";
inline constexpr std::string_view ShootWallSceneName = "2.ShootWall";
inline constexpr std::string_view GoalKeeperModeSceneName = "3.GoalKeeper";

enum class ModeKind { Shoot, ShootWall, GoalKeeper };

/// What a finished scene offers to modules that build on the mode (the app hands them on to the shell).
struct ModeScenePieces {
    ModeKind kind = ModeKind::Shoot;
    Engine::GameObject* ball = nullptr;        ///< The kicked ball; its look is `ballModel`.
    Engine::GameObject* ballModel = nullptr;   ///< The mode's own ball model; null when it could not be read.
    Engine::GameObject* mainCamera = nullptr;  ///< The view the player swipes in; carries its camera.
    /// The advertising boards' material, this scene's own copy: changing its picture touches no other scene.
    std::shared_ptr<Engine::Material> boards;
};

/// Called at the end of every build, when set; the app fills it once at start.
inline std::function<void(const ModeScenePieces&)> DressModeScene;

/// Registers the three scenes with the world; the app calls it once at start.
void RegisterSwipeScenes();
/// Builds one of them into the active scene (what the registered builders do).
void BuildModeScene(ModeKind kind);

}  // namespace Morwick::Swipe
