/*
 * Binds the named maps and actions of a player input to typed members and fans each action's
 * phases out to callback instances. Construction resolves every name and throws on the first one
 * missing, recording an action and method pair for each. Adding an instance walks those pairs and
 * stores its connections in the same order, and unhooking relies on that order to find where each
 * connection belongs.
 */
#include "core/input/EngineActions.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Morwick::Input {

namespace {

[[noreturn]] void Missing(std::string_view what, std::string_view name) {
    throw std::invalid_argument("the action set \"engine\" has no " + std::string(what) + " \"" + std::string(name) +
                                "\"");
}

}  // namespace

template <class Callbacks>
ActionMapView<Callbacks>::ActionMapView(Engine::PlayerInput& player, std::string_view map) : player_(&player) {
    const int index = player.Actions().FindMap(map);
    if (index < 0) Missing("map", map);
    // Points into the player's own action set, so the view follows that set's storage and copies
    // nothing.
    map_ = &player.Actions().Maps()[static_cast<size_t>(index)];
}

// The connected callbacks hold raw instance pointers, so they are cut here; otherwise the player's
// actions would go on calling instances after the view is gone.
template <class Callbacks>
ActionMapView<Callbacks>::~ActionMapView() {
    for (Added& added : added_) Unhook(added);
}

// Called from the derived constructors' initialisers, so the list of pairs is complete before any
// instance can be added. A pair appended later would have no connections for instances already
// added.
template <class Callbacks>
Engine::InputAction& ActionMapView<Callbacks>::Hook(std::string_view name, Method method) {
    Engine::InputAction* action = player_->FindAction(map_->name, name);
    if (!action) Missing("action", map_->name + "/" + std::string(name));
    hooks_.push_back({action, method});
    return *action;
}

template <class Callbacks>
void ActionMapView<Callbacks>::Enable() {
    player_->SwitchCurrentActionMap(map_->name);
}

template <class Callbacks>
bool ActionMapView<Callbacks>::enabled() const {
    return player_->CurrentActionMap() == map_->name;
}

template <class Callbacks>
typename std::vector<typename ActionMapView<Callbacks>::Added>::iterator ActionMapView<Callbacks>::Find(
    Callbacks* instance) {
    return std::find_if(added_.begin(), added_.end(), [instance](const Added& a) { return a.instance == instance; });
}

template <class Callbacks>
void ActionMapView<Callbacks>::AddCallbacks(Callbacks* instance) {
    // Refusing a second add keeps one record per instance and prevents each phase from being
    // delivered twice.
    if (!instance || Find(instance) != added_.end()) return;
    Added& added = added_.emplace_back(Added{instance, {}});
    added.connections.reserve(hooks_.size() * 3);
    for (const Hooked& hook : hooks_) {
        // Captures the instance and method by value, since the connection outlives this loop. One
        // callable serves all three phases; the method tells them apart through the context.
        const auto call = [instance, method = hook.method](const Engine::InputContext& context) {
            (instance->*method)(context);
        };
        added.connections.push_back(hook.action->started.Connect(call));
        added.connections.push_back(hook.action->performed.Connect(call));
        added.connections.push_back(hook.action->canceled.Connect(call));
    }
}

// Works out each connection's action and phase from its position, as AddCallbacks pushed three per
// action. Index 7 gives 7 / 3 = 2, the third action, and 7 % 3 = 1, performed. Changing the push
// order there means changing it here.
template <class Callbacks>
void ActionMapView<Callbacks>::Unhook(Added& added) {
    for (size_t i = 0; i < added.connections.size(); ++i) {
        Engine::InputAction& action = *hooks_[i / 3].action;
        Engine::InputAction::Callback& phase =
            i % 3 == 0 ? action.started : (i % 3 == 1 ? action.performed : action.canceled);
        phase.Disconnect(added.connections[i]);
    }
    // Emptying the list makes a second call harmless, as when an unregistered instance is later
    // removed or the view is destroyed.
    added.connections.clear();
}

template <class Callbacks>
void ActionMapView<Callbacks>::UnregisterCallbacks(Callbacks* instance) {
    if (auto found = Find(instance); found != added_.end()) Unhook(*found);
}

