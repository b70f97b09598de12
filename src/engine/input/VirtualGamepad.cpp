#include "engine/input/VirtualGamepad.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/log/Log.hpp"

namespace Engine {
namespace {

SDL_Joystick* Handle(void* joystick) { return static_cast<SDL_Joystick*>(joystick); }

Sint16 ToAxis(float value) { return static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767.0f); }

}  // namespace

VirtualGamepad::VirtualGamepad() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = GamepadState::ButtonCount;
    desc.name = "Virtual Gamepad";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ < 0) {
        Log::Warning("[Gamepads] no virtual gamepad: {}", SDL_GetError());
        return;
    }
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    if (!joystick_) {
        Log::Warning("[Gamepads] virtual gamepad did not open: {}", SDL_GetError());
        SDL_JoystickDetachVirtual(deviceIndex_);
    }
}

VirtualGamepad::~VirtualGamepad() { Detach(); }

std::optional<GamepadButton> VirtualGamepad::ButtonFromName(std::string_view name) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID || button >= GamepadState::ButtonCount) return std::nullopt;
    return static_cast<GamepadButton>(button);
}

void VirtualGamepad::SetButton(GamepadButton button, bool down) {
    if (joystick_) SDL_JoystickSetVirtualButton(Handle(joystick_), static_cast<int>(button), down ? 1 : 0);
}

void VirtualGamepad::SetStick(GamepadSide side, Vector2 value) {
    if (!joystick_) return;
    const int x = side == GamepadSide::Left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    SDL_JoystickSetVirtualAxis(Handle(joystick_), x, ToAxis(value.x));
    SDL_JoystickSetVirtualAxis(Handle(joystick_), x + 1, ToAxis(-value.y));  // The system's y grows downward.
}

void VirtualGamepad::SetTrigger(GamepadSide side, float value) {
    if (!joystick_) return;
    const int axis = side == GamepadSide::Left ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    SDL_JoystickSetVirtualAxis(Handle(joystick_), axis, ToAxis(value));
}

void VirtualGamepad::Detach() {
    if (!joystick_) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(Handle(joystick_));
    SDL_JoystickClose(Handle(joystick_));
    joystick_ = nullptr;
    // Detaching goes by device index, which shifts as other pads come and go: look ours up again.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
}

}  // namespace Engine
