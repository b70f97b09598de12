#pragma once
// What the mode's scenes are made of, built by the scene builders: the pitch and goal with their
// colliders, the ball, the keeper and his clone, the wall's pool, cameras and light, and the interface.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/scenes/ModeScene.hpp"

namespace Engine {
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Morwick::Swipe {

struct PitchParts {
    Engine::Transform* poleLeft = nullptr;
    Engine::Transform* poleRight = nullptr;
    Engine::Transform* endPoint = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> goalVfx;
    std::shared_ptr<Engine::Material> boards;  ///< The stadium's boards, on a copy of their material.
    Engine::MeshRenderer* backNet = nullptr;   ///< The back of the goal's net, drawn apart from its top and sides.
};
PitchParts BuildPitch();

struct BallParts {
    Engine::GameObject* ball = nullptr;  ///< Inactive until the scene is complete; carries the shot controller.
    Engine::GameObject* model = nullptr;
    Engine::Rigidbody* body = nullptr;
    Engine::Transform* shadow = nullptr;
    Engine::Transform* target = nullptr;
};
BallParts BuildBall();

struct KeeperParts {
    Engine::GameObject* keeper = nullptr;  ///< Inactive until the scene is complete.
    Engine::GameObject* clone = nullptr;
};
KeeperParts BuildKeeper(const PitchParts& pitch, const BallParts& ball);

/// The wall's pool of six, hidden; inactive until the scene is complete.
Engine::GameObject* BuildWall(const PitchParts& pitch);

struct CameraParts {
    Engine::GameObject* main = nullptr;
    Engine::GameObject* back = nullptr;
};
CameraParts BuildCameras();

/// The buttons, drawer and panels; needs the mode's components in place.
void BuildInterface(ModeKind kind, Engine::GameObject& mode);

}  // namespace Morwick::Swipe
