/*
 * Posts made-up input and system events to SDL's own queue, so they take the same path as real
 * ones. The methods fill a zeroed event and pass it to `Post`, which stamps and pushes it. Nothing
 * happens until the queue is next polled, as `Platform::PumpEvents` does each frame. A true result
 * therefore means queued, not yet handled.
 */
#include "engine/platform/SystemEvents.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Engine {
namespace {

constexpr SDL_TouchID DriverTouch = 1;  // Posted fingers share one made-up touch device.

// `SDL_PushEvent` gives 1 when the event was queued, 0 when a filter dropped it and a negative
// value on error, so the last two both count as failure.
bool Post(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    return SDL_PushEvent(&event) == 1;
}

// Falls back from keyboard focus to mouse focus, then to 0. With 0, `Platform` finds no window and
// takes mouse points as pixels, unscaled.
Uint32 AnyWindow() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window) window = SDL_GetMouseFocus();
    return window ? SDL_GetWindowID(window) : 0;
}

// The reverse of the numbering in `Platform`; any number but 1 and 2 is sent as the left button.
Uint8 SdlButton(int button) {
    switch (button) {
        case 1:
            return SDL_BUTTON_RIGHT;
        case 2:
            return SDL_BUTTON_MIDDLE;
        default:
            return SDL_BUTTON_LEFT;
    }
}

bool Simple(Uint32 type) {
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    return Post(event);
}

}  // namespace

// The position is a fraction of the window, not pixels: (0.5, 0.25) arrives as (640, 540) on a
// 1280 by 720 screen. A finger must go down first, since `Platform` ignores moves and lifts of one
// it does not track.
bool SystemEvents::Finger(int finger, TouchAction action, Vector2 fromTopLeft) {
    SDL_Event event;
    SDL_zero(event);
    event.type = action == TouchAction::Down   ? SDL_FINGERDOWN
                 : action == TouchAction::Move ? SDL_FINGERMOTION
                                               : SDL_FINGERUP;
    event.tfinger.touchId = DriverTouch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = fromTopLeft.x;
    event.tfinger.y = fromTopLeft.y;
    event.tfinger.pressure = action == TouchAction::Up ? 0.0f : 1.0f;
    event.tfinger.windowID = AnyWindow();
    return Post(event);
}

bool SystemEvents::MouseMove(Vector2 point) {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = AnyWindow();
    // SDL keeps whole points here, so the fraction is cut off: 10.9 becomes 10.
    event.motion.x = static_cast<Sint32>(point.x);
    event.motion.y = static_cast<Sint32>(point.y);
    return Post(event);
}

bool SystemEvents::MouseButton(int button, bool down, Vector2 point) {
    SDL_Event event;
    SDL_zero(event);
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = AnyWindow();
    event.button.button = SdlButton(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(point.x);
    event.button.y = static_cast<Sint32>(point.y);
    return Post(event);
}

bool SystemEvents::Wheel(Vector2 amount) {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = AnyWindow();
    // `Platform` reads the precise amounts, which keep fractions; the whole-number fields below
    // turn 0.5 into 0.
    event.wheel.preciseX = amount.x;
    event.wheel.preciseY = amount.y;
    event.wheel.x = static_cast<Sint32>(amount.x);
    event.wheel.y = static_cast<Sint32>(amount.y);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return Post(event);
}

bool SystemEvents::Key(std::string_view name, bool down) {
    const std::string text(name);
    SDL_Scancode scancode = SDL_GetScancodeFromName(text.c_str());
    // The name is tried as a key position first, then as a layout key, whose position is looked up
    // next. False comes back only when neither lookup knows it.
    const SDL_Keycode key =
        scancode == SDL_SCANCODE_UNKNOWN ? SDL_GetKeyFromName(text.c_str()) : SDL_GetKeyFromScancode(scancode);
    if (scancode == SDL_SCANCODE_UNKNOWN) scancode = SDL_GetScancodeFromKey(key);
    if (key == SDLK_UNKNOWN && scancode == SDL_SCANCODE_UNKNOWN) return false;
    SDL_Event event;
    SDL_zero(event);
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = AnyWindow();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    return Post(event);
}

bool SystemEvents::Text(std::string_view utf8) {
    // The queue carries text in pieces of at most 31 bytes; split only between whole characters.
    while (!utf8.empty()) {
        // For 30 ASCII letters and a two-byte character, the cut at 31 would land on that
        // character's second byte, so it steps back to 30 and the character goes in the next
        // piece.
        size_t length = std::min(utf8.size(), sizeof(SDL_TextInputEvent::text) - 1);
        auto continuation = [&](size_t at) { return (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80; };
        while (length < utf8.size() && length > 0 && continuation(length)) --length;
        SDL_Event event;
        SDL_zero(event);
        event.type = SDL_TEXTINPUT;
        event.text.windowID = AnyWindow();
        // The zeroed event leaves a null after the copied bytes, which ends the text for its
        // reader.
        std::memcpy(event.text.text, utf8.data(), length);
        // Pieces posted before a failure stay in the queue, so the text may arrive in part.
        if (!Post(event)) return false;
        utf8.remove_prefix(length);
    }
    return true;
}

bool SystemEvents::Background() { return Simple(SDL_APP_WILLENTERBACKGROUND); }
bool SystemEvents::Foreground() { return Simple(SDL_APP_DIDENTERFOREGROUND); }
bool SystemEvents::Quit() { return Simple(SDL_QUIT); }

// Only reports a new size, in points, to the resize handler; the window itself is not resized.
bool SystemEvents::Resize(int width, int height) {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.windowID = AnyWindow();
    event.window.data1 = width;
    event.window.data2 = height;
    return Post(event);
}

}  // namespace Engine
