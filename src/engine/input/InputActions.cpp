/*
 * Turns a JSON description of input actions into maps, actions and bindings, and reads the value
 * of one bound control on request. Control schemes are read first, because bindings turn their
 * group names into bits that stand for scheme positions. Each map's actions follow, then its
 * bindings, which attach to those actions by name. A binding's path is resolved into typed
 * controls at load, so a later reading switches on a kind instead of parsing the path. Readings
 * come back as two-component vectors, with single values in x.
 */
#include "engine/input/InputActions.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/assets/Json.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/input/RawInput.hpp"

namespace Engine {
namespace {

using Kind = InputControl::Kind;

struct DeviceName {
    std::string_view name;
    InputDevice device;
};
// Names mapped to `Inert` are still recognised, so a file that mentions such a device loads
// without an error about it.
constexpr DeviceName deviceNames[] = {
    {"Keyboard", InputDevice::Keyboard},
    {"Mouse", InputDevice::Mouse},
    {"Touchscreen", InputDevice::Touchscreen},
    {"Gamepad", InputDevice::Gamepad},
    {"XInputController", InputDevice::XInputController},
    {"OnScreen", InputDevice::OnScreen},
    {"Joystick", InputDevice::Inert},
    {"XRController", InputDevice::Inert},
    {"NPad", InputDevice::Inert},
    {"Pen", InputDevice::Inert},
};

// Takes the name with or without angle brackets: "<Mouse>" and "Mouse" find the same entry.
// `device` is left untouched when the result is false.
bool FindDevice(std::string_view name, InputDevice& device) {
    if (name.size() > 2 && name.front() == '<' && name.back() == '>') name = name.substr(1, name.size() - 2);
    for (const DeviceName& entry : deviceNames) {
        if (entry.name == name) {
            device = entry.device;
            return true;
        }
    }
    return false;
}

struct KeyName {
    std::string_view control;
    std::string_view key;  // As the system names it.
};
constexpr KeyName keyNames[] = {
    {"space", "Space"},
    {"enter", "Return"},
    {"escape", "Escape"},
    {"tab", "Tab"},
    {"backspace", "Backspace"},
    {"delete", "Delete"},
    {"insert", "Insert"},
    {"home", "Home"},
    {"end", "End"},
    {"pageUp", "PageUp"},
    {"pageDown", "PageDown"},
    {"upArrow", "Up"},
    {"downArrow", "Down"},
    {"leftArrow", "Left"},
    {"rightArrow", "Right"},
    {"leftShift", "Left Shift"},
    {"rightShift", "Right Shift"},
    {"leftCtrl", "Left Ctrl"},
    {"rightCtrl", "Right Ctrl"},
    {"leftAlt", "Left Alt"},
    {"rightAlt", "Right Alt"},
    {"numpadEnter", "Keypad Enter"},
};

// Tries the table of special names first, then a single letter or digit, then a function key. The
// stored name is the one `RawInput` is later asked for, so it must be in the system's spelling.
bool KeyControl(std::string_view control, InputControl& out) {
    out.kind = Kind::Key;
    for (const KeyName& entry : keyNames) {
        if (entry.control == control) {
            out.name = entry.key;
            return true;
        }
    }
    // "a" becomes "A". The casts matter because the character functions are undefined for negative
    // values, which a plain char may hold.
    if (control.size() == 1 && std::isalnum(static_cast<unsigned char>(control[0]))) {
        out.name = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(control[0]))));
        return true;
    }
    // A lone "f" has already been taken as a letter, so at least two characters are needed here.
    // "f12" gives "F12", while "f13" is out of range and fails.
    if (control.size() >= 2 && control.size() <= 3 && control[0] == 'f') {
        const int number = std::atoi(std::string(control.substr(1)).c_str());
        if (number >= 1 && number <= 12) {
            out.name = "F" + std::to_string(number);
            return true;
        }
    }
    return false;
}

