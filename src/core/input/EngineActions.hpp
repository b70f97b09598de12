#pragma once
// Typed access to the "engine" action set as one player input plays it: its two maps with an accessor
// per action, callback interfaces hooked on every action of a map, and the six control schemes. The game
// itself reaches actions by name through `InputListener`; this view is for code that wants the whole
// set checked and spelt out, such as tools and tests.
//
//     EngineActions actions(*Engine::PlayerInput::Get(0));   // throws if the set lacks a map or action
//     actions.MatchEngine.AddCallbacks(&side);              // side implements IMatchEngineActions
//     actions.UI.Enable();                                  // "UI" becomes the player's current map
//
// A view points into its player input and must not outlive it. Callback instances are not owned: remove
// them before they die. Main thread only.
#include <string_view>
#include <vector>

#include "engine/input/PlayerInput.hpp"

namespace Morwick::Input {

/// Told of every phase (started, performed, canceled) of each action of "MatchEngine".
class IMatchEngineActions {
public:
    virtual ~IMatchEngineActions() = default;
    virtual void OnMove(const Engine::InputContext& context) = 0;
    virtual void OnChangePlayer(const Engine::InputContext& context) = 0;
    virtual void OnPass(const Engine::InputContext& context) = 0;
    virtual void OnTackle(const Engine::InputContext& context) = 0;
    virtual void OnShoot(const Engine::InputContext& context) = 0;
    virtual void OnCross(const Engine::InputContext& context) = 0;
    virtual void OnPause(const Engine::InputContext& context) = 0;
    virtual void OnChangeTacticHigh(const Engine::InputContext& context) = 0;
    virtual void OnChangeTacticLow(const Engine::InputContext& context) = 0;
    virtual void OnThroughtPass(const Engine::InputContext& context) = 0;
};

/// Told of every phase of each action of "UI".
class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const Engine::InputContext& context) = 0;
    virtual void OnSubmit(const Engine::InputContext& context) = 0;
    virtual void OnCancel(const Engine::InputContext& context) = 0;
    virtual void OnPoint(const Engine::InputContext& context) = 0;
    virtual void OnClick(const Engine::InputContext& context) = 0;
    virtual void OnScrollWheel(const Engine::InputContext& context) = 0;
    virtual void OnMiddleClick(const Engine::InputContext& context) = 0;
    virtual void OnRightClick(const Engine::InputContext& context) = 0;
    virtual void OnTrackedDevicePosition(const Engine::InputContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const Engine::InputContext& context) = 0;
    virtual void OnScroll(const Engine::InputContext& context) = 0;
    virtual void OnLeft(const Engine::InputContext& context) = 0;
    virtual void OnRight(const Engine::InputContext& context) = 0;
    virtual void OnApprove(const Engine::InputContext& context) = 0;
    virtual void OnShowHideUI(const Engine::InputContext& context) = 0;
    virtual void OnSuperSlow(const Engine::InputContext& context) = 0;
    virtual void OnForceShoot(const Engine::InputContext& context) = 0;
};

/// One map of the set and the callback instances hooked on its actions.
template <class Callbacks>
class ActionMapView {
public:
    ActionMapView(const ActionMapView&) = delete;
    ActionMapView& operator=(const ActionMapView&) = delete;
    ~ActionMapView();

    const Engine::InputActionMapDefinition& Get() const { return *map_; }
    /// Makes this map the player's current one; the other stops reporting.
    void Enable();
    bool enabled() const;

    /// Hooks the instance's method for each action on all three phases; null or one already added is ignored.
    void AddCallbacks(Callbacks* instance);
    /// Unhooks the instance's methods; it stays added, so adding it again does nothing.
    void UnregisterCallbacks(Callbacks* instance);
    /// Unhooks and forgets an added instance; any other is ignored.
    void RemoveCallbacks(Callbacks* instance);
    /// Unhooks and forgets every added instance, then adds this one (none for null).
    void SetCallbacks(Callbacks* instance);

protected:
    using Method = void (Callbacks::*)(const Engine::InputContext&);

