#pragma once
// A set of action maps read from JSON: what the game's controls mean, independent of who holds them.
// `PlayerInput` plays a set for one player. The file's form (assets/input/*.json):
//
//   { "name": "engine",
//     "controlSchemes": [ { "name": "Keyboard&Mouse", "devices": ["Keyboard", "Mouse"] },
//                         { "name": "Gamepad", "devices": ["Gamepad"] },
//                         { "name": "Touch", "devices": ["Touchscreen"] } ],
//     "maps": [ { "name": "MatchEngine", "actions": [
//         { "name": "Move", "type": "vector2", "passThrough": true,
//           "bindings": [ { "path": "<Gamepad>/leftStick", "groups": "Gamepad" },
//                         { "path": "<OnScreen>/Stick", "groups": "Touch" },
//                         { "composite": "2DVector", "parts": [
//                             { "name": "up", "path": "<Keyboard>/upArrow", "groups": "Keyboard&Mouse" },
//                             { "name": "down", "path": "<Keyboard>/downArrow", "groups": "Keyboard&Mouse" } ] } ] },
//         { "name": "Pass", "type": "button", "bindings": [ { "path": "<Gamepad>/buttonSouth" } ] } ] } ] }
//
// Actions: "type" is "button" (0..1), "value" (one axis, -1..1) or "vector2". Optional "passThrough" (false):
// performed on every change of value, release included, and never started or canceled. Optional
// "initialStateCheck" (false): a control already held when the map becomes current reports at once;
// otherwise it is ignored until it changes. Optional "pressPoint" (0.5): where a button counts as pressed.
//
// Bindings: "path" is "<Device>/control"; or "composite" ("2DVector", alias "Dpad": parts "up", "down",
// "left", "right", several per direction allowed; "1DAxis": "negative", "positive") with its "parts".
// "groups" lists control schemes, as "A;B" or ["A", "B"]: the binding counts only under those schemes; no
// groups means every scheme. A composite's part needs both its own groups and the composite's to allow it.
// Whatever the groups, a control counts only when its device belongs to the current scheme.
//
// Devices and controls:
//   Keyboard    a-z, 0-9, f1-f12, space, enter, escape, tab, backspace, delete, insert, home, end, pageUp,
//               pageDown, upArrow, downArrow, leftArrow, rightArrow, leftShift, rightShift, leftCtrl,
//               rightCtrl, leftAlt, rightAlt, numpadEnter
//   Mouse       leftButton, rightButton, middleButton, position, delta, scroll
//   Touchscreen press, position (the first finger; also spelt primaryTouch/... or touch*/...)
//   Gamepad     buttonSouth, buttonEast, buttonWest, buttonNorth, start, select, leftShoulder,
//               rightShoulder, leftStickPress, rightStickPress, leftTrigger, rightTrigger, leftStick,
//               rightStick, dpad; a stick or the dpad followed by /x, /y, /up, /down, /left or /right
//   XInputController  the Gamepad controls, read only from pads laid out like an Xbox pad
//   OnScreen    any name: the on-screen control of that name (`RawInput::Virtual`)
//   "*/{Submit}" and "*/{Cancel}": the gamepad's south or east button and the keyboard's enter or escape.
// Joystick, XRController, NPad and Pen are accepted and never actuate. Anything else is a data error.
//
// Schemes: "devices" are device names as above (a bare name or "<Name>"); an Xbox-style pad belongs to a
// scheme that lists Gamepad or XInputController.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

class JsonNode;

enum class ActionType : uint8_t { Button, Value, Vector2D };

enum class InputDevice : uint8_t { Keyboard, Mouse, Touchscreen, Gamepad, XInputController, OnScreen, Inert, Count };

/// One readable control, resolved from a path once when the set is read.
struct InputControl {
    enum class Kind : uint8_t {
        Key,
        MouseButton,
        MousePosition,
        MouseDelta,
        MouseScroll,
        TouchPress,
        TouchPosition,
        PadButton,
        PadStick,
        PadTrigger,
        PadDpad,
        Virtual,
        None
    };
    InputDevice device = InputDevice::Inert;
    Kind kind = Kind::None;
    uint8_t index = 0;  ///< Button or side.
    int8_t axis = -1;   ///< 0 x, 1 y, or -1 for the whole value.
    int8_t sign = 0;    ///< +1 or -1 keeps only that half of the axis; 0 keeps both.
    std::string name;   ///< Key or on-screen control.
};

struct InputBinding {
    enum class Composite : uint8_t { None, Vector2D, Axis1D };
    enum class Part : uint8_t { Whole, Up, Down, Left, Right, Negative, Positive };

    std::string path;                    ///< As written, for the callback's control name.
    std::vector<InputControl> controls;  ///< Any of these drives it.
    uint32_t groups = 0;                 ///< Bit per control scheme; 0 is every scheme.
    Composite composite = Composite::None;
    Part part = Part::Whole;
    std::vector<InputBinding> parts;  ///< Of a composite.
};

struct InputActionDefinition {
    std::string name;
    ActionType type = ActionType::Button;
    bool passThrough = false;
    bool initialStateCheck = false;
    float pressPoint = 0.5f;
    std::vector<InputBinding> bindings;
};

struct InputActionMapDefinition {
    std::string name;
    std::vector<InputActionDefinition> actions;
};

struct ControlScheme {
    std::string name;
    uint32_t devices = 0;  ///< Bit per `InputDevice`.
};

class InputActionAsset {
public:
    /// Reads a set; null after data errors that leave nothing usable. A bad binding is reported and left out.
    static std::shared_ptr<InputActionAsset> Read(const JsonNode& root);
    /// Reads a set from text, for tests and tools; `name` stands for the file in messages.
    static std::shared_ptr<InputActionAsset> Parse(std::string_view text, std::string name);

    const std::string& Name() const { return name_; }
    const std::vector<InputActionMapDefinition>& Maps() const { return maps_; }
    const std::vector<ControlScheme>& Schemes() const { return schemes_; }
    /// Index of the map or scheme of that name, or -1.
    int FindMap(std::string_view name) const;
    int FindScheme(std::string_view name) const;

private:
    std::string name_;
    std::vector<InputActionMapDefinition> maps_;
    std::vector<ControlScheme> schemes_;
};

template <>
struct AssetReader<InputActionAsset> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<InputActionAsset> Read(const AssetFile& file);
};

namespace Detail {
/// The control's value this frame; pads read are all of them, or only Xbox-style ones.
Vector2 ReadControl(const InputControl& control, bool xboxPadsOnly);
}  // namespace Detail

}  // namespace Engine
