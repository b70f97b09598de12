#pragma once
// One consumer's door to the controls: a listener for one player slot and one action map, and the
// process-wide table that routes performed actions to handlers by the action's name.
//
//     listener = std::make_unique<InputListener>("UI", 0);
//     listener->RegisterAction("Navigate", this, &SnapManager::OnNavigate);   // a component: life-checked
//     listener->RegisterAction("Submit", [](const Engine::InputContext& c) { return c.ReadButton(); });
//
// When an action is performed, the handlers registered under its name are called newest first until one
// returns true ("taken"); older handlers do not see it then. Dispatch is by name alone, whichever player
// input or map reported it; only the current map of a player input reports (see `GameInput`).
//
// Lifetime rules, all safe during a dispatch:
// - `Clear` takes this listener's handlers out. A dispatch already running still calls them.
// - Destroying the listener clears it too, and its handlers are never called again, not even by a
//   dispatch already running. A handler registered with a receiver `Engine::Object` is never called once
//   that receiver is destroyed.
// - Handlers may make, clear and destroy listeners while being called; one added during a dispatch is
//   first called by the next.
// - A player input that leaves (its scene is gone) takes its hooks with it, and the handlers of listeners
//   made for it are not called any more; a listener made for the next player input hooks that one, so
//   actions keep working when a mode is left and entered again. Each name is announced once per run.
//
// A listener is bound at construction to the player input in its slot; without one it stays inert for its
// whole life. Main thread only. A dispatch allocates nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/input/PlayerInput.hpp"
#include "engine/scene/Object.hpp"

namespace Morwick::Input {

class InputListener {
public:
    /// Number of player-input slots (0 to 3).
    static constexpr int MAX_CONTROLLER = 4;

    /// A handler: reads the action's value from the context; true takes the action.
    using InputEntry = std::function<bool(const Engine::InputContext&)>;

    /// `layer` is accepted for callers that pass one and is not used. An index outside 0..3 logs an error
    /// and still makes a (then inert) listener.
    InputListener(std::string actionMap, int playerIndex, int layer = 0);
    virtual ~InputListener();
    InputListener(const InputListener&) = delete;
    InputListener& operator=(const InputListener&) = delete;

    /// Adds the handler for `actionId` of this listener's map. Without a player input it does nothing; an
    /// action the map lacks warns and registers nothing; an unknown map or a name this listener has already
    /// registered is an error and registers nothing.
    void RegisterAction(const std::string& actionId, InputEntry callback);

    /// The same for a method of `receiver`; when the receiver is an `Engine::Object`, the handler is never
    /// called once the receiver is destroyed.
    template <class R>
    void RegisterAction(const std::string& actionId, R* receiver, bool (R::*method)(const Engine::InputContext&)) {
        InputEntry call = [receiver, method](const Engine::InputContext& context) {
            return (receiver->*method)(context);
        };
        Engine::Ref<Engine::Object> life;
        if constexpr (std::is_base_of_v<Engine::Object, R>) life = Engine::Ref<Engine::Object>(receiver);
        Register(actionId, std::move(call), life, std::is_base_of_v<Engine::Object, R>);
    }

    /// Takes all of this listener's handlers out of the table. A cleared listener is not used again:
    /// consumers make a new one when they listen again.
    void Clear();

    /// The player input taken at construction, or null (none then, or it has left since).
    Engine::PlayerInput* PlayerInput() const { return player_.Get(); }
    const std::string& actionMap() const { return actionMap_; }
    int PlayerIndex() const { return playerIndex_; }

    /// Called by the performed hook of every action name in the table; consumers never call it.
    static void InputCallback(const Engine::InputContext& context);

    /// Live handlers under `actionId`, for tests and tools.
    static size_t HandlerCount(std::string_view actionId);
    /// Whether `actionId` has been registered in this run (and announced as "[NAME] Listening...", once).
    static bool IsListening(std::string_view actionId);

private:
    void Register(const std::string& actionId, InputEntry callback, Engine::Ref<Engine::Object> receiver, bool bound);
    void Remove(bool forever);

    std::string actionMap_;
    int playerIndex_ = 0;
    Engine::Ref<Engine::PlayerInput> player_;
    /// This listener's one handler per action name: its id in that name's list.
    std::map<std::string, uint64_t, std::less<>> myRegistrations;
};

}  // namespace Morwick::Input