    /// Fails with `std::invalid_argument` when the player's set lacks the map.
    ActionMapView(Engine::PlayerInput& player, std::string_view map);
    /// The action `name` of this map, whose phases go to `method` of added instances; fails with
    /// `std::invalid_argument` when the map has no such action.
    Engine::InputAction& Hook(std::string_view name, Method method);

private:
    struct Hooked {
        Engine::InputAction* action;
        Method method;
    };
    struct Added {
        Callbacks* instance;
        std::vector<Engine::Connection> connections;  ///< Started, performed, canceled per hooked action.
    };
    typename std::vector<Added>::iterator Find(Callbacks* instance);
    void Unhook(Added& added);

    Engine::PlayerInput* player_;
    const Engine::InputActionMapDefinition* map_ = nullptr;
    std::vector<Hooked> hooks_;
    std::vector<Added> added_;
};

class MatchEngineActions : public ActionMapView<IMatchEngineActions> {
public:
    explicit MatchEngineActions(Engine::PlayerInput& player);
    Engine::InputAction& Move;
    Engine::InputAction& ChangePlayer;
    Engine::InputAction& Pass;
    Engine::InputAction& Tackle;
    Engine::InputAction& Shoot;
    Engine::InputAction& Cross;
    Engine::InputAction& Pause;
    Engine::InputAction& ChangeTacticHigh;
    Engine::InputAction& ChangeTacticLow;
    Engine::InputAction& ThroughtPass;
};

class UIActions : public ActionMapView<IUIActions> {
public:
    explicit UIActions(Engine::PlayerInput& player);
    Engine::InputAction& Navigate;
    Engine::InputAction& Submit;
    Engine::InputAction& Cancel;
    Engine::InputAction& Point;
    Engine::InputAction& Click;
    Engine::InputAction& ScrollWheel;
    Engine::InputAction& MiddleClick;
    Engine::InputAction& RightClick;
    Engine::InputAction& TrackedDevicePosition;
    Engine::InputAction& TrackedDeviceOrientation;
    Engine::InputAction& Scroll;
    Engine::InputAction& Left;
    Engine::InputAction& Right;
    Engine::InputAction& Approve;
    Engine::InputAction& ShowHideUI;
    Engine::InputAction& SuperSlow;
    Engine::InputAction& ForceShoot;
};

/// The whole set as `player` plays it.
class EngineActions {
public:
    /// Fails with `std::invalid_argument` when the set lacks either map or any of their actions.
    explicit EngineActions(Engine::PlayerInput& player);

    MatchEngineActions MatchEngine;
    UIActions UI;

    const Engine::InputActionAsset& asset() const { return player_->Actions(); }
    const std::vector<Engine::ControlScheme>& controlSchemes() const { return asset().Schemes(); }
    /// "Map/Action", or an action name looked up in "MatchEngine" and then "UI". Null when there is none,
    /// or `std::invalid_argument` with `throwIfNotFound`.
    Engine::InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;

    /// The schemes by name, each looked up once; `std::invalid_argument` when the set lacks it.
    const Engine::ControlScheme& KeyboardMouseScheme() { return Scheme(keyboardMouse_, "Keyboard&Mouse"); }
    const Engine::ControlScheme& GamepadScheme() { return Scheme(gamepad_, "Gamepad"); }
    const Engine::ControlScheme& TouchScheme() { return Scheme(touch_, "Touch"); }
    const Engine::ControlScheme& JoystickScheme() { return Scheme(joystick_, "Joystick"); }
    const Engine::ControlScheme& XRScheme() { return Scheme(xr_, "XR"); }
    const Engine::ControlScheme& XBoxControllerScheme() { return Scheme(xbox_, "XBoxController"); }

private:
    const Engine::ControlScheme& Scheme(int& index, std::string_view name);

    Engine::PlayerInput* player_;
    int keyboardMouse_ = -1, gamepad_ = -1, touch_ = -1, joystick_ = -1, xr_ = -1, xbox_ = -1;
};

}  // namespace Morwick::Input
