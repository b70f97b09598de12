#pragma once
// A gamepad made in software that the system reports like a real one: plugging it in, its buttons and its
// sticks arrive as ordinary events at the next pump. For tools that drive the game and for tests.
// Needs `Platform::Install` first.
#include <optional>
#include <string_view>

#include "engine/input/Gamepads.hpp"

namespace Engine {

class VirtualGamepad {
public:
    /// Plugs it in; `Attached` says whether that worked.
    VirtualGamepad();
    /// Unplugs it.
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    /// A button by the system's name for it ("a", "b", "x", "y", "start", "back", "leftshoulder", "dpup", ...).
    static std::optional<GamepadButton> ButtonFromName(std::string_view name);

    bool Attached() const { return joystick_ != nullptr; }
    void SetButton(GamepadButton button, bool down);
    /// -1..1 per axis, y up.
    void SetStick(GamepadSide side, Vector2 value);
    /// 0..1.
    void SetTrigger(GamepadSide side, float value);
    void Detach();

private:
    void* joystick_ = nullptr;
    int deviceIndex_ = -1;
};

}  // namespace Engine
