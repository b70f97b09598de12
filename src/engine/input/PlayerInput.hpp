#pragma once
// One player's controls: a set of action maps played from the devices, with one current map and the
// control scheme of the device the player used last.
//
// Players are kept in slot order (0, 1, ...). Every frame, after the event pump, `UpdateAll` follows the
// device last used (switching the scheme when that device is not part of the current one), reads each
// action of the current map from the bindings of that scheme and raises its callbacks:
//   started   — the action left rest (not for pass-through actions);
//   performed — a button reached its press point; a value or vector changed while away from rest;
//               a pass-through action changed at all, back to rest included;
//   canceled  — the action came back to rest, or its map stopped being current.
// When several bindings drive one action, the strongest one counts, so two bindings of one key fire once.
//
// Handlers may connect or disconnect handlers, switch maps, or make and remove players while callbacks
// are being raised; a handler bound to a receiver is never called once the receiver is destroyed.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/input/InputActions.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Signal.hpp"

namespace Engine {

class InputAction;

enum class InputPhase : uint8_t { Waiting, Started, Performed, Canceled };

/// What a callback is told.
struct InputContext {
    const InputAction* action = nullptr;
    InputPhase phase = InputPhase::Waiting;
    std::string_view control;  ///< Path of the binding that drives the action ("<Keyboard>/space"), or "".
    Vector2 value{0.0f};       ///< x alone for buttons and values.

    const std::string& ActionName() const;
    bool ReadButton() const;  ///< At or past the press point.
    float ReadFloat() const;  ///< The value, or a vector's length.
    Vector2 ReadVector2() const { return value; }
    /// `bool`, `float` or `Vector2`, as the three readers above.
    template <class T>
    T ReadValue() const;
};

class InputAction {
public:
    using Callback = Signal<const InputContext&>;
    Callback started, performed, canceled;

    const std::string& Name() const { return definition_->name; }
    const std::string& MapName() const { return mapName_; }
    ActionType Type() const { return definition_->type; }
    float PressPoint() const { return definition_->pressPoint; }
    InputPhase Phase() const;

    bool ReadButton() const { return pressed_; }
    float ReadFloat() const;
    Vector2 ReadVector2() const { return value_; }
    /// `bool`, `float` or `Vector2`, as the three readers above.
    template <class T>
    T ReadValue() const;
    bool IsPressed() const { return pressed_; }
    /// Reached its press point this frame.
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    /// Path of the binding that drives it now, or "".
    std::string_view ActiveControl() const { return control_; }

    InputAction(const InputActionDefinition& definition, std::string mapName);

private:
    friend class PlayerInput;
    const InputActionDefinition* definition_;
    std::string mapName_;
    Vector2 value_{0.0f};
    std::string_view control_;
    bool started_ = false;
    bool performedHeld_ = false;  ///< A button performed and not yet released.
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
};

template <class T>
T InputContext::ReadValue() const {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, Vector2>);
    if constexpr (std::is_same_v<T, bool>)
        return ReadButton();
    else if constexpr (std::is_same_v<T, float>)
        return ReadFloat();
    else
        return ReadVector2();
}

template <class T>
T InputAction::ReadValue() const {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, Vector2>);
    if constexpr (std::is_same_v<T, bool>)
        return ReadButton();
    else if constexpr (std::is_same_v<T, float>)
        return ReadFloat();
    else
        return ReadVector2();
}

class PlayerInput final : public Object {
public:
    /// A new player in the next free slot, playing `actions` with `map` current (the first map when empty)
    /// and `scheme` as its scheme until another device is used (the first scheme when empty).
    static PlayerInput& Join(std::shared_ptr<const InputActionAsset> actions, std::string_view map = {},
                             std::string_view scheme = {});
    /// Removes a player at once (its slot goes to the next, every Ref to it empties); its memory goes at the
    /// next update, so this is safe inside its own callbacks.
    static void Leave(PlayerInput& player);
    static void LeaveAll();
    /// Players in slot order.
    static std::span<PlayerInput* const> All();
    static PlayerInput* Get(int slot);

    /// Reads every player's current map and raises its callbacks; the frame does it after the event pump.
    static void UpdateAll();
    /// While suspended (a full-screen ad covers the game) no map reports: what was active is canceled once,
    /// and controls still held when it ends count as resting, so nothing fires for a press the game never saw.
    static void Suspend(bool suspended);
    static bool Suspended();

    int Slot() const;
    const InputActionAsset& Actions() const { return *asset_; }

    const std::string& CurrentActionMap() const;
    /// Makes `map` the one map that reports: the old map's active actions are canceled. False, after an
    /// error, when the set has no such map.
    bool SwitchCurrentActionMap(std::string_view map);

    /// The scheme name ("Gamepad"), or "" when the set has none.
    const std::string& CurrentControlScheme() const;
    /// Raised with the new scheme's name when it follows another device.
    Signal<const std::string&> controlsChanged;

    /// The action of that name in that map (current or not), or null.
    InputAction* FindAction(std::string_view map, std::string_view action);
    bool HasActionMap(std::string_view map) const { return asset_->FindMap(map) >= 0; }

    PlayerInput(std::shared_ptr<const InputActionAsset> actions, int map, int scheme);

private:
    struct Evaluated {
        Vector2 value{0.0f};
        std::string_view control;
    };

    static void FreeLeft();
    void Update();
    void FollowDevice();
    void CancelMap(int map);
    void Baseline(int map);
    Evaluated Evaluate(const InputAction& action) const;
    bool Allowed(const InputBinding& binding) const;
    Vector2 ReadBinding(const InputBinding& binding) const;
    Vector2 ReadControls(const InputBinding& binding) const;
    void Advance(InputAction& action, const Evaluated& now);

    std::shared_ptr<const InputActionAsset> asset_;
    std::vector<std::vector<InputAction>> maps_;  ///< Same shape as the set's maps; never resized.
    int map_ = 0;
    int scheme_ = -1;
    uint32_t mapChanges_ = 0;  ///< Bumped by every switch, so an update stops walking a map that was left.
    bool leaving_ = false;
};

}  // namespace Engine
