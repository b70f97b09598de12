#pragma once
// Posts events into the system's queue as a device or the system itself would, so tools that drive the
// game, and tests, go through the same pump as a player's input. They arrive at the next frame's pump.
// Needs `Platform::Install` first; returns false when the queue refused the event.
#include <string_view>
#include "engine/math/Math.hpp"

namespace Engine {

enum class TouchAction : uint8_t { Down, Move, Up };

class SystemEvents {
public:
    /// A finger at a fraction of the window from its top left, as touch screens report.
    static bool Finger(int finger, TouchAction action, Vector2 fromTopLeft);
    /// The mouse at a point of the window (points, from its top left); `button` 0 left, 1 right, 2 middle.
    static bool MouseMove(Vector2 point);
    static bool MouseButton(int button, bool down, Vector2 point);
    static bool Wheel(Vector2 amount);
    /// A key by its name as `RawInput` uses it ("Space", "Escape", "A", "Left"); false for an unknown name.
    static bool Key(std::string_view name, bool down);
    static bool Text(std::string_view utf8);
    static bool Background();
    static bool Foreground();
    static bool Resize(int width, int height);
    static bool Quit();
};

}  // namespace Engine
