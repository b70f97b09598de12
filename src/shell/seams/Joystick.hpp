#pragma once
// The on-screen joystick canvas of the match and swipe modes, reached by its root object's name, so the
// shell can hide it behind the pause panel and clean it away without knowing its type.
namespace Engine {
class GameObject;
}

namespace Morwick::Shell {

inline constexpr const char* kJoystickCanvasName = "InputMobile";

/// The live joystick canvas, or null.
Engine::GameObject* JoystickCanvas();

}  // namespace Morwick::Shell
