#pragma once
// Puts the match camera system on the scene's main camera, with the shipped camera table: the opening
// "Stadium" view, "Corner", and the four views of the pause panel. The object should carry its
// `Engine::Camera` already (its field of view is then driven too) and be tagged "MainCamera".
#include "engine/scene/GameObject.hpp"
#include "match/camera/CameraSystem.hpp"

namespace Morwick::MatchEngine::Camera {

/// The camera names and their files, in the table's order.
const MatchCameraTable& ShippedCameraTable();

CameraSystem& AddCameraSystem(Engine::GameObject& mainCamera);

}  // namespace Morwick::MatchEngine::Camera