template <class Callbacks>
void ActionMapView<Callbacks>::RemoveCallbacks(Callbacks* instance) {
    auto found = Find(instance);
    if (found == added_.end()) return;
    Unhook(*found);
    added_.erase(found);
}

template <class Callbacks>
void ActionMapView<Callbacks>::SetCallbacks(Callbacks* instance) {
    // Unhooking must come before the clear, which discards the connections needed to do it.
    for (Added& added : added_) Unhook(added);
    added_.clear();
    AddCallbacks(instance);
}

// The template's members are defined in this file only, so other files link against these two
// instantiations. A view over another callback interface needs its own line here.
template class ActionMapView<IMatchEngineActions>;
template class ActionMapView<IUIActions>;

using M = IMatchEngineActions;
// The base is built first, so the map is known by the time each Hook call looks up an action in
// it.
MatchEngineActions::MatchEngineActions(Engine::PlayerInput& player)
    : ActionMapView(player, "MatchEngine"),
      Move(Hook("Move", &M::OnMove)),
      ChangePlayer(Hook("ChangePlayer", &M::OnChangePlayer)),
      Pass(Hook("Pass", &M::OnPass)),
      Tackle(Hook("Tackle", &M::OnTackle)),
      Shoot(Hook("Shoot", &M::OnShoot)),
      Cross(Hook("Cross", &M::OnCross)),
      Pause(Hook("Pause", &M::OnPause)),
      ChangeTacticHigh(Hook("ChangeTacticHigh", &M::OnChangeTacticHigh)),
      ChangeTacticLow(Hook("ChangeTacticLow", &M::OnChangeTacticLow)),
      ThroughtPass(Hook("ThroughtPass", &M::OnThroughtPass)) {}

using U = IUIActions;
UIActions::UIActions(Engine::PlayerInput& player)
    : ActionMapView(player, "UI"),
      Navigate(Hook("Navigate", &U::OnNavigate)),
      Submit(Hook("Submit", &U::OnSubmit)),
      Cancel(Hook("Cancel", &U::OnCancel)),
      Point(Hook("Point", &U::OnPoint)),
      Click(Hook("Click", &U::OnClick)),
      ScrollWheel(Hook("ScrollWheel", &U::OnScrollWheel)),
      MiddleClick(Hook("MiddleClick", &U::OnMiddleClick)),
      RightClick(Hook("RightClick", &U::OnRightClick)),
      TrackedDevicePosition(Hook("TrackedDevicePosition", &U::OnTrackedDevicePosition)),
      TrackedDeviceOrientation(Hook("TrackedDeviceOrientation", &U::OnTrackedDeviceOrientation)),
      Scroll(Hook("Scroll", &U::OnScroll)),
      Left(Hook("Left", &U::OnLeft)),
      Right(Hook("Right", &U::OnRight)),
      Approve(Hook("Approve", &U::OnApprove)),
      ShowHideUI(Hook("ShowHideUI", &U::OnShowHideUI)),
      SuperSlow(Hook("SuperSlow", &U::OnSuperSlow)),
      ForceShoot(Hook("ForceShoot", &U::OnForceShoot)) {}

EngineActions::EngineActions(Engine::PlayerInput& player) : MatchEngine(player), UI(player), player_(&player) {}

Engine::InputAction* EngineActions::FindAction(std::string_view name, bool throwIfNotFound) const {
    Engine::InputAction* action = nullptr;
    // Splits at the first slash: "UI/Submit" looks for "Submit" in "UI" alone, with no fallback to
    // the other map. A bare name present in both maps gives the one from "MatchEngine".
    if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
        action = player_->FindAction(name.substr(0, slash), name.substr(slash + 1));
    } else {
        action = player_->FindAction(MatchEngine.Get().name, name);
        if (!action) action = player_->FindAction(UI.Get().name, name);
    }
    if (!action && throwIfNotFound) Missing("action", name);
    return action;
}

const Engine::ControlScheme& EngineActions::Scheme(int& index, std::string_view name) {
    // The caller's index member is the cache: negative means not found yet. A failed lookup leaves
    // it negative, so the next call searches again and throws again.
    if (index < 0) index = asset().FindScheme(name);
    if (index < 0) Missing("control scheme", name);
    return asset().Schemes()[static_cast<size_t>(index)];
}

}  // namespace Morwick::Input
