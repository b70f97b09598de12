#include "engine/input/SdlGamepads.hpp"

#include <SDL.h>

#include <vector>

#include "engine/input/Gamepads.hpp"
#include "engine/log/Log.hpp"

namespace Engine::Detail {
namespace {

// Our buttons are numbered as the system's are.
static_assert(static_cast<int>(GamepadButton::South) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

struct Open {
    SDL_JoystickID instance;
    SDL_GameController* controller;
    int id;  // In `Gamepads`.
};

std::vector<Open>& Pads() {
    static std::vector<Open> pads;
    return pads;
}

Open* FindOpen(SDL_JoystickID instance) {
    for (auto& pad : Pads()) {
        if (pad.instance == instance) return &pad;
    }
    return nullptr;
}

bool IsXbox(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return true;
        default:
            return false;
    }
}

void Add(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("[Gamepads] could not open gamepad {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (FindOpen(instance)) {
        SDL_GameControllerClose(controller);  // Reported twice: at start-up and as an event.
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    const int id = Gamepads::Connect(name ? name : "Gamepad", IsXbox(controller));
    Pads().push_back({instance, controller, id});
    Log::Info("[Gamepads] plugged in: {}", name ? name : "Gamepad");
}

void Remove(SDL_JoystickID instance) {
    Open* pad = FindOpen(instance);
    if (!pad) return;
    Gamepads::Disconnect(pad->id);
    SDL_GameControllerClose(pad->controller);
    std::erase_if(Pads(), [instance](const Open& open) { return open.instance == instance; });
    Log::Info("[Gamepads] unplugged");
}

float Axis(Sint16 value) { return std::max(-1.0f, static_cast<float>(value) / 32767.0f); }

void ReadAxes(const Open& pad) {
    auto axis = [&](SDL_GameControllerAxis which) { return Axis(SDL_GameControllerGetAxis(pad.controller, which)); };
    // The system's y grows downward; ours grows up.
    Gamepads::SetStick(pad.id, GamepadSide::Left, {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
    Gamepads::SetStick(pad.id, GamepadSide::Right,
                       {axis(SDL_CONTROLLER_AXIS_RIGHTX), -axis(SDL_CONTROLLER_AXIS_RIGHTY)});
    Gamepads::SetTrigger(pad.id, GamepadSide::Left, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    Gamepads::SetTrigger(pad.id, GamepadSide::Right, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
}

}  // namespace

bool OpenGamepads() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("[Gamepads] no gamepad support: {}", SDL_GetError());
        return false;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) Add(i);
    }
    return true;
}

bool HandleGamepadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Add(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const Open* pad = FindOpen(event.cbutton.which);
            if (pad && event.cbutton.button < GamepadState::ButtonCount)
                Gamepads::SetButton(pad->id, static_cast<GamepadButton>(event.cbutton.button),
                                    event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // Both axes of a stick are read together, so the dead zone sees the stick's whole length.
            if (const Open* pad = FindOpen(event.caxis.which)) ReadAxes(*pad);
            return true;
        }
        default:
            return false;
    }
}

void CloseGamepads() {
    for (auto& pad : Pads()) {
        Gamepads::Disconnect(pad.id);
        SDL_GameControllerClose(pad.controller);
    }
    Pads().clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace Engine::Detail
