/*
 * Keeps the connected pads in one function-local state and turns raw events into per-frame
 * readings. `BeginFrame` must run before a frame's events are fed, because it wipes the press and
 * release edges that `SetButton` records. Input that wakes a resting control also marks its pad as
 * last used.
 */
#include "engine/input/Gamepads.hpp"

#include <algorithm>
#include <vector>

#include "engine/input/RawInput.hpp"

namespace Engine {
namespace {

struct State {
    std::vector<GamepadState> pads;
    GamepadSettings settings;
    int nextId = 0;
    // -1 matches no pad, since ids count up from 0.
    int lastUsed = -1;
};

State& S() {
    static State state;
    return state;
}

GamepadState* FindPad(int id) {
    for (auto& pad : S().pads) {
        if (pad.id == id) return &pad;
    }
    return nullptr;
}

void NoteUse(int id) {
    S().lastUsed = id;
    RawInput::NoteDevice("Gamepad");
}

Vector2 ApplyDeadZone(Vector2 raw) {
    const GamepadSettings& settings = S().settings;
    const float length = glm::length(raw);
    if (length < settings.stickDeadZone || length <= 0.0f) return Vector2(0.0f);
    // The floor avoids dividing by zero when both zones are set equal.
    const float span = std::max(settings.stickMaxZone - settings.stickDeadZone, 1e-4f);
    const float scaled = std::min((length - settings.stickDeadZone) / span, 1.0f);
    return raw * (scaled / length);
}

}  // namespace

std::span<const GamepadState> Gamepads::All() { return S().pads; }
const GamepadState* Gamepads::Find(int id) { return FindPad(id); }
const GamepadState* Gamepads::LastUsed() { return FindPad(S().lastUsed); }
GamepadSettings& Gamepads::Settings() { return S().settings; }

void Gamepads::BeginFrame() {
    for (auto& pad : S().pads) {
        std::fill(std::begin(pad.pressed), std::end(pad.pressed), false);
        std::fill(std::begin(pad.released), std::end(pad.released), false);
    }
}

int Gamepads::Connect(std::string name, bool xbox) {
    GamepadState pad;
    pad.id = S().nextId++;
    pad.name = std::move(name);
    pad.xbox = xbox;
    S().pads.push_back(std::move(pad));
    return S().pads.back().id;
}

void Gamepads::Disconnect(int id) {
    std::erase_if(S().pads, [id](const GamepadState& pad) { return pad.id == id; });
    if (S().lastUsed == id) S().lastUsed = -1;
}

void Gamepads::SetButton(int id, GamepadButton button, bool down) {
    GamepadState* pad = FindPad(id);
    const int index = static_cast<int>(button);
    if (!pad || index >= GamepadState::ButtonCount) return;
    // A repeated down event adds no second press. A press and release within one frame leave both
    // edges set and `held` false.
    if (down && !pad->held[index]) {
        pad->pressed[index] = true;
        NoteUse(id);
    }
    if (!down && pad->held[index]) pad->released[index] = true;
    pad->held[index] = down;
}

void Gamepads::SetStick(int id, GamepadSide side, Vector2 raw) {
    GamepadState* pad = FindPad(id);
    if (!pad) return;
    Vector2& stick = pad->sticks[static_cast<int>(side)];
    const Vector2 value = ApplyDeadZone(glm::clamp(raw, Vector2(-1.0f), Vector2(1.0f)));
    // Only a stick leaving its rest counts as use: drift inside the dead zone must not steal the scheme.
    if (value != Vector2(0.0f) && stick == Vector2(0.0f)) NoteUse(id);
    stick = value;
}

void Gamepads::SetTrigger(int id, GamepadSide side, float raw) {
    GamepadState* pad = FindPad(id);
    if (!pad) return;
    float& trigger = pad->triggers[static_cast<int>(side)];
    // Cuts off without rescaling: at the default zone 0.04 reads 0, while 0.06 stays 0.06.
    const float value = raw < S().settings.triggerDeadZone ? 0.0f : std::min(raw, 1.0f);
    if (value > 0.0f && trigger == 0.0f) NoteUse(id);
    trigger = value;
}

void Gamepads::Reset() {
    // Saved first, because the assignment below would restart the count at 0.
    const int next = S().nextId;  // Ids stay unique for the whole run.
    S() = State();
    S().nextId = next;
}

}  // namespace Engine
