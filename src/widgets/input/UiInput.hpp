#pragma once
// How the snap cursor, the tabs and the widgets hear the "UI" actions ("Navigate", "Submit", "Left",
// "Right", "Approve"): through listeners of the game's input routing, which the app plugs in here.
//
// By default the listeners are the game's own (`Morwick::Input::InputListener`): per action name, handlers are
// called newest first until one returns true, and the control scheme is that of the player input in slot 0
// ("" without one, under which the cursor stays off). Tests plug in a routing of their own.
//
// A handler reads `context.value`: x for buttons, the stick for vectors.
#include <functional>
#include <memory>
#include <string>

#include "engine/input/PlayerInput.hpp"

namespace Morwick::UI::Input {

using ActionHandler = std::function<bool(const Engine::InputContext&)>;

/// One consumer's registrations on one action map for one player slot. Destroying it clears them.
class UiListener {
public:
    virtual ~UiListener() = default;
    virtual void RegisterAction(const std::string& actionId, ActionHandler handler) = 0;
    /// Takes every handler of this listener out; a dispatch already running may still call them.
    virtual void Clear() = 0;
};

class UiInput {
public:
    using ListenerFactory = std::function<std::unique_ptr<UiListener>(const std::string& actionMap, int playerIndex)>;
    using SchemeSource = std::function<std::string()>;

    /// Plugs in another routing; empty functions restore the game's.
    static void SetBackend(ListenerFactory factory, SchemeSource scheme);
    static std::unique_ptr<UiListener> Listen(const std::string& actionMap, int playerIndex);
    /// Moves the game's listeners to the player input that now holds their slot, if it changed. Called each
    /// frame by whoever keeps menus alive across scenes that bring players of their own.
    static void Follow();
    /// The current control scheme of player 0 ("Touch", "Gamepad", "Keyboard&Mouse", ...), or "".
    static std::string ControlScheme();
};

}  // namespace Morwick::UI::Input