bool MouseControl(std::string_view control, InputControl& out) {
    if (control == "leftButton" || control == "rightButton" || control == "middleButton") {
        out.kind = Kind::MouseButton;
        // The first letter is enough to tell the three names apart: left is 0, right is 1, middle
        // is 2.
        out.index = control[0] == 'l' ? 0 : control[0] == 'r' ? 1 : 2;
    } else if (control == "position")
        out.kind = Kind::MousePosition;
    else if (control == "delta")
        out.kind = Kind::MouseDelta;
    else if (control == "scroll")
        out.kind = Kind::MouseScroll;
    else
        return false;
    return true;
}

bool TouchControl(std::string_view control, InputControl& out) {
    for (std::string_view prefix : {"primaryTouch/", "touch*/"}) {
        if (control.starts_with(prefix)) control.remove_prefix(prefix.size());
    }
    if (control == "press")
        out.kind = Kind::TouchPress;
    else if (control == "position")
        out.kind = Kind::TouchPosition;
    else
        return false;
    return true;
}

/// "/x", "/up" and the like after a stick or the dpad.
bool Direction(std::string_view part, InputControl& out) {
    struct Entry {
        std::string_view name;
        int8_t axis, sign;
    };
    // Axis 0 is x and 1 is y. Sign 0 keeps the whole signed axis; 1 or -1 keeps only that half,
    // which `Part` turns into a positive amount.
    static constexpr Entry entries[] = {{"x", 0, 0},     {"y", 1, 0},     {"up", 1, 1},
                                        {"down", 1, -1}, {"left", 0, -1}, {"right", 0, 1}};
    for (const Entry& entry : entries) {
        if (entry.name == part) {
            out.axis = entry.axis;
            out.sign = entry.sign;
            return true;
        }
    }
    return false;
}

// Whole names are matched before the path is split at its slash, so "dpad/up" becomes a plain
// button, while "dpad/x" falls through and becomes the dpad read along one axis.
bool PadControl(std::string_view control, InputControl& out) {
    struct Button {
        std::string_view name;
        GamepadButton button;
    };
    static constexpr Button buttons[] = {
        {"buttonSouth", GamepadButton::South},
        {"buttonEast", GamepadButton::East},
        {"buttonWest", GamepadButton::West},
        {"buttonNorth", GamepadButton::North},
        {"start", GamepadButton::Start},
        {"select", GamepadButton::Back},
        {"leftShoulder", GamepadButton::LeftShoulder},
        {"rightShoulder", GamepadButton::RightShoulder},
        {"leftStickPress", GamepadButton::LeftStick},
        {"rightStickPress", GamepadButton::RightStick},
        {"dpad/up", GamepadButton::DpadUp},
        {"dpad/down", GamepadButton::DpadDown},
        {"dpad/left", GamepadButton::DpadLeft},
        {"dpad/right", GamepadButton::DpadRight},
    };
    for (const Button& entry : buttons) {
        if (entry.name == control) {
            out.kind = Kind::PadButton;
            out.index = static_cast<uint8_t>(entry.button);
            return true;
        }
    }
    if (control == "leftTrigger" || control == "rightTrigger") {
        out.kind = Kind::PadTrigger;
        out.index = control[0] == 'l' ? 0 : 1;
        return true;
    }
    // Without a slash `find` returns npos, and the base is then the whole text.
    const size_t slash = control.find('/');
    const std::string_view base = control.substr(0, slash);
    if (base == "leftStick" || base == "rightStick") {
        out.kind = Kind::PadStick;
        out.index = base[0] == 'l' ? 0 : 1;
    } else if (base == "dpad") {
        out.kind = Kind::PadDpad;
    } else {
        return false;
    }
    // A bare "leftStick" keeps both axes. "leftStick/up" passes "up" to `Direction`, and an
    // unknown suffix makes the whole control unknown.
    return slash == std::string_view::npos || Direction(control.substr(slash + 1), out);
}

