/*
 * Turns SDL's event queue into engine input, pause and resize calls once per frame. `Install`
 * registers two hooks: one runs `PumpEvents`, which hands the polled events to `Handle`, and the
 * other updates the action maps from the result. `Handle` routes by type to the mouse, finger and
 * window handlers and leaves types it does not know to the gamepad code. The held fingers, the
 * quit and pause flags and the two callbacks share one `State`, reached through `S()`, which
 * `Shutdown` replaces with a fresh one.
 */
#include "engine/platform/Platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/input/Gamepads.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/input/SdlGamepads.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/World.hpp"

namespace Engine {
namespace {

// A finger now held down. SDL's finger ids belong to a touch device, so both values are compared
// to recognise one.
struct Finger {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int id;
};

// `gamepads` records whether opening them worked, so `Shutdown` closes only what was opened. The
// two callbacks may be set before `Install`, which leaves them alone.
struct State {
    bool installed = false;
    bool gamepads = false;
    int hook = 0;
    int actionsHook = 0;
    bool quit = false;
    bool paused = false;
    std::vector<Finger> fingers;
    std::function<void(int, int)> resize;
    std::function<bool(std::string_view)> opener;
};

State& S() {
    static State state;
    return state;
}

/// Fingers get small ids, the lowest free one, as phones number their touches.
int FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    for (const Finger& known : S().fingers) {
        if (known.touch == touch && known.finger == finger) return known.id;
    }
    // Motion or lift of an untracked finger gives -1; only a press may add one.
    if (!create) return -1;
    // With ids 0 and 1 held, lifting 0 frees it, and the next finger down gets 0 rather than 2.
    int id = 0;
    while (std::any_of(S().fingers.begin(), S().fingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    S().fingers.push_back({touch, finger, id});
    return id;
}

void ForgetFinger(int id) {
    std::erase_if(S().fingers, [id](const Finger& finger) { return finger.id == id; });
}

/// Window points, y down, to screen pixels from the bottom left.
Vector2 MouseToPixels(Uint32 windowId, int x, int y) {
    // The mouse is reported in window points, while the screen counts pixels. A 640 by 360 window
    // over a 1280 by 720 screen scales by 2, so (100, 50) becomes (200, 720 - 100) = (200, 620).
    // With no such window, or a size of zero, the scale stays 1 and nothing is divided by zero.
    float scaleX = 1.0f, scaleY = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (width > 0 && height > 0) {
            scaleX = static_cast<float>(Screen::Width()) / static_cast<float>(width);
            scaleY = static_cast<float>(Screen::Height()) / static_cast<float>(height);
        }
    }
    return {static_cast<float>(x) * scaleX, static_cast<float>(Screen::Height()) - static_cast<float>(y) * scaleY};
}

/// Touches arrive as fractions of the window from its top left.
Vector2 FingerToPixels(float x, float y) {
    // On a 1280 by 720 screen, (0.25, 0.25) becomes (320, 540).
    return {x * static_cast<float>(Screen::Width()), (1.0f - y) * static_cast<float>(Screen::Height())};
}

// The engine counts left, right, middle as 0, 1, 2, unlike SDL's order. Other buttons give -1,
// which `HandleMouse` drops.
int MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void SetPaused(bool paused) {
    if (S().paused == paused) return;
    // Set before the broadcast, so a component that asks `Platform::Paused` from its callback gets
    // the new answer.
    S().paused = paused;
    if (paused) {
        RawInput::CancelPointers();
        // A forgotten finger has no id any more, so its late motion or lift is ignored instead of
        // reaching a cancelled pointer.
        S().fingers.clear();
    }
    Log::Info("[Platform] {}", paused ? "to the background" : "back in the foreground");
    World::BroadcastApplicationPause(paused);
}

void HandleMouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // Fingers come as finger events.
            RawInput::PointerMove(Pointer::MouseId,
                                  MouseToPixels(event.motion.windowID, event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MouseButton(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return;
            const Vector2 at = MouseToPixels(event.button.windowID, event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                RawInput::PointerDown(Pointer::MouseId, at, button);
            else
                RawInput::PointerUp(Pointer::MouseId, at, button);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL negates the amounts when the system scrolls in the flipped direction; this turns
            // them back, so one sign means one direction everywhere.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            RawInput::AddScroll(Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign);
            return;
        }
        default:
            return;
    }
}

void HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vector2 at = FingerToPixels(touch.x, touch.y);
    const int id = FingerId(touch.touchId, touch.fingerId, event.type == SDL_FINGERDOWN);
    if (id < 0) return;  // A finger that was down before the app was paused.
    if (event.type == SDL_FINGERDOWN)
        RawInput::PointerDown(id, at);
    else if (event.type == SDL_FINGERMOTION)
        RawInput::PointerMove(id, at);
    else {
        RawInput::PointerUp(id, at);
        ForgetFinger(id);
    }
}

void HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size goes on in points, as SDL reports it; without a handler the event is
            // dropped.
            if (S().resize) S().resize(window.data1, window.data2);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back straight to maximised, so either event ends the pause.
        // When nothing was paused, `SetPaused` returns at once.
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false);
            return;
        case SDL_WINDOWEVENT_LEAVE:
            RawInput::MouseLeft();
            return;
        default:
            return;
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            S().quit = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Keys go by where they sit (named as on a US keyboard), so W, A, S, D stay together on
            // every layout; typed text comes separately, as the layout makes it.
            const char* name = SDL_GetScancodeName(event.key.keysym.scancode);
            // SDL gives an empty name, not null, for a position it cannot name; the key's layout
            // name is tried next, and a key with neither is ignored.
            if (!name || !*name) name = SDL_GetKeyName(event.key.keysym.sym);
            if (name && *name) RawInput::SetKey(name, event.type == SDL_KEYDOWN);
            return;
        }
        case SDL_TEXTINPUT:
            RawInput::AddText(event.text.text);
            return;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            HandleMouse(event);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            return;
        default:
            Detail::HandleGamepadEvent(event);
            return;
    }
}

