#pragma once
// Engine-internal: the system's game controllers, turned into `Gamepads` entries. Used by the event pump.
union SDL_Event;

namespace Engine::Detail {

/// Opens pads already plugged in. False when the system has no gamepad support.
bool OpenGamepads();
/// Takes the controller events (device added or removed, buttons, axes); false for any other event.
bool HandleGamepadEvent(const SDL_Event& event);
void CloseGamepads();

}  // namespace Engine::Detail
