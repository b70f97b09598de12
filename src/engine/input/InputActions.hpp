#pragma once
// A set of action maps read from JSON: what the game's controls mean, independent of who holds them.
// `PlayerInput` plays a set for one player. The file's form (assets/input/*.json) is flat: a map lists its
// actions, then all their bindings, each naming its action; a composite binding is followed by its parts.
//
//   { "version": 1, "name": "engine",
//     "maps": [ { "name": "MatchEngine", "id": "…",
//         "actions": [ { "name": "Move", "type": "PassThrough", "id": "…", "expectedControlType": "Vector2",
//                        "processors": "", "interactions": "", "initialStateCheck": false } ],
//         "bindings": [
//           { "name": "", "id": "…", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "",
//             "groups": "Gamepad", "action": "Move", "isComposite": false, "isPartOfComposite": false },
//           { "name": "Arrows", "path": "Dpad", "action": "Move", "isComposite": true },
//           { "name": "up", "path": "<Keyboard>/upArrow", "groups": ";Keyboard&Mouse", "action": "Move",
//             "isPartOfComposite": true } ] } ],
//     "controlSchemes": [ { "name": "Gamepad", "bindingGroup": "Gamepad",
//         "devices": [ { "devicePath": "<Gamepad>", "isOptional": false, "isOR": false } ] } ] }
//
// Keys left out take the values shown; "name", "type", "path" and "action" are required, and "id" is free.
//
// Actions: a "PassThrough" action is performed on every change of value, release included, and never
// started or canceled. "Button" and "Value" actions report by what they read: a button is started when it
// leaves rest, performed at its press point and canceled at rest; an axis or a vector is started when it
// leaves rest, performed on each change and canceled at rest. "expectedControlType" is what the action
// reads: "Button" (0..1, the default), "Axis" (-1..1, the default of "Value") or "Vector2"; "Vector3" and
// "Quaternion" read as "Vector2", since no tracked device actuates here. "initialStateCheck": a control
// already held when the map becomes current reports at once; otherwise it is ignored until it changes.
// "processors" is empty or "AxisDeadzone" (see `AxisDeadzone`); "interactions" must be empty. The engine's
// own "pressPoint" (0.5) is where a button counts as pressed.
//
// Bindings: "path" is "<Device>/control"; a composite's "path" is its kind instead ("2DVector", alias
// "Dpad": parts "up", "down", "left", "right", several per direction allowed; "1DAxis": "negative",
// "positive"), and its parts carry "isPartOfComposite" and name their direction. "groups" lists the
// schemes' "bindingGroup"s, as "A;B" or ["A", "B"]: the binding counts only under those schemes; no groups
// means every scheme. A part needs both its own groups and its composite's to allow it. Whatever the
// groups, a control counts only when its device belongs to the current scheme. Bindings carry no
// processors or interactions.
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
// Schemes: a device's "devicePath" is a device name as above (a bare name or "<Name>"); an Xbox-style pad
// belongs to a scheme that lists Gamepad or XInputController. "isOptional" and "isOR" are kept as read: a
// scheme owns every device it lists, required or not.
#include <cstdint>
#include <memory>
#include <optional>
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

/// Rescales each component of an action's value so that small pushes read 0 and nearly full ones 1.
struct AxisDeadzone {
    float min = 0.15f;  ///< Below this a component reads 0. Higher ignores more of a worn stick's drift.
    float max = 0.95f;  ///< Above this it reads 1 (or -1).
    Vector2 Apply(Vector2 value) const;
};

struct InputActionDefinition {
    std::string name;
    ActionType type = ActionType::Button;
    bool passThrough = false;
    bool initialStateCheck = false;
    float pressPoint = 0.5f;
    std::optional<AxisDeadzone> deadzone;
    std::vector<InputBinding> bindings;
};

struct InputActionMapDefinition {
    std::string name;
    std::vector<InputActionDefinition> actions;
};

struct ControlScheme {
    struct Device {
        InputDevice device = InputDevice::Inert;
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;  ///< What bindings' "groups" call it; the name unless given.
    uint32_t devices = 0;      ///< Bit per `InputDevice`.
    std::vector<Device> deviceList;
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
