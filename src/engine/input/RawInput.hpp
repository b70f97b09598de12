#pragma once
// The plain state of the devices this frame: pointers (the mouse and each finger), keys, typed text and the
// on-screen controls. The platform's event pump feeds it at the start of a frame (tests and tools may feed
// it too); the interface and the action maps read it. Positions are pixels from the bottom left.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include "engine/math/Math.hpp"

namespace Engine {

enum class PointerPhase : uint8_t {
    Began,       ///< Went down this frame.
    Moved,       ///< Down, and moved this frame.
    Stationary,  ///< Down, and still.
    Ended,       ///< Went up this frame; gone next frame.
    Canceled,    ///< Lost (the app went to the background); gone next frame.
    Hover,       ///< The mouse, with no button held.
};

struct Pointer {
    static constexpr int MouseId = -1;
    int id = MouseId;  ///< A finger's id, stable while it is down, or `MouseId`.
    PointerPhase phase = PointerPhase::Hover;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};          ///< Movement this frame.
    Vector2 pressPosition{0.0f};  ///< Where it went down.
    int button = 0;               ///< Mouse: 0 left, 1 right, 2 middle.
    bool IsDown() const {
        return phase == PointerPhase::Began || phase == PointerPhase::Moved || phase == PointerPhase::Stationary;
    }
};

class RawInput {
public:
    /// Every pointer this frame, the mouse first when it is over the window, then fingers by when they began.
    static std::span<const Pointer> Pointers();
    /// Fingers only (not the mouse), as phones report touches.
    static int TouchCount();
    static const Pointer* FindPointer(int id);
    static Vector2 MousePosition();
    static bool MouseButton(int button);      ///< Held.
    static bool MouseButtonDown(int button);  ///< Pressed this frame.
    static bool MouseButtonUp(int button);    ///< Released this frame.
    static Vector2 Scroll();                  ///< Wheel this frame; y up is away from the user.

    /// Keys by SDL's key names ("Space", "Left", "A", "Escape", "Return"), for the key at that place on a
    /// US keyboard whatever the layout, so W, A, S, D stay together.
    static bool Key(std::string_view name);
    static bool KeyDown(std::string_view name);
    static bool KeyUp(std::string_view name);
    /// UTF-8 text typed this frame.
    static const std::string& Text();

    /// On-screen controls, by name ("Stick", "Pass"): a stick is in -1..1 per axis, a button 0 or 1.
    static void SetVirtual(std::string_view control, Vector2 value);
    static Vector2 Virtual(std::string_view control);

    /// The device that gave the last input: "Keyboard", "Mouse", "Touchscreen", "Gamepad" or "".
    static const std::string& LastDevice();

    // Feeding, by the event pump and by tests.
    static void BeginFrame();  ///< Retires ended pointers, settles phases and clears per-frame state.
    static void PointerDown(int id, Vector2 position, int button = 0);
    static void PointerMove(int id, Vector2 position);
    static void PointerUp(int id, Vector2 position, int button = 0);
    static void CancelPointers();
    static void MouseLeft();  ///< The mouse left the window.
    static void AddScroll(Vector2 amount);
    static void SetKey(std::string_view name, bool down);
    static void AddText(std::string_view utf8);
    static void NoteDevice(std::string_view device);
    static void Reset();
};

}  // namespace Engine
