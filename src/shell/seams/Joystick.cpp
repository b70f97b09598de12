#include "shell/seams/Joystick.hpp"

#include "engine/scene/World.hpp"

namespace Morwick::Shell {

Engine::GameObject* JoystickCanvas() { return Engine::World::FindRoot(kJoystickCanvasName); }

}  // namespace Morwick::Shell
