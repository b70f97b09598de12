#pragma once
// Routes pointers to interface objects and keeps the focused control.
//
// Every pointer of `RawInput::Pointers()` (the mouse and each finger) is followed on its own: what it hovers,
// what it pressed, what it drags. A pointer hits the top-most graphic under it: canvases from the highest
// sort order down, and inside a canvas the graphic drawn last first, skipping graphics that are not raycast
// targets, lie outside their masks, or sit under a canvas group that lets raycasts through. A canvas group
// that is not interactable still stops the pointer; controls under it ignore it.
//
// `Process` runs in the frame's Input hook, after the platform's event pump, so controls change before any
// Update sees the frame. Handlers may destroy anything, their own object included: everything held between
// frames is a `Ref`.
#include <span>
#include "engine/ui/PointerEvents.hpp"

namespace Engine {

class EventSystem {
public:
    struct Settings {
        float dragThreshold = 8.0f;  ///< Points a pointer must move before a drag begins.
    };
    static Settings& GetSettings();

    /// Whether the interface is ever seen (true unless turned off). A program without a window turns it
    /// off: canvases are then laid out only when a pointer, a raycast or a draw needs them.
    static void SetShown(bool shown);

    /// Reads this frame's pointers and sends the events. Call once per frame.
    static void Process();
    /// The top-most object whose graphic is under `pixel` (screen pixels from the bottom left), or null.
    static GameObject* Raycast(Vector2 pixel);
    /// Whether a pointer at the centre of the object's rectangle would reach it (or something below it):
    /// it is active, drawn and not covered. Tools tap controls by name this way.
    static bool IsReachable(const GameObject& object);
    /// Whether any pointer is over the object or something below it.
    static bool IsHovered(const GameObject& object);
    /// Whether the pointer with this id is over an interface graphic (so game input can ignore it).
    static bool IsPointerOverUi(int pointerId);

    /// The focused control's object, or null. A press moves the focus to the pressed control when that control
    /// asks for it (`Selectable::focusOnPress`), and clears it otherwise.
    static GameObject* Focused();
    /// Focuses an object (null clears); its select handlers hear it, the previous one's deselect handlers.
    static void SetFocused(GameObject* object);
    /// Sends submit to the focused object's handlers.
    static void Submit();

    /// Forgets every pointer and the focus (scene changes, tests).
    static void Reset();
};

}  // namespace Engine
