/*
 * Turns device readings into action callbacks for each player, once a frame. `UpdateAll` frees
 * players that have left, deals with a suspension, and then has each remaining player follow the
 * last used device to a scheme, evaluate the current map's actions under it and pass each reading
 * to `Advance`, which compares it with the stored one to decide what to raise. The player list,
 * slot view and suspension flags are shared through `S()` without locking, so calls belong on one
 * thread. Handlers run in the middle of these walks, so state is written before a signal is raised
 * and checked again afterwards.
 */
#include "engine/input/PlayerInput.hpp"

#include <algorithm>

#include "engine/input/Gamepads.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/log/Log.hpp"

namespace Engine {
namespace {

// `players` owns everyone in join order, including those who have left but are not freed yet;
// `view` is what callers see as slots. `updating` is above zero while `players` is being walked,
// and nothing may be erased from it then.
struct State {
    std::vector<std::unique_ptr<PlayerInput>> players;
    std::vector<PlayerInput*> view;  ///< Slot order, without those leaving.
    int updating = 0;
    bool suspended = false;
    bool canceled = false;  ///< The suspension has canceled the active actions.
    bool resting = false;   ///< The suspension ended: take what is held as rest at the next update.
};

State& S() {
    static State state;
    return state;
}

void Sweep(const std::vector<PlayerInput*>& gone) {
    // Players are never freed while an update walks them, so the owning list may shrink here.
    for (PlayerInput* player : gone) {
        std::erase_if(S().players, [player](const auto& owned) { return owned.get() == player; });
    }
}

// Players that have left and wait to be destroyed. They stay in `S().players` until `FreeLeft`
// runs, since one of their own callbacks may still be on the stack.
std::vector<PlayerInput*>& Leaving() {
    static std::vector<PlayerInput*> leaving;
    return leaving;
}

// `devices` holds one bit per enumerator: Keyboard is 0 and Mouse is 1, so a scheme with both has
// the value 3, and asking for Gamepad (3) shifts that to 0.
bool HasDevice(const ControlScheme& scheme, InputDevice device) {
    return (scheme.devices >> static_cast<int>(device)) & 1u;
}

/// The device of the last input, as schemes name them.
InputDevice LastDevice() {
    const std::string& last = RawInput::LastDevice();
    if (last == "Keyboard") return InputDevice::Keyboard;
    if (last == "Mouse") return InputDevice::Mouse;
    if (last == "Touchscreen") return InputDevice::Touchscreen;
    if (last == "Gamepad") {
        const GamepadState* pad = Gamepads::LastUsed();
        return pad && pad->xbox ? InputDevice::XInputController : InputDevice::Gamepad;
    }
    // `Count` stands for "no device known", which `FollowDevice` takes as a reason to keep the
    // current scheme.
    return InputDevice::Count;
}

// How far a value is from rest, whatever its direction: an axis at -0.8 measures 0.8, so it
// competes with other bindings and leaves rest just as +0.8 does.
float Length(Vector2 value, ActionType type) {
    return type == ActionType::Vector2D ? glm::length(value) : std::abs(value.x);
}

}  // namespace

const std::string& InputContext::ActionName() const {
    static const std::string none;
    return action ? action->Name() : none;
}

// Compares with the press point alone, without the lower release point that `Advance` applies to
// the action's own pressed state. With a press point of 0.5, a value of 0.4 on the way down reads
// false here while `IsPressed` is still true.
bool InputContext::ReadButton() const {
    const float press = action ? action->PressPoint() : 0.5f;
    return ReadFloat() >= press;
}

float InputContext::ReadFloat() const {
    return action && action->Type() == ActionType::Vector2D ? glm::length(value) : value.x;
}

InputAction::InputAction(const InputActionDefinition& definition, std::string mapName)
    : definition_(&definition), mapName_(std::move(mapName)) {}

// `Canceled` is not returned here; it exists only in the context of a callback. An axis or vector
// counts as performed as soon as it is started, while a button stays `Started` until its press
// point. Pass-through actions set neither flag and stay `Waiting`.
InputPhase InputAction::Phase() const {
    if (performedHeld_ || (started_ && definition_->type != ActionType::Button)) return InputPhase::Performed;
    return started_ ? InputPhase::Started : InputPhase::Waiting;
}

float InputAction::ReadFloat() const {
    return definition_->type == ActionType::Vector2D ? glm::length(value_) : value_.x;
}

PlayerInput::PlayerInput(std::shared_ptr<const InputActionAsset> actions, int map, int scheme)
    : asset_(std::move(actions)), map_(map), scheme_(scheme) {
    // Each action keeps a pointer to its definition inside the set, which `asset_` keeps alive.
    // The vectors are filled here once and not resized later, so pointers handed out by
    // `FindAction` or in a context last as long as the player.
    maps_.resize(asset_->Maps().size());
    for (size_t m = 0; m < maps_.size(); ++m) {
        const InputActionMapDefinition& definition = asset_->Maps()[m];
        maps_[m].reserve(definition.actions.size());
        for (const InputActionDefinition& action : definition.actions) maps_[m].emplace_back(action, definition.name);
    }
    SetName("PlayerInput");
}

// The set must be non-null and hold at least one map, because index 0 is also the fallback for an
// unknown name. An unknown scheme gives -1 instead, under which no binding is filtered by group or
// device until `FollowDevice` finds a scheme.
PlayerInput& PlayerInput::Join(std::shared_ptr<const InputActionAsset> actions, std::string_view map,
                               std::string_view scheme) {
    int mapIndex = map.empty() ? 0 : actions->FindMap(map);
    if (mapIndex < 0) {
        Log::Error("[Input] no action map \"{}\" in \"{}\"", map, actions->Name());
        mapIndex = 0;
    }
    int schemeIndex = actions->Schemes().empty() ? -1 : 0;
    if (!scheme.empty()) {
        schemeIndex = actions->FindScheme(scheme);
        if (schemeIndex < 0) Log::Error("[Input] no control scheme \"{}\" in \"{}\"", scheme, actions->Name());
    }
    S().players.push_back(std::make_unique<PlayerInput>(std::move(actions), mapIndex, schemeIndex));
    PlayerInput& player = *S().players.back();
    S().view.push_back(&player);
    // Takes what is held right now as the starting state, so the key press that made the player
    // join does not also fire one of its actions, unless that action asks for the initial check.
    player.Baseline(player.map_);
    return player;
}

void PlayerInput::Leave(PlayerInput& player) {
    if (player.leaving_) return;
    // Set before any handler runs: a canceled handler that calls `Leave` again returns at the top,
    // and an `Update` in progress stops at its next check.
    player.leaving_ = true;
    std::erase(S().view, &player);
    // Runs after the player has lost its slot but before its Refs empty, so canceled handlers can
    // still reach it through a Ref, though `Slot` already gives -1.
    player.CancelMap(player.map_);
    player.MarkDead();  // Every Ref to it empties now.
    // Its memory goes once no callback of it can be running.
    Leaving().push_back(&player);
}

void PlayerInput::LeaveAll() {
    // A copy, because each `Leave` erases from the view being walked.
    const std::vector<PlayerInput*> all = S().view;
    for (PlayerInput* player : all) Leave(*player);
    if (S().updating == 0) FreeLeft();
}

void PlayerInput::FreeLeft() {
    // The waiting list is emptied before anything is destroyed, so no player can be swept twice.
    const std::vector<PlayerInput*> gone = std::move(Leaving());
    Leaving().clear();
    Sweep(gone);
}

std::span<PlayerInput* const> PlayerInput::All() { return S().view; }

PlayerInput* PlayerInput::Get(int slot) {
    return slot >= 0 && slot < static_cast<int>(S().view.size()) ? S().view[static_cast<size_t>(slot)] : nullptr;
}

// A position, not a lasting id: when slot 0 leaves, the player in slot 1 becomes slot 0. Gives -1
// once the player has left.
int PlayerInput::Slot() const {
    const auto& view = S().view;
    const auto found = std::find(view.begin(), view.end(), this);
    return found == view.end() ? -1 : static_cast<int>(found - view.begin());
}

void PlayerInput::Suspend(bool suspended) {
    // Repeating the current state must change nothing; otherwise a second `Suspend(true)` would
    // clear `canceled` and run the cancel pass again.
    if (S().suspended == suspended) return;
    S().suspended = suspended;
    S().canceled = false;
    S().resting = !suspended;
}

bool PlayerInput::Suspended() { return S().suspended; }

void PlayerInput::UpdateAll() {
    // A handler that calls this again gets no nested walk, which also keeps `FreeLeft` below from
    // destroying a player whose callback is running.
    if (S().updating > 0) return;
    FreeLeft();
    if (S().suspended || S().resting) {
        // True only on the first update of a suspension. The next line records that the pass was
        // made, before any handler can run.
        const bool cancel = S().suspended && !S().canceled;
        S().canceled = S().suspended;
        if (!S().suspended) S().resting = false;
        ++S().updating;
        // Walked by index because a handler may call `Join`, which can reallocate the vector; the
        // players themselves stay where they are.
        for (size_t i = 0, count = S().players.size(); i < count; ++i) {
            PlayerInput* player = S().players[i].get();
            if (player->leaving_) continue;
            if (cancel) player->CancelMap(player->map_);
            if (!S().suspended) player->Baseline(player->map_);
        }
        --S().updating;
        // When the suspension has ended, control goes on to the normal update instead. Held
        // controls then usually read the same as the baseline just taken, so they count as
        // unchanged.
        if (S().suspended) return;
    }
    ++S().updating;
    // Index and count taken up front: players joining in a callback start with the next frame.
    const size_t count = S().players.size();
    for (size_t i = 0; i < count; ++i) {
        PlayerInput* player = S().players[i].get();
        if (!player->leaving_) player->Update();
    }
    --S().updating;
}

const std::string& PlayerInput::CurrentActionMap() const { return asset_->Maps()[static_cast<size_t>(map_)].name; }

const std::string& PlayerInput::CurrentControlScheme() const {
    static const std::string none;
    return scheme_ < 0 ? none : asset_->Schemes()[static_cast<size_t>(scheme_)].name;
}

bool PlayerInput::SwitchCurrentActionMap(std::string_view map) {
    const int index = asset_->FindMap(map);
    if (index < 0) {
        Log::Error("[Input] no action map \"{}\" in \"{}\"", map, asset_->Name());
        return false;
    }
    if (index == map_) return true;
    // A counter rather than a comparison of `map_`, so a handler that switches away and back again
    // is still noticed by the update in progress.
    ++mapChanges_;
    const int old = map_;
    map_ = index;
    // The new map is current and has its baseline before the old one's canceled handlers run. They
    // therefore see the new map, and may switch again without this call overwriting the result.
    Baseline(index);
    CancelMap(old);
    return true;
}

InputAction* PlayerInput::FindAction(std::string_view map, std::string_view action) {
    const int index = asset_->FindMap(map);
    if (index < 0) return nullptr;
    for (InputAction& candidate : maps_[static_cast<size_t>(index)]) {
        if (candidate.Name() == action) return &candidate;
    }
    return nullptr;
}

void PlayerInput::Update() {
    FollowDevice();
    // Read after `FollowDevice`, so a map switched in a `controlsChanged` handler is simply the
    // one updated this frame.
    const uint32_t changes = mapChanges_;
    auto& actions = maps_[static_cast<size_t>(map_)];
    for (InputAction& action : actions) {
        // A handler may have switched maps or removed this player: the rest of this map is no longer read.
        if (mapChanges_ != changes || leaving_) return;
        Advance(action, Evaluate(action));
    }
}

void PlayerInput::FollowDevice() {
    const auto& schemes = asset_->Schemes();
    const InputDevice device = LastDevice();
    if (schemes.empty() || device == InputDevice::Count) return;
    // Stays put while the current scheme owns the device, so moving between keyboard and mouse in
    // a shared scheme raises nothing. Otherwise the first scheme in file order that has the device
    // wins, and if none does the scheme is kept.
    if (scheme_ >= 0 && HasDevice(schemes[static_cast<size_t>(scheme_)], device)) return;
    for (size_t i = 0; i < schemes.size(); ++i) {
        if (!HasDevice(schemes[i], device)) continue;
        scheme_ = static_cast<int>(i);
        Log::Info("[Input] player {} now uses {}", Slot(), schemes[i].name);
        controlsChanged(schemes[i].name);
        return;
    }
}

// Returns every action of the map to rest, then tells those that had started. The state is copied
// and cleared before the signal, so a handler that causes another cancel finds nothing active, and
// the context still carries the last value and control.
void PlayerInput::CancelMap(int map) {
    for (InputAction& action : maps_[static_cast<size_t>(map)]) {
        const bool wasActive = action.started_;
        const Vector2 value = action.value_;
        const std::string_view control = action.control_;
        action.started_ = action.performedHeld_ = action.pressed_ = false;
        action.pressedThisFrame_ = action.releasedThisFrame_ = false;
        action.value_ = Vector2(0.0f);
        action.control_ = {};
        if (wasActive && !action.definition_->passThrough)
            action.canceled(InputContext{&action, InputPhase::Canceled, control, value});
    }
}

// Sets what the next `Advance` compares against, without raising anything. A key held at 1 is
// stored as 1 and stays silent until it changes; with the initial check 0 is stored, so the same
// key differs at once and starts the action.
void PlayerInput::Baseline(int map) {
    for (InputAction& action : maps_[static_cast<size_t>(map)]) {
        // Without the initial check a control already held is taken as the resting state.
        action.value_ = action.definition_->initialStateCheck ? Vector2(0.0f) : Evaluate(action).value;
        action.control_ = {};
        action.started_ = action.performedHeld_ = false;
        action.pressed_ = Length(action.value_, action.Type()) >= action.definition_->pressPoint;
        action.pressedThisFrame_ = action.releasedThisFrame_ = false;
    }
}

// Bit n of `groups` belongs to scheme n: a value of 2 allows scheme 1 only. For a composite this
// covers the composite itself; its parts are tested one by one in `ReadBinding`.
bool PlayerInput::Allowed(const InputBinding& binding) const {
    if (scheme_ < 0 || binding.groups == 0) return true;
    return (binding.groups >> scheme_) & 1u;
}

Vector2 PlayerInput::ReadControls(const InputBinding& binding) const {
    const ControlScheme* scheme = scheme_ < 0 ? nullptr : &asset_->Schemes()[static_cast<size_t>(scheme_)];
    // A scheme that takes only Xbox-style pads reads no other pad, even through plain gamepad paths.
    const bool xboxOnly = scheme && !HasDevice(*scheme, InputDevice::Gamepad);
    Vector2 best(0.0f);
    // Below any real length, so the first paired control is taken even at rest; later ones must be
    // strictly stronger. On-screen controls count under every scheme.
    float bestLength = -1.0f;
    for (const InputControl& control : binding.controls) {
        const bool paired = !scheme || control.device == InputDevice::OnScreen || HasDevice(*scheme, control.device);
        if (!paired) continue;
        const Vector2 value = Detail::ReadControl(control, xboxOnly);
        const float length = glm::length(value);
        if (length > bestLength) {
            best = value;
            bestLength = length;
        }
    }
    return best;
}

Vector2 PlayerInput::ReadBinding(const InputBinding& binding) const {
    using Part = InputBinding::Part;
    if (binding.composite == InputBinding::Composite::None) return ReadControls(binding);
    float up = 0, down = 0, left = 0, right = 0, negative = 0, positive = 0;
    for (const InputBinding& part : binding.parts) {
        if (!Allowed(part)) continue;
        // Parts of the same direction are merged by maximum, so W and the up arrow held together
        // still give 1, and opposite directions held together cancel to 0.
        const float amount = std::clamp(ReadControls(part).x, 0.0f, 1.0f);
        switch (part.part) {
            case Part::Up:
                up = std::max(up, amount);
                break;
            case Part::Down:
                down = std::max(down, amount);
                break;
            case Part::Left:
                left = std::max(left, amount);
                break;
            case Part::Right:
                right = std::max(right, amount);
                break;
            case Part::Negative:
                negative = std::max(negative, amount);
                break;
            case Part::Positive:
                positive = std::max(positive, amount);
                break;
            case Part::Whole:
                break;
        }
    }
    if (binding.composite == InputBinding::Composite::Axis1D) return {positive - negative, 0.0f};
    Vector2 value(right - left, up - down);
    const float length = glm::length(value);
    // Up and right give (1, 1) with length about 1.414, scaled to about (0.707, 0.707); a half
    // push of 0.5 is left as it is.
    return length > 1.0f ? value / length : value;  // Diagonals are as long as straight pushes.
}

PlayerInput::Evaluated PlayerInput::Evaluate(const InputAction& action) const {
    Evaluated best;
    // Starting at 0 with a strict comparison means a binding at rest is not chosen, so the control
    // stays empty then, and of two equally strong bindings the earlier one wins.
    float bestLength = 0.0f;
    for (const InputBinding& binding : action.definition_->bindings) {
        if (!Allowed(binding)) continue;
        Vector2 value = ReadBinding(binding);
        if (action.Type() != ActionType::Vector2D) value.y = 0.0f;
        const float length = Length(value, action.Type());
        if (length > bestLength) {
            best = {value, binding.path};
            bestLength = length;
        }
    }
    // Applied to the winner only, after the choice. With the default minimum of 0.15, a stick
    // component at 0.1 becomes 0, so the result can be at rest and still name a control.
    if (action.definition_->deadzone) best.value = action.definition_->deadzone->Apply(best.value);
    return best;
}

void PlayerInput::Advance(InputAction& action, const Evaluated& now) {
    const InputActionDefinition& definition = *action.definition_;
    const bool changed = now.value != action.value_;
    const float length = Length(now.value, definition.type);
    // Released a little below the press point, so a trigger held near it does not chatter.
    const float release = definition.pressPoint * 0.75f;

    const bool wasPressed = action.pressed_;
    // With a press point of 0.5 the release point is 0.375: a trigger that reached 0.5 stays
    // pressed at 0.4 and is released at 0.37.
    action.pressed_ = wasPressed ? length >= release : length >= definition.pressPoint;
    action.pressedThisFrame_ = action.pressed_ && !wasPressed;
    action.releasedThisFrame_ = !action.pressed_ && wasPressed;
    action.value_ = now.value;
    if (!now.control.empty()) action.control_ = now.control;
    // Copied before the stored path is cleared at rest, so the callback for a release can still
    // name the control that was let go.
    const std::string_view control = action.control_;
    if (length == 0.0f) action.control_ = {};

    // Each raise may switch maps or remove this player; what follows it is then skipped.
    const uint32_t changes = mapChanges_;
    // Returns false when a handler switched maps or removed the player. `CancelMap` has then
    // already reset this action, and going on would write over that state.
    auto raise = [&](InputAction::Callback& signal, InputPhase phase) {
        signal(InputContext{&action, phase, control, now.value});
        return mapChanges_ == changes && !leaving_;
    };

    if (definition.passThrough) {
        if (changed) raise(action.performed, InputPhase::Performed);
        return;
    }
    if (definition.type == ActionType::Button) {
        if (!action.started_ && length > 0.0f && changed) {
            // Set before the signal, so if the started handler switches maps, `CancelMap` sees an
            // active action and raises its canceled.
            action.started_ = true;
            if (!raise(action.started, InputPhase::Started)) return;
        }
        if (action.started_ && action.pressed_ && !action.performedHeld_) {
            action.performedHeld_ = true;
            if (!raise(action.performed, InputPhase::Performed)) return;
        }
        // Allows a second press without a full return to rest: 0.6 performs, 0.3 rearms, 0.6
        // performs again, and only 0 cancels.
        if (action.performedHeld_ && !action.pressed_) action.performedHeld_ = false;
        if (action.started_ && length == 0.0f) {
            action.started_ = false;
            action.performedHeld_ = false;
            raise(action.canceled, InputPhase::Canceled);
        }
        return;
    }
    // `changed` keeps a value held steady from performing every frame, and keeps one already held
    // at the baseline from starting until it moves.
    if (length > 0.0f && changed) {
        if (!action.started_) {
            action.started_ = true;
            if (!raise(action.started, InputPhase::Started)) return;
        }
        raise(action.performed, InputPhase::Performed);
    } else if (length == 0.0f && action.started_) {
        action.started_ = false;
        raise(action.canceled, InputPhase::Canceled);
    }
}

}  // namespace Engine
