/*
 * Forwards the shell's requests to the joystick instance, looked up afresh on each call; Destroy
 * removes its whole owner object, not just the component.
 */
#include "shell/seams/Joystick.hpp"

#include "core/joystick/InputMobile.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Shell::Joystick {

void Hide() {
    if (auto* joystick = Input::InputMobile::instance()) joystick->HideCanvas();
}

void Show() {
    if (auto* joystick = Input::InputMobile::instance()) joystick->ShowCanvas();
}

void Destroy() {
    if (auto* joystick = Input::InputMobile::instance()) Engine::GameObject::Destroy(&joystick->Owner());
}

}  // namespace Morwick::Shell::Joystick
