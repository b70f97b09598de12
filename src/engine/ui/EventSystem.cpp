/*
 * Turns each frame's raw pointers into enter, exit, down, up, click, drag and scroll calls on
 * scene objects, and keeps the one focused object for select and submit. `Process` lays out the
 * canvases, then for each pointer finds the top graphic with `Hit`, updates the hovered chain and
 * runs `Press`, `Drag` and `Release` on that pointer's record. Handlers are called through `Send`,
 * which marks the layout stale so that the next pointer's hit test collects again. All state sits
 * in one static object shared by the static methods.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <vector>

#include "engine/input/RawInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

namespace {

// What one pointer holds from frame to frame. `hovered` runs from the object hit up to its root.
// `press`, `click` and `drag` are searched for separately, so they can be three different objects.
struct Tracked {
    int id = 0;
    bool seen = false;
    bool down = false;
    bool dragging = false;
    // Set by a press, cleared when something other than the click target takes the drag.
    bool eligibleForClick = false;
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> press, click, drag;
};

struct State {
    EventSystem::Settings settings;
    std::vector<Tracked> tracked;
    std::vector<Ref<GameObject>> chain;  // Scratch: what a pointer hovered before this frame.
    Ref<GameObject> focused;
    bool stale = true;  // A handler ran since the canvases were last collected.
    bool shown = true;
};

State& S() {
    static State state;
    return state;
}

// Calls each live, enabled component of the object that implements `Interface`. A null or dead
// object is ignored, so callers can pass what a `Ref` yields without checking.
template <class Interface, class Call>
void Send(GameObject* object, Call call) {
    if (!object || !object->IsAlive()) return;
    // A handler may move, hide or destroy graphics, so what was collected before it cannot be
    // relied on by the next hit test.
    S().stale = true;
    // By index: a handler may add components, or destroy this object, while we walk.
    for (size_t i = 0; i < object->Components().size() && object->IsAlive(); ++i) {
        Component* component = object->Components()[i].get();
        if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Interface*>(component)) call(*handler);
    }
}

// Applies the same test as `Send`, so an object found by it has a component that would take the
// call at that moment.
template <class Interface>
bool Handles(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsAlive() && component->IsActiveAndEnabled() && dynamic_cast<Interface*>(component.get()))
            return true;
    }
    return false;
}

// Returns the nearest object that handles `Interface`, starting at `from` and going up through its
// parents. This is how a press on a label inside a button reaches the button. Null in gives null
// out.
template <class Interface>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* at = from; at && at->IsAlive();) {
        if (Handles<Interface>(*at)) return at;
        Transform* parent = at->GetTransform().Parent();
        at = parent ? &parent->Owner() : nullptr;
    }
    return nullptr;
}

// True when `target` is the object hit or one of its ancestors; a null `hit` is in no chain.
bool InChain(GameObject* hit, const GameObject* target) {
    for (GameObject* at = hit; at; at = at->GetTransform().Parent() ? &at->GetTransform().Parent()->Owner() : nullptr) {
        if (at == target) return true;
    }
    return false;
}

// `All` is in drawing order, so both loops run backwards to meet the top-most graphic first.
// `pixelsPerUnit` is written only on a hit and otherwise keeps the caller's value. With `collect`
// false the lists of the last `Collect` are used as they are.
GameObject* Hit(Vector2 pixel, float& pixelsPerUnit, bool collect) {
    const auto canvases = Canvas::All();
    for (size_t c = canvases.size(); c-- > 0;) {
        Canvas* canvas = canvases[c];
        if (canvas->Mode() != Canvas::RenderMode::Screen) continue;
        if (collect) canvas->Collect();
        const float scale = canvas->ScaleFactor();
        // Collected rectangles and clips are in canvas units: at scale 2, pixel 600 is tested as
        // 300.
        const Vector2 point = pixel / scale;
        const auto drawn = canvas->LastCollected();
        for (size_t i = drawn.size(); i-- > 0;) {
            const DrawnGraphic& entry = drawn[i];
            // The list may be older than the latest changes, so the graphic's present state is
            // asked again here and below.
            if (!entry.blocksRaycasts || !entry.graphic->IsAlive() || !entry.graphic->RaycastTarget()) continue;
            if (!entry.graphic->IsActiveAndEnabled()) continue;
            if (entry.clip && !entry.clip->Contains(point)) continue;
            if (!entry.rect.Contains(point)) continue;
            pixelsPerUnit = scale;
            return &entry.graphic->Owner();
        }
    }
    return nullptr;
}

// Sends exits and enters only for the difference between the old and new chains. Moving from a
// button to its neighbour in the same panel exits the first and enters the second, while the panel
// hears nothing. Exits go from the innermost object outwards, enters from the outermost inwards. A
// null `hit` empties the chain.
void UpdateHover(Tracked& tracked, GameObject* hit, const PointerEventData& event) {
    // The new chain goes in first, so handlers asking what is hovered already get the answer of this frame.
    auto& previous = S().chain;
    previous.clear();
    // Swapping rather than copying lets both vectors keep their storage from frame to frame.
    std::swap(previous, tracked.hovered);
    for (GameObject* at = hit; at; at = at->GetTransform().Parent() ? &at->GetTransform().Parent()->Owner() : nullptr)
        tracked.hovered.emplace_back(at);
    const auto& now = tracked.hovered;
    for (const Ref<GameObject>& old : previous) {
        if (old && std::find(now.begin(), now.end(), old) == now.end())
            Send<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    }
    for (size_t i = now.size(); i-- > 0;) {
        const Ref<GameObject> entered = now[i];
        if (entered && std::find(previous.begin(), previous.end(), entered) == previous.end())
            Send<IPointerEnterHandler>(entered.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
}

// Moves the focus first, then records who would take a click and a drag, and only then sends the
// down event. The targets are looked up after the focus handlers have run, so they reflect what
// those handlers changed.
void Press(Tracked& tracked, GameObject* hit, const PointerEventData& event) {
    tracked.down = true;
    tracked.dragging = false;
    tracked.eligibleForClick = true;
    // A press elsewhere ends the focus; a press on a control takes it only if the control asks for that.
    GameObject* selectable = FindHandler<ISelectHandler>(hit);
    if (selectable) {
        // The range is bound to the object's components before the loop starts, so clearing
        // `selectable` inside does not disturb the walk. A null result makes the call below clear
        // the focus.
        for (const auto& component : selectable->Components()) {
            if (auto* control = dynamic_cast<Selectable*>(component.get()); control && !control->focusOnPress)
                selectable = nullptr;
        }
    }
    if (selectable != EventSystem::Focused()) EventSystem::SetFocused(selectable);
    tracked.click = FindHandler<IPointerClickHandler>(hit);
    tracked.drag = FindHandler<IDragHandler>(hit);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    tracked.press = down;
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

// Starts a drag once the pointer is far enough from where it was pressed, then reports its
// movement. Coming back near the start does not end a drag that has begun.
void Drag(Tracked& tracked, PointerEventData& event) {
    if (!tracked.dragging && tracked.drag) {
        // The setting is scaled to screen pixels: 8 at 2 pixels per unit asks for 16 pixels.
        const float threshold = S().settings.dragThreshold * event.pixelsPerUnit;
        if (glm::length(event.position - event.pressPosition) >= threshold) {
            tracked.dragging = true;
            event.dragging = true;
            // A drag taken by something other than the pressed control cancels that control's press.
            if (tracked.click != tracked.drag) {
                // Take a button in a scroll view: the button holds the press and click, the view
                // the drag. The button gets its up event now and no click later. If the dragging
                // object also holds the press, it keeps it until `Release`.
                tracked.eligibleForClick = false;
                if (tracked.press != tracked.drag) {
                    Send<IPointerUpHandler>(tracked.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
                    tracked.press.Reset();
                }
            }
            Send<IBeginDragHandler>(tracked.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
        }
    }
    event.dragging = tracked.dragging;
    // A pointer held still sends no drag events; the frame that begins a drag may send both begin
    // and drag.
    if (tracked.dragging && event.delta != Vector2(0.0f))
        Send<IDragHandler>(tracked.drag.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
}

// Sends up, then click, then end of drag. A canceled release still sends the first and last, so
// handlers can undo their pressed or dragging state, but never a click. A click also needs the
// pointer to be over the click target or something below it.
void Release(Tracked& tracked, GameObject* hit, PointerEventData& event, bool canceled) {
    event.dragging = tracked.dragging;
    Send<IPointerUpHandler>(tracked.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (!canceled && tracked.eligibleForClick && tracked.click && InChain(hit, tracked.click.Get()))
        Send<IPointerClickHandler>(tracked.click.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    if (tracked.dragging) Send<IEndDragHandler>(tracked.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    // Cleared last, because the sends above read these fields.
    tracked.down = tracked.dragging = tracked.eligibleForClick = false;
    tracked.press.Reset();
    tracked.click.Reset();
    tracked.drag.Reset();
}

// Finds the pointer's record or adds one. Adding can move the vector's elements, so the returned
// reference holds only until the next new id is tracked.
Tracked& Track(int id) {
    for (Tracked& tracked : S().tracked) {
        if (tracked.id == id) return tracked;
    }
    Tracked& added = S().tracked.emplace_back();
    added.id = id;
    added.hovered.reserve(16);
    return added;
}

}  // namespace

EventSystem::Settings& EventSystem::GetSettings() { return S().settings; }

void EventSystem::Process() {
    State& s = S();
    // Records still unseen after the pointer loop belong to pointers that are gone, and are
    // dropped at the end.
    for (Tracked& tracked : s.tracked) tracked.seen = false;
    // Lays every canvas out once a frame, pointers or not, so rectangles are current before Update; unseen,
    // only a pointer needs them, and `Hit` collects for it.
    if (s.shown) {
        for (Canvas* canvas : Canvas::All()) canvas->Collect();
        s.stale = false;
    } else {
        s.stale = true;
    }
    for (const Pointer& pointer : RawInput::Pointers()) {
        Tracked& tracked = Track(pointer.id);
        tracked.seen = true;
        PointerEventData event;
        event.pointerId = pointer.id;
        event.button = pointer.button;
        event.position = pointer.position;
        event.delta = pointer.delta;
        event.pressPosition = pointer.pressPosition;
        GameObject* hit = nullptr;
        // A canceled pointer hits nothing, so it skips the hit test and leaves `stale` for the
        // next pointer.
        if (pointer.phase != PointerPhase::Canceled) {
            hit = Hit(pointer.position, event.pixelsPerUnit, s.stale);
            // The layout is fresh now; any `Send` below sets the flag again. With two fingers, the
            // second collects again only if the first one's events reached an object.
            s.stale = false;
        }
        event.hit = hit;
        const bool finger = pointer.id != Pointer::MouseId;
        switch (pointer.phase) {
            case PointerPhase::Began:
                // Hover comes before press, so an object hears enter before down.
                UpdateHover(tracked, hit, event);
                Press(tracked, hit, event);
                break;
            case PointerPhase::Moved:
            case PointerPhase::Stationary:
                UpdateHover(tracked, hit, event);
                if (!tracked.down) Press(tracked, hit, event);  // Went down while we were not looking.
                Drag(tracked, event);
                break;
            case PointerPhase::Ended:
                UpdateHover(tracked, hit, event);
                if (!tracked.down) Press(tracked, hit, event);  // Down and up within one frame.
                Drag(tracked, event);
                Release(tracked, hit, event, false);
                // A lifted finger is over nothing, while the mouse goes on hovering where it was
                // released.
                if (finger) UpdateHover(tracked, nullptr, event);
                break;
            case PointerPhase::Canceled:
                Release(tracked, nullptr, event, true);
                UpdateHover(tracked, nullptr, event);
                break;
            case PointerPhase::Hover:
                // The pointer was down but is now only hovering, so its release was not seen as
                // `Ended`. It is treated as an ordinary one and can still click.
                if (tracked.down) Release(tracked, hit, event, false);
                UpdateHover(tracked, hit, event);
                break;
        }
        if (!finger && RawInput::Scroll() != Vector2(0.0f)) {
            event.scroll = RawInput::Scroll();
            Send<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(event); });
        }
    }
    // Pointers that vanished (the mouse left the window): let go of what they held.
    for (Tracked& tracked : s.tracked) {
        if (tracked.seen) continue;
        PointerEventData event;
        event.pointerId = tracked.id;
        // Released as canceled, so nothing is clicked by a pointer that disappeared.
        if (tracked.down) Release(tracked, nullptr, event, true);
        UpdateHover(tracked, nullptr, event);
    }
    // Erased after the loop, since erasing shifts the records that the loop refers to.
    std::erase_if(s.tracked, [](const Tracked& tracked) { return !tracked.seen; });
}

void EventSystem::SetShown(bool shown) { S().shown = shown; }

// Collects every screen canvas it tries, whatever `stale` says, so the answer fits changes made
// since `Process`.
GameObject* EventSystem::Raycast(Vector2 pixel) {
    float scale = 1.0f;
    return Hit(pixel, scale, true);
}

bool EventSystem::IsHovered(const GameObject& object) {
    for (const Tracked& tracked : S().tracked) {
        for (const Ref<GameObject>& hovered : tracked.hovered) {
            if (hovered == &object) return true;
        }
    }
    return false;
}

bool EventSystem::IsReachable(const GameObject& object) {
    if (!object.IsAlive() || !object.ActiveInHierarchy()) return false;
    const auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas || canvas->Mode() != Canvas::RenderMode::Screen) return false;
    return InChain(Raycast(rect->ScreenRect().Center()), &object);
}

bool EventSystem::IsPointerOverUi(int pointerId) {
    const Pointer* pointer = RawInput::FindPointer(pointerId);
    // An id that no current pointer has gives false.
    return pointer && Raycast(pointer->position);
}

GameObject* EventSystem::Focused() { return S().focused.Get(); }

void EventSystem::SetFocused(GameObject* object) {
    Ref<GameObject> next(object);
    if (next == S().focused && (object != nullptr) == static_cast<bool>(S().focused)) return;
    Ref<GameObject> previous = S().focused;
    // Stored before any handler runs, so `Focused` already gives the new object inside
    // `OnDeselect`.
    S().focused = next;
    Send<ISelectHandler>(previous.Get(), [](ISelectHandler& h) { h.OnDeselect(); });
    // An `OnDeselect` handler may itself move the focus; the object first asked for is then not
    // told that it was selected.
    if (S().focused == next) Send<ISelectHandler>(next.Get(), [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Submit() {
    Send<ISubmitHandler>(S().focused.Get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

// Sends no exit, up or deselect events; the records are simply dropped.
void EventSystem::Reset() {
    S().tracked.clear();
    S().focused.Reset();
    S().stale = true;
}

}  // namespace Engine
