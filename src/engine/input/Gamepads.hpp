#pragma once
// Gamepads, plugged in or out at any time, and their state this frame. The event pump feeds them; the
// action maps read them. Sticks read -1..1 per axis with y up, after a radial dead zone; triggers 0..1.
#include <cstdint>
#include <span>
#include <string>
#include "engine/math/Math.hpp"

namespace Engine {

/// Face buttons by where they sit, so one map serves every maker's labels.
enum class GamepadButton : uint8_t {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,  ///< The sticks pressed in.
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class GamepadSide : uint8_t { Left, Right };

struct GamepadSettings {
    float stickDeadZone = 0.125f;   ///< Stick lengths below this read 0; the rest is rescaled to start at 0.
    float stickMaxZone = 0.925f;    ///< Stick lengths from this up read 1, so worn sticks still reach full.
    float triggerDeadZone = 0.05f;  ///< Trigger travel below this reads 0.
};

struct GamepadState {
    static constexpr int ButtonCount = static_cast<int>(GamepadButton::Count);

    int id = -1;  ///< Stable while it stays plugged in; never reused in a run.
    std::string name;
    bool xbox = false;  ///< Laid out and labelled like an Xbox pad.
    bool held[ButtonCount] = {};
    bool pressed[ButtonCount] = {};   ///< Went down this frame.
    bool released[ButtonCount] = {};  ///< Went up this frame.
    Vector2 sticks[2] = {Vector2(0.0f), Vector2(0.0f)};
    float triggers[2] = {0.0f, 0.0f};

    bool Button(GamepadButton button) const { return held[static_cast<int>(button)]; }
    bool ButtonDown(GamepadButton button) const { return pressed[static_cast<int>(button)]; }
    bool ButtonUp(GamepadButton button) const { return released[static_cast<int>(button)]; }
    Vector2 Stick(GamepadSide side) const { return sticks[static_cast<int>(side)]; }
    float Trigger(GamepadSide side) const { return triggers[static_cast<int>(side)]; }
};

class Gamepads {
public:
    /// Connected pads, in the order they were plugged in.
    static std::span<const GamepadState> All();
    static const GamepadState* Find(int id);
    /// The pad that gave the last input, or null.
    static const GamepadState* LastUsed();
    static GamepadSettings& Settings();

    // Feeding, by the event pump and by tests.
    static void BeginFrame();  ///< Clears this frame's presses and releases.
    /// A new pad; returns its id.
    static int Connect(std::string name, bool xbox);
    static void Disconnect(int id);
    static void SetButton(int id, GamepadButton button, bool down);
    /// Raw stick position, -1..1 per axis, y up; the dead zone is applied here.
    static void SetStick(int id, GamepadSide side, Vector2 raw);
    static void SetTrigger(int id, GamepadSide side, float raw);
    static void Reset();
};

}  // namespace Engine
