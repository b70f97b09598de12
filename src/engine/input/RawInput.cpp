#include "engine/input/RawInput.hpp"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

struct KeyState {
    std::string name;
    bool held = false;
    bool pressed = false;
    bool released = false;
};

struct VirtualControl {
    std::string name;
    Vector2 value{0.0f};
};

struct State {
    std::vector<Pointer> pointers;  // Mouse first (when over the window), then fingers in the order they began.
    bool mouseOver = false;
    bool mouseButtons[3] = {false, false, false};
    bool mousePressed[3] = {false, false, false};
    bool mouseReleased[3] = {false, false, false};
    Vector2 mousePosition{0.0f};
    Vector2 scroll{0.0f};
    std::vector<KeyState> keys;
    std::vector<VirtualControl> controls;
    std::string text;
    std::string lastDevice;
};

State& S() {
    static State state;
    return state;
}

Pointer* Find(int id) {
    for (auto& pointer : S().pointers) {
        if (pointer.id == id) return &pointer;
    }
    return nullptr;
}

KeyState* FindKey(std::string_view name) {
    for (auto& key : S().keys) {
        if (key.name == name) return &key;
    }
    return nullptr;
}

bool ValidButton(int button) { return button >= 0 && button < 3; }

Pointer& MousePointer() {
    if (Pointer* mouse = Find(Pointer::MouseId)) return *mouse;
    Pointer mouse;
    mouse.position = S().mousePosition;
    S().pointers.insert(S().pointers.begin(), mouse);
    return S().pointers.front();
}

}  // namespace

std::span<const Pointer> RawInput::Pointers() { return S().pointers; }

int RawInput::TouchCount() {
    return static_cast<int>(std::count_if(S().pointers.begin(), S().pointers.end(),
                                          [](const Pointer& pointer) { return pointer.id != Pointer::MouseId; }));
}

const Pointer* RawInput::FindPointer(int id) { return Find(id); }
Vector2 RawInput::MousePosition() { return S().mousePosition; }
bool RawInput::MouseButton(int button) { return ValidButton(button) && S().mouseButtons[button]; }
bool RawInput::MouseButtonDown(int button) { return ValidButton(button) && S().mousePressed[button]; }
bool RawInput::MouseButtonUp(int button) { return ValidButton(button) && S().mouseReleased[button]; }
Vector2 RawInput::Scroll() { return S().scroll; }

bool RawInput::Key(std::string_view name) {
    const KeyState* key = FindKey(name);
    return key && key->held;
}

bool RawInput::KeyDown(std::string_view name) {
    const KeyState* key = FindKey(name);
    return key && key->pressed;
}

bool RawInput::KeyUp(std::string_view name) {
    const KeyState* key = FindKey(name);
    return key && key->released;
}

const std::string& RawInput::Text() { return S().text; }

void RawInput::SetVirtual(std::string_view control, Vector2 value) {
    for (auto& entry : S().controls) {
        if (entry.name == control) {
            entry.value = value;
            return;
        }
    }
    S().controls.push_back({std::string(control), value});
}

Vector2 RawInput::Virtual(std::string_view control) {
    for (const auto& entry : S().controls) {
        if (entry.name == control) return entry.value;
    }
    return Vector2(0.0f);
}

const std::string& RawInput::LastDevice() { return S().lastDevice; }

void RawInput::BeginFrame() {
    auto& pointers = S().pointers;
    std::erase_if(pointers, [](const Pointer& pointer) {
        return pointer.phase == PointerPhase::Ended || pointer.phase == PointerPhase::Canceled;
    });
    for (auto& pointer : pointers) {
        pointer.delta = Vector2(0.0f);
        if (pointer.phase == PointerPhase::Began || pointer.phase == PointerPhase::Moved)
            pointer.phase = PointerPhase::Stationary;
    }
    if (!S().mouseOver)
        std::erase_if(pointers, [](const Pointer& pointer) {
            return pointer.id == Pointer::MouseId && pointer.phase == PointerPhase::Hover;
        });
    for (int i = 0; i < 3; ++i) S().mousePressed[i] = S().mouseReleased[i] = false;
    for (auto& key : S().keys) key.pressed = key.released = false;
    S().scroll = Vector2(0.0f);
    S().text.clear();
}