/// Resolves a path into the controls it names; false when it names none we know.
bool ResolvePath(std::string_view path, std::vector<InputControl>& out) {
    // These two wildcard paths each expand to a pad button and a key, so one binding can end up
    // with two controls. The character at index 3, just after the brace, tells them apart.
    if (path == "*/{Submit}" || path == "*/{Cancel}") {
        const bool submit = path[3] == 'S';
        InputControl pad{InputDevice::Gamepad, Kind::PadButton,
                         static_cast<uint8_t>(submit ? GamepadButton::South : GamepadButton::East)};
        InputControl key{InputDevice::Keyboard, Kind::Key};
        key.name = submit ? "Return" : "Escape";
        out.push_back(pad);
        out.push_back(key);
        return true;
    }
    // For "<Gamepad>/leftStick/up" the match is at 8: the device is the first 9 characters, and
    // the rest starts at 10, as "leftStick/up".
    const size_t close = path.find(">/");
    if (path.empty() || path[0] != '<' || close == std::string_view::npos) return false;
    InputControl control;
    if (!FindDevice(path.substr(0, close + 1), control.device)) return false;
    const std::string_view rest = path.substr(close + 2);
    bool known = false;
    switch (control.device) {
        case InputDevice::Keyboard:
            known = KeyControl(rest, control);
            break;
        case InputDevice::Mouse:
            known = MouseControl(rest, control);
            break;
        case InputDevice::Touchscreen:
            known = TouchControl(rest, control);
            break;
        case InputDevice::Gamepad:
        case InputDevice::XInputController:
            known = PadControl(rest, control);
            break;
        // On-screen controls have no fixed list. Whatever name follows the device is kept as it
        // stands and later looked up with `RawInput::Virtual`; only an empty name is refused.
        case InputDevice::OnScreen:
            control.kind = Kind::Virtual;
            control.name = rest;
            known = !rest.empty();
            break;
        default:
            known = true;
            break;  // Devices we never read: the binding stays, silent.
    }
    // Nothing is appended for an unknown control, so `out` holds only controls that resolved.
    if (known) out.push_back(std::move(control));
    return known;
}

