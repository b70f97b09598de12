#include "core/input/InputListener.hpp"

#include <algorithm>
#include <map>

#include "engine/log/Log.hpp"

namespace Morwick::Input {
namespace {

constexpr uint64_t Live = UINT64_MAX;

struct Handler {
    uint64_t id = 0;
    InputListener::InputEntry callback;
    Engine::Ref<Engine::Object> receiver;
    Engine::Ref<Engine::PlayerInput> player;  ///< Of its listener; a handler of a player that left is never called.
    bool bound = false;
    bool dead = false;          ///< Its listener is gone: never called again.
    uint64_t addedAt = 0;       ///< Dispatches numbered at or before this do not call it.
    uint64_t removedAt = Live;  ///< Nor do those that begin after it was cleared.
};

/// Every listener's handlers for one action name, oldest first.
struct HandlerList {
    std::vector<std::unique_ptr<Handler>> handlers;
    int depth = 0;  ///< Dispatches of this name running now; entries are only erased at 0.
};

/// The performed callback of one player input's action is connected to `InputCallback`.
struct Hook {
    Engine::Ref<Engine::PlayerInput> player;
    const Engine::InputAction* action = nullptr;
};

struct Table {
    std::map<std::string, HandlerList, std::less<>> registeredActions;
    std::vector<Hook> hooks;
    uint64_t serial = 0;  ///< Orders registrations, clears and dispatches.
};

Table& T() {
    static Table table;
    return table;
}

bool Gone(const Handler& handler) {
    return handler.dead || handler.removedAt != Live || !handler.player || (handler.bound && !handler.receiver);
}

void Compact(HandlerList& list) {
    std::erase_if(list.handlers, [](const auto& handler) { return Gone(*handler); });
}

bool Calls(const Handler& handler, uint64_t dispatch) {
    if (handler.dead || handler.addedAt >= dispatch || handler.removedAt <= dispatch) return false;
    return handler.player && (!handler.bound || handler.receiver);
}

/// Connects the action's performed callback once per player input.
void EnsureHooked(Engine::PlayerInput& player, Engine::InputAction& action) {
    auto& hooks = T().hooks;
    std::erase_if(hooks, [](const Hook& hook) { return !hook.player; });  // Players that left.
    const Engine::Ref<Engine::PlayerInput> ref(&player);
    for (const Hook& hook : hooks) {
        if (hook.player == ref && hook.action == &action) return;
    }
    action.performed.Connect(&InputListener::InputCallback);
    hooks.push_back(Hook{ref, &action});
}

}  // namespace

InputListener::InputListener(std::string actionMap, int playerIndex, int /*layer*/)
    : actionMap_(std::move(actionMap)), playerIndex_(playerIndex) {
    Engine::Log::Info("[InputListener] Player: {0}", playerIndex);
    if (playerIndex < 0 || playerIndex >= MAX_CONTROLLER)
        Engine::Log::Error("[InputListener] Maximum {0} players allowed to join the game.", MAX_CONTROLLER);
    player_ = Engine::Ref<Engine::PlayerInput>(Engine::PlayerInput::Get(playerIndex));
}

InputListener::~InputListener() { Remove(true); }

void InputListener::RegisterAction(const std::string& actionId, InputEntry callback) {
    Register(actionId, std::move(callback), {}, false);
}

void InputListener::Register(const std::string& actionId, InputEntry callback, Engine::Ref<Engine::Object> receiver,
                             bool bound) {
    Engine::PlayerInput* player = player_.Get();
    if (!player) return;
    if (!player->HasActionMap(actionMap_)) {
        Engine::Log::Error("[InputListener] Action map is not found {0}", actionMap_);
        return;
    }
    Engine::InputAction* action = player->FindAction(actionMap_, actionId);
    if (!action) {
        Engine::Log::Warning("[InputListener] Action Id is not found {0}", actionId);
        return;
    }
    if (myRegistrations.contains(actionId)) {
        Engine::Log::Error("[InputListener] {0} is already registered on this listener", actionId);
        return;
    }
    // The name's list is made once per run and announced then; each player input gets its own hook, since
    // a player input that left took its hooks with it.
    const auto [entry, first] = T().registeredActions.try_emplace(actionId);
    HandlerList& list = entry->second;
    if (first) Engine::Log::Info("[{}] Listening...", actionId);
    EnsureHooked(*player, *action);

    auto handler = std::make_unique<Handler>();
    handler->id = ++T().serial;
    handler->addedAt = handler->id;
    handler->callback = std::move(callback);
    handler->receiver = receiver;
    handler->player = player_;
    handler->bound = bound;
    myRegistrations.emplace(actionId, handler->id);
    list.handlers.push_back(std::move(handler));
}

void InputListener::Clear() { Remove(false); }

void InputListener::Remove(bool forever) {
    auto& lists = T().registeredActions;
    for (const auto& [actionId, id] : myRegistrations) {
        const auto found = lists.find(actionId);
        if (found == lists.end()) continue;
        HandlerList& list = found->second;
        for (const auto& handler : list.handlers) {
            if (handler->id != id) continue;
            if (handler->removedAt == Live) handler->removedAt = ++T().serial;
            if (forever) handler->dead = true;
        }
        if (list.depth == 0) Compact(list);
    }
}

void InputListener::InputCallback(const Engine::InputContext& context) {
    const auto found = T().registeredActions.find(context.ActionName());
    if (found == T().registeredActions.end()) return;
    HandlerList& list = found->second;
    const uint64_t dispatch = ++T().serial;
    struct Depth {
        HandlerList& list;
        explicit Depth(HandlerList& l) : list(l) { ++list.depth; }
        ~Depth() {
            if (--list.depth == 0) Compact(list);
        }
    } depth(list);
    // Newest first; handlers appended meanwhile lie past the start index and wait for the next dispatch.
    for (size_t i = list.handlers.size(); i-- > 0;) {
        Handler& handler = *list.handlers[i];
        if (!Calls(handler, dispatch)) continue;
        if (handler.callback(context)) return;
    }
}

size_t InputListener::HandlerCount(std::string_view actionId) {
    const auto found = T().registeredActions.find(actionId);
    if (found == T().registeredActions.end()) return 0;
    return static_cast<size_t>(std::count_if(found->second.handlers.begin(), found->second.handlers.end(),
                                             [](const auto& handler) { return !Gone(*handler); }));
}

bool InputListener::IsListening(std::string_view actionId) { return T().registeredActions.contains(actionId); }

}  // namespace Morwick::Input