void RawInput::PointerDown(int id, Vector2 position, int button) {
    if (id == Pointer::MouseId) {
        S().mouseOver = true;
        S().mousePosition = position;
        if (ValidButton(button)) {
            S().mouseButtons[button] = true;
            S().mousePressed[button] = true;
        }
        Pointer& mouse = MousePointer();
        if (!mouse.IsDown()) {
            mouse.phase = PointerPhase::Began;
            mouse.pressPosition = position;
            mouse.button = button;
        }
        mouse.delta += position - mouse.position;
        mouse.position = position;
        NoteDevice("Mouse");
        return;
    }
    Pointer* finger = Find(id);
    if (!finger) {
        S().pointers.push_back(Pointer{});
        finger = &S().pointers.back();
        finger->id = id;
    }
    finger->phase = PointerPhase::Began;
    finger->position = finger->pressPosition = position;
    finger->delta = Vector2(0.0f);
    NoteDevice("Touchscreen");
}

void RawInput::PointerMove(int id, Vector2 position) {
    if (id == Pointer::MouseId) {
        S().mouseOver = true;
        S().mousePosition = position;
        Pointer& mouse = MousePointer();
        mouse.delta += position - mouse.position;
        mouse.position = position;
        if (mouse.phase == PointerPhase::Stationary) mouse.phase = PointerPhase::Moved;
        return;
    }
    Pointer* finger = Find(id);
    if (!finger || !finger->IsDown()) return;
    finger->delta += position - finger->position;
    finger->position = position;
    if (finger->phase == PointerPhase::Stationary) finger->phase = PointerPhase::Moved;
}

void RawInput::PointerUp(int id, Vector2 position, int button) {
    if (id == Pointer::MouseId) {
        S().mousePosition = position;
        if (ValidButton(button)) {
            S().mouseButtons[button] = false;
            S().mouseReleased[button] = true;
        }
        Pointer& mouse = MousePointer();
        mouse.delta += position - mouse.position;
        mouse.position = position;
        const bool anyHeld = S().mouseButtons[0] || S().mouseButtons[1] || S().mouseButtons[2];
        // A press and release within one frame still shows as Ended, so a quick click is not lost.
        if (!anyHeld) mouse.phase = mouse.IsDown() ? PointerPhase::Ended : PointerPhase::Hover;
        return;
    }
    if (Pointer* finger = Find(id)) {
        finger->delta += position - finger->position;
        finger->position = position;
        finger->phase = PointerPhase::Ended;
    }
}

void RawInput::CancelPointers() {
    for (auto& pointer : S().pointers) {
        if (pointer.IsDown()) pointer.phase = PointerPhase::Canceled;
    }
    for (auto& held : S().mouseButtons) held = false;
    for (auto& key : S().keys) key.held = false;
}

void RawInput::MouseLeft() { S().mouseOver = false; }

void RawInput::AddScroll(Vector2 amount) { S().scroll += amount; }

void RawInput::SetKey(std::string_view name, bool down) {
    KeyState* key = FindKey(name);
    if (!key) {
        S().keys.push_back(KeyState{std::string(name)});
        key = &S().keys.back();
    }
    if (down && !key->held) key->pressed = true;
    if (!down && key->held) key->released = true;
    key->held = down;
    NoteDevice("Keyboard");
}

void RawInput::AddText(std::string_view utf8) { S().text += utf8; }

void RawInput::NoteDevice(std::string_view device) {
    if (S().lastDevice != device) S().lastDevice = device;
}

void RawInput::Reset() { S() = State(); }

}  // namespace Engine