bool IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

void Platform::Install() {
    if (S().installed) return;
    S().installed = true;
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // A mouse stays a mouse; fingers stay fingers.
    // A failure here only warns: the hooks are still added and the game runs on.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) Log::Warning("[Platform] no system events: {}", SDL_GetError());
    S().gamepads = Detail::OpenGamepads();
    S().hook = Runtime::AddHook(FrameHook::Input, [] { PumpEvents(); });
    // After the interface has read this frame's pointers, so on-screen controls act in the same frame.
    S().actionsHook = Runtime::AddHook(FrameHook::Actions, [] { PlayerInput::UpdateAll(); });
}

void Platform::Shutdown() {
    if (!S().installed) return;
    Runtime::RemoveHook(S().hook);
    Runtime::RemoveHook(S().actionsHook);
    if (S().gamepads) Detail::CloseGamepads();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // Clears the quit and pause flags, the resize handler and the link opener too, so a later
    // `Install` starts from nothing and both callbacks must be set again. The hook ids above have
    // to be used before this.
    S() = State();
}

void Platform::PumpEvents() {
    // Both resets come before the poll; run after it, they would work on the events just read
    // instead of last frame's.
    RawInput::BeginFrame();
    Gamepads::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void Platform::SetResizeHandler(std::function<void(int, int)> handler) { S().resize = std::move(handler); }
bool Platform::QuitRequested() { return S().quit; }
// The same flag a system quit event sets. It stays set until `Shutdown`.
void Platform::Quit() { S().quit = true; }
bool Platform::Paused() { return S().paused; }

bool Platform::OpenLink(std::string_view url) {
    // Checked ahead of the replacement opener, so that one also receives only http and https
    // addresses.
    if (!IsWebAddress(url)) {
        Log::Warning("[Platform] refused to open \"{}\": only http and https links are opened", url);
        return false;
    }
    if (S().opener) return S().opener(url);
    // A string view need not end in a null character, which `SDL_OpenURL` needs.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("[Platform] could not open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

void Platform::SetLinkOpener(std::function<bool(std::string_view)> opener) { S().opener = std::move(opener); }

std::string_view Platform::Name() { return SDL_GetPlatform(); }

}  // namespace Engine
