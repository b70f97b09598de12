#pragma once
// What interface components implement to hear pointers. A component may implement any of them; the event
// goes to the nearest object, from the one hit up through its parents, that has an enabled component
// implementing it. Enter and exit go to every object the pointer comes onto or leaves, not only the nearest.
#include "engine/math/Math.hpp"

namespace Engine {

class GameObject;
class Canvas;

struct PointerEventData {
    int pointerId = -1;           ///< `Pointer::MouseId` or a finger's id.
    int button = 0;               ///< Mouse button; 0 for fingers.
    Vector2 position{0.0f};       ///< Pixels from the screen's bottom left.
    Vector2 delta{0.0f};          ///< Pixels moved this frame.
    Vector2 pressPosition{0.0f};  ///< Where it went down.
    Vector2 scroll{0.0f};         ///< Wheel this frame, for scroll handlers.
    float pixelsPerUnit = 1.0f;   ///< Of the canvas that was hit: divide pixels by it for canvas units.
    bool dragging = false;
    GameObject* hit = nullptr;  ///< The object under the pointer now (valid during the call only).
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
/// Released over the object it went down on, without a drag taken by someone else in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};
/// The focused (selected) control changes: by a press, or by code such as a gamepad cursor.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
/// The focused control is confirmed (Enter, or a gamepad's submit).
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace Engine