// Accepts either an array of names or one string separated by semicolons; a missing node gives an
// empty list.
std::vector<std::string> GroupNames(const JsonNode& node) {
    std::vector<std::string> names;
    if (!node.Exists()) return names;
    if (node.IsArray()) {
        for (const JsonNode& item : node.Items()) names.push_back(item.String());
        return names;
    }
    const std::string text = node.String();
    size_t start = 0;
    while (start <= text.size()) {
        // The last name has no semicolon after it, so npos is cut back to the text's size. Empty
        // stretches are skipped: ";Gamepad;Touch" gives just "Gamepad" and "Touch".
        const size_t end = std::min(text.find(';', start), text.size());
        if (end > start) names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Reads schemes and bindings for one asset. It holds a reference to that asset's scheme list, so
// the list must outlive the reader, and `Schemes` must run before `Bindings`, whose group masks
// are looked up in it.
class Reader {
public:
    // Bits 0 to 30 stand for schemes by position; bit 31 is kept for `NoScheme`, which is why the
    // limit is 31 and not 32.
    static constexpr size_t MaxSchemes = 31;
    static constexpr uint32_t NoScheme = 1u << 31;

    explicit Reader(std::vector<ControlScheme>& schemes) : schemes_(schemes) {}

    void Schemes(const JsonNode& list) {
        if (!list.Exists()) return;
        for (const JsonNode& node : list.Items()) {
            ControlScheme scheme;
            scheme.name = node["name"].String();
            scheme.bindingGroup = node.String("bindingGroup", scheme.name);
            for (const JsonNode& device : node["devices"].Items()) {
                const std::string path = device["devicePath"].String();
                InputDevice found;
                if (!FindDevice(path, found)) {
                    device["devicePath"].Fail("unknown device \"" + path + "\"");
                    // Only the device is left out; the scheme keeps its other devices and is still
                    // added, so the positions of later schemes do not shift.
                    continue;
                }
                // One bit for each device, at the position of its enum value.
                scheme.devices |= 1u << static_cast<int>(found);
                // Xbox-style pads are gamepads too.
                if (found == InputDevice::Gamepad)
                    scheme.devices |= 1u << static_cast<int>(InputDevice::XInputController);
                scheme.deviceList.push_back({found, device.Bool("isOptional", false), device.Bool("isOR", false)});
            }
            schemes_.push_back(std::move(scheme));
        }
        if (schemes_.size() > MaxSchemes) list.Fail("at most 31 control schemes");
    }

    /// A map's bindings, in order; each names its action, and a composite's parts follow it. Bindings of the
    /// `dropped` actions, already reported, are skipped quietly.
    void Bindings(const JsonNode& list, InputActionMapDefinition& map, const std::vector<std::string>& dropped) const {
        if (!list.Exists()) return;
        // Points into an action's `bindings`, so it is valid only until that vector grows. Every
        // binding that is not a part clears it before anything is appended, and parts go into the
        // composite's own list.
        InputBinding* composite = nullptr;
        const InputActionDefinition* compositeAction = nullptr;
        bool partsOfABadComposite = false;  // Already reported with their composite.
        for (const JsonNode& node : list.Items()) {
            const bool isPart = node.Bool("isPartOfComposite", false);
            if (isPart && partsOfABadComposite) continue;
            InputActionDefinition* action = FindAction(map, node["action"], dropped);
            // Clearing `action` rejects the binding while the checks below still run. The fault is
            // reported once here, and the null tests that follow stay quiet.
            if (!Empty(node, "interactions", "interactions are not supported")) action = nullptr;
            if (!Empty(node, "processors", "processors belong to the action")) action = nullptr;
            if (isPart) {
                if (!composite) {
                    node.Fail("a composite's part must follow its composite");
                } else if (action && action != compositeAction) {
                    node["action"].Fail("a part must name its composite's action");
                } else if (action) {
                    InputBinding part;
                    // The part's name must suit the kind of its composite, and its path must
                    // resolve; otherwise only this part is lost and the composite stays.
                    if (PartName(node["name"], composite->composite, part.part) && Binding(node, part))
                        composite->parts.push_back(std::move(part));
                }
                continue;
            }
            composite = nullptr;
            const bool isComposite = node.Bool("isComposite", false);
            // Assumes the worst: a composite counts as bad until it has been stored. If one of the
            // exits below is taken, the flag stays set and the parts that follow are skipped
            // without further errors.
            partsOfABadComposite = isComposite;
            if (!action) continue;
            InputBinding binding;
            if (!(isComposite ? Composite(node, binding) : Binding(node, binding))) continue;
            action->bindings.push_back(std::move(binding));
            if (isComposite) {
                // Taken after the move into the vector, since parts must be added to the stored
                // binding and not to the local one.
                composite = &action->bindings.back();
                compositeAction = action;
                partsOfABadComposite = false;
            }
        }
    }

private:
    // Gives 0 for a binding that lists no groups, which stays distinct from `NoScheme`. With
    // schemes grouped as "Keyboard" and "Gamepad", the group "Gamepad" gives 1 << 1 = 2. Schemes
    // that share a group name all get their bit.
    uint32_t Groups(const JsonNode& node) const {
        const std::vector<std::string> names = GroupNames(node["groups"]);
        if (names.empty()) return 0;
        uint32_t mask = 0;
        for (const std::string& name : names) {
            // Schemes beyond the limit were reported while loading and are ignored here; the bound
            // keeps their positions from reaching bit 31 or shifting past the mask's width.
            for (size_t i = 0; i < schemes_.size() && i < MaxSchemes; ++i) {
                if (schemes_[i].bindingGroup == name) mask |= 1u << i;
            }
        }
        // Groups that name no known scheme keep the binding out of every scheme.
        return mask == 0 ? NoScheme : mask;
    }

    bool Binding(const JsonNode& node, InputBinding& out) const {
        out.groups = Groups(node);
        out.path = node["path"].String();
        // `controls` is filled here, and an unresolved path rejects the binding, so one that is
        // stored has at least one control.
        if (!ResolvePath(out.path, out.controls)) {
            node["path"].Fail("unknown control \"" + out.path + "\"");
            return false;
        }
        return true;
    }

    /// A composite names its kind in "path"; its parts are the bindings after it.
    bool Composite(const JsonNode& node, InputBinding& out) const {
        out.groups = Groups(node);
        const std::string kind = node["path"].String();
        if (kind == "2DVector" || kind == "Dpad")
            out.composite = InputBinding::Composite::Vector2D;
        else if (kind == "1DAxis")
            out.composite = InputBinding::Composite::Axis1D;
        else {
            node["path"].Fail("expected a composite: \"2DVector\", \"Dpad\" or \"1DAxis\"");
            return false;
        }
        // For a composite the path is only its kind. It resolves no controls itself; those come
        // from its parts.
        out.path = kind;
        return true;
    }

    // The first action with the name wins. The pointer leads into `map.actions`, so no action may
    // be added to the map while its bindings are being read.
    static InputActionDefinition* FindAction(InputActionMapDefinition& map, const JsonNode& name,
                                             const std::vector<std::string>& dropped) {
        const std::string wanted = name.String();
        for (InputActionDefinition& action : map.actions) {
            if (action.name == wanted) return &action;
        }
        // This action was already reported when it was dropped, so its bindings vanish without a
        // second error.
        if (std::find(dropped.begin(), dropped.end(), wanted) != dropped.end()) return nullptr;
        name.Fail("no action \"" + wanted + "\" in map \"" + map.name + "\"");
        return nullptr;
    }

    // A missing key and an empty string both count as empty.
    static bool Empty(const JsonNode& node, std::string_view key, std::string_view message) {
        if (node.String(key, "").empty()) return true;
        node[key].Fail(message);
        return false;
    }

    static bool PartName(const JsonNode& node, InputBinding::Composite composite, InputBinding::Part& part) {
        using Part = InputBinding::Part;
        const std::string name = node.String();
        struct Entry {
            std::string_view name;
            Part part;
            bool vector;
        };
        static constexpr Entry entries[] = {
            {"up", Part::Up, true},       {"down", Part::Down, true},          {"left", Part::Left, true},
            {"right", Part::Right, true}, {"negative", Part::Negative, false}, {"positive", Part::Positive, false}};
        for (const Entry& entry : entries) {
            // Both the name and the kind of composite must match: "up" fits a 2D vector but is
            // refused in a "1DAxis", where only "negative" and "positive" fit.
            if (entry.name == name && entry.vector == (composite == InputBinding::Composite::Vector2D)) {
                part = entry.part;
                return true;
            }
        }
        node.Fail("not a part of this composite");
        return false;
    }

    std::vector<ControlScheme>& schemes_;
};

/// "type" says how the action reports ("Button", "Value", "PassThrough"); "expectedControlType" what it
/// reads. Tracked-device values ("Vector3", "Quaternion") read as two components: no such device actuates.
bool ReadType(const JsonNode& node, InputActionDefinition& action) {
    const std::string type = node["type"].String();
    if (type != "Button" && type != "Value" && type != "PassThrough") {
        node["type"].Fail("expected \"Button\", \"Value\" or \"PassThrough\"");
        return false;
    }
    // Reporting and shape are separate: "PassThrough" with "Vector2" sets this flag and still
    // reads two components.
    action.passThrough = type == "PassThrough";
    const std::string control = node.String("expectedControlType", "");
    // With no expected control named, "Value" reads an axis, and both other kinds read as a
    // button.
    if (control.empty())
        action.type = type == "Value" ? ActionType::Value : ActionType::Button;
    else if (control == "Button")
        action.type = ActionType::Button;
    else if (control == "Axis")
        action.type = ActionType::Value;
    else if (control == "Vector2" || control == "Vector3" || control == "Quaternion")
        action.type = ActionType::Vector2D;
    else {
        node["expectedControlType"].Fail(
            "expected \"Button\", \"Axis\", \"Vector2\", \"Vector3\", \"Quaternion\" or nothing");
        return false;
    }
    return true;
}

/// "processors": none, or "AxisDeadzone".
bool ReadProcessors(const JsonNode& node, InputActionDefinition& action) {
    const std::string processors = node.String("processors", "");
    if (processors.empty()) return true;
    if (processors == "AxisDeadzone") {
        // The JSON carries no limits, so the dead zone uses the struct's own defaults.
        action.deadzone = AxisDeadzone{};
        return true;
    }
    node["processors"].Fail("expected nothing or \"AxisDeadzone\"");
    return false;
}

// Picks one number out of a reading. For (0.3, -0.8) on axis 1, sign 0 gives -0.8, sign -1 gives
// 0.8 and sign 1 gives 0. A negative axis means no direction was chosen, and x is returned because
// single values are kept there.
float Part(Vector2 value, int8_t axis, int8_t sign) {
    if (axis < 0) return value.x;
    const float component = value[axis];
    return sign == 0 ? component : std::max(0.0f, component * static_cast<float>(sign));
}

Vector2 Dpad(const GamepadState& pad) {
    // A button pressed and released within one frame is no longer held, but its press edge is
    // still set. Checking both keeps a quick tap from being lost.
    auto held = [&pad](GamepadButton button) { return pad.Button(button) || pad.ButtonDown(button) ? 1.0f : 0.0f; };
    // Opposite directions cancel to 0. Diagonals are not normalised, so up and right together give
    // (1, 1).
    return {held(GamepadButton::DpadRight) - held(GamepadButton::DpadLeft),
            held(GamepadButton::DpadUp) - held(GamepadButton::DpadDown)};
}

/// The strongest reading among the pads, so a second pad at rest does not mask the first.
Vector2 ReadPads(const InputControl& control, bool xboxOnly) {
    Vector2 best(0.0f);
    float bestLength = 0.0f;
    for (const GamepadState& pad : Gamepads::All()) {
        if (xboxOnly && !pad.xbox) continue;
        Vector2 value(0.0f);
        switch (control.kind) {
            case Kind::PadButton: {
                const auto button = static_cast<GamepadButton>(control.index);
                value.x = pad.Button(button) || pad.ButtonDown(button) ? 1.0f : 0.0f;
                break;
            }
            case Kind::PadTrigger:
                value.x = pad.triggers[control.index];
                break;
            case Kind::PadStick:
                value = pad.sticks[control.index];
                break;
            case Kind::PadDpad:
                value = Dpad(pad);
                break;
            default:
                break;
        }
        // Done for each pad before lengths are compared, so the strongest in the wanted direction
        // wins. For "right", a pad at x -0.9 counts as 0 and one at 0.4 is chosen; compared whole,
        // the first would win and then read 0.
        if (control.axis >= 0) value = Vector2(Part(value, control.axis, control.sign), 0.0f);
        const float length = glm::length(value);
        // On a tie the pad connected earlier wins, and if all are at rest the result stays zero.
        if (length > bestLength) {
            best = value;
            bestLength = length;
        }
    }
    return best;
}

/// The first finger still on the glass, or lifted this frame (so a tap within one frame is not lost).
const Pointer* FirstFinger() {
    for (const Pointer& pointer : RawInput::Pointers()) {
        if (pointer.id != Pointer::MouseId && pointer.phase != PointerPhase::Canceled) return &pointer;
    }
    return nullptr;
}

}  // namespace

// Gives null only when the root is not an object or no map is found. Other faults are reported on
// their node, and reading goes on with what remains.
std::shared_ptr<InputActionAsset> InputActionAsset::Read(const JsonNode& root) {
    if (!root.IsObject()) {
        root.Fail("expected an object");
        return nullptr;
    }
    if (root.Int("version", 1) != 1) root["version"].Fail("expected version 1");
    auto asset = std::make_shared<InputActionAsset>();
    asset->name_ = root.String("name", "");
    Reader reader(asset->schemes_);
    reader.Schemes(root["controlSchemes"]);
    for (const JsonNode& mapNode : root["maps"].Items()) {
        InputActionMapDefinition map;
        map.name = mapNode["name"].String();
        std::vector<std::string> dropped;
        for (const JsonNode& actionNode : mapNode["actions"].Items()) {
            InputActionDefinition action;
            action.name = actionNode["name"].String();
            if (!ReadType(actionNode, action) || !ReadProcessors(actionNode, action)) {
                // Remembered by name so that `FindAction` can tell a rejected action from a
                // misspelt one.
                dropped.push_back(action.name);
                continue;
            }
            // Reported, but the action is kept, unlike a binding with interactions, which is left
            // out.
            if (!actionNode.String("interactions", "").empty())
                actionNode["interactions"].Fail("interactions are not supported");
            action.initialStateCheck = actionNode.Bool("initialStateCheck", false);
            action.pressPoint = actionNode.Float("pressPoint", 0.5f);
            map.actions.push_back(std::move(action));
        }
        // Must come after the loop above: bindings look up finished actions and hold pointers into
        // the list while they are read.
        reader.Bindings(mapNode["bindings"], map, dropped);
        asset->maps_.push_back(std::move(map));
    }
    if (asset->maps_.empty()) {
        root["maps"].Fail("expected at least one map");
        return nullptr;
    }
    return asset;
}

std::shared_ptr<InputActionAsset> InputActionAsset::Parse(std::string_view text, std::string name) {
    auto document = JsonDocument::Parse(text, std::move(name));
    return document ? Read(document->Root()) : nullptr;
}

// Gives the map's position, or -1. The match is exact, including case, and the first of two equal
// names wins.
int InputActionAsset::FindMap(std::string_view name) const {
    for (size_t i = 0; i < maps_.size(); ++i) {
        if (maps_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The position found here is also the scheme's bit number in a binding's group mask.
int InputActionAsset::FindScheme(std::string_view name) const {
    for (size_t i = 0; i < schemes_.size(); ++i) {
        if (schemes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<InputActionAsset> AssetReader<InputActionAsset>::Read(const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    return document ? InputActionAsset::Read(document->Root()) : nullptr;
}

// Works on x and y separately, unlike the radial zone the sticks have already been through. With
// limits 0.2 and 0.8, -0.35 becomes -(0.15 / 0.6) = -0.25, 0.1 becomes 0 and 0.9 becomes 1.
Vector2 AxisDeadzone::Apply(Vector2 value) const {
    auto component = [this](float v) {
        const float magnitude = std::abs(v);
        if (magnitude < min) return 0.0f;
        if (magnitude > max) return std::copysign(1.0f, v);
        return std::copysign((magnitude - min) / (max - min), v);
    };
    return {component(value.x), component(value.y)};
}

// Reads one control as it stands this frame. Keys, buttons and touches give 0 or 1 in x, and
// positions, deltas and scrolling use both components.
Vector2 Detail::ReadControl(const InputControl& control, bool xboxPadsOnly) {
    Vector2 value(0.0f);
    switch (control.kind) {
        case Kind::Key:
            // The second test catches a key that went down and up again within the frame.
            value.x = RawInput::Key(control.name) || RawInput::KeyDown(control.name) ? 1.0f : 0.0f;
            break;
        case Kind::MouseButton:
            value.x = RawInput::MouseButton(control.index) || RawInput::MouseButtonDown(control.index) ? 1.0f : 0.0f;
            break;
        case Kind::MousePosition:
            value = RawInput::MousePosition();
            break;
        case Kind::MouseDelta:
            // With no mouse pointer present the delta stays zero.
            if (const Pointer* mouse = RawInput::FindPointer(Pointer::MouseId)) value = mouse->delta;
            break;
        case Kind::MouseScroll:
            value = RawInput::Scroll();
            break;
        case Kind::TouchPress:
            value.x = FirstFinger() ? 1.0f : 0.0f;
            break;
        case Kind::TouchPosition:
            if (const Pointer* finger = FirstFinger()) value = finger->position;
            break;
        case Kind::PadButton:
        case Kind::PadTrigger:
        case Kind::PadStick:
        case Kind::PadDpad:
            // Returns at once because `ReadPads` has already applied the direction. Doing it again
            // below would turn "leftStick/up" at (0.7, 0) into its y, which is 0.
            return ReadPads(control, xboxPadsOnly || control.device == InputDevice::XInputController);
        case Kind::Virtual:
            value = RawInput::Virtual(control.name);
            break;
        case Kind::None:
            return value;
    }
    // Reached by the kinds that are not pads; the chosen component moves to x and y becomes 0.
    if (control.axis >= 0) value = Vector2(Part(value, control.axis, control.sign), 0.0f);
    return value;
}

}  // namespace Engine
