/*
 * Moves a cursor between interface elements by stick. `Register` enters elements into static layer
 * tables, and the highest enabled layer is the active one, which stick moves and automatic snaps
 * search. `OnNavigate` just stores the stick's direction; `Update` turns it into moves at a
 * limited rate, follows the pointed element and scrolls its view. Both `MoveByStick` and
 * `AutoSnap` end in `Snap`, the one place that points at a new element. An element can vanish
 * between frames or during a wait, so its entry is asked through `Get` before the element is used.
 */
#include "widgets/gamepad/SnapManager.hpp"

#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Canvas.hpp"
#include "widgets/interactive/InteractiveInput.hpp"
#include "widgets/navigation/NavigationScrollSnapper.hpp"

namespace Morwick::UI::GamepadInput {

namespace {
Engine::Vector2 ScreenOf(const ISnappable& snappable) {
    const Engine::Vector3 at = snappable.position();
    return {at.x, at.y};
}

/// Unsigned degrees between two vectors; 0 when either is (nearly) zero.
float AngleBetween(Engine::Vector2 a, Engine::Vector2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}
}  // namespace

// The interface itself tells nothing about lifetime, so a cast across to `Engine::Object` supplies
// the reference to watch. For a snappable that is no such object `life` stays empty and `Get`
// returns null.
SnapEntry SnapEntry::Of(ISnappable* snappable) {
    SnapEntry entry;
    entry.snappable = snappable;
    if (auto* object = dynamic_cast<Engine::Object*>(snappable)) entry.life = Engine::Ref<Engine::Object>(object);
    return entry;
}

// Once `life` is empty the raw pointer may dangle; it is then good for comparing, as in
// `UnRegister`, but not for calls.
ISnappable* SnapEntry::Get() const { return snappable && life ? snappable : nullptr; }

bool SnapManager::LAYER::Holds(const ISnappable* snappable) const {
    return snappable && std::any_of(List.begin(), List.end(), [&](const SnapEntry& e) { return e.Get() == snappable; });
}

void SnapManager::LAYER::SetLastPointed(ISnappable* snappable) {
    LastPointed = SnapEntry::Of(snappable);
    if (Engine::Log::Enabled(Engine::Log::Level::Debug))
        Engine::Log::Debug("LastPointed on layer {} assigned {}", layer,
                           snappable ? snappable->gObject().Name() : std::string("none"));
}

// Static rather than part of the manager, so panels can register while no manager exists.
std::array<SnapManager::LAYER, SnapManager::MAX_LAYERS>& SnapManager::Layers() {
    static std::array<LAYER, MAX_LAYERS> layers;
    return layers;
}

// Numbers past the end wrap round: `MAX_LAYERS` itself means layer 0.
SnapManager::LAYER& SnapManager::Layer(uint8_t layer) { return Layers().at(layer % MAX_LAYERS); }

void SnapManager::Clear() {
    for (size_t i = 0; i < Layers().size(); ++i) {
        Layers()[i] = LAYER{};
        Layers()[i].layer = static_cast<uint8_t>(i);
    }
    if (SnapManager* manager = Current()) {
        manager->activeLayer = 0;
        manager->currentPointed = {};
    }
}

// Sets the permission only; the next `Update` turns the cursor on if the control scheme allows it.
void SnapManager::Enable() {
    if (SnapManager* manager = Current()) manager->isAllowed = true;
}

void SnapManager::Disable() {
    if (SnapManager* manager = Current()) manager->isAllowed = false;
}

void SnapManager::FixNulls() {
    for (LAYER& layer : Layers()) {
        std::erase_if(layer.List, [](const SnapEntry& e) { return e.Get() == nullptr; });
        // Checked after the list is cleaned, so a remembered element that was destroyed or taken
        // out is forgotten too.
        if (!layer.Holds(layer.LastPointed.Get())) layer.LastPointed = {};
    }
}

void SnapManager::Awake() {
    // The tables outlive a manager, so what an earlier one left is dropped here, as is anything
    // registered before this call.
    Clear();
    activeLayer = 0;
    inputListener = Input::UiInput::Listen("UI", 0);
    inputListener->RegisterAction("Navigate", [this](const Engine::InputContext& c) { return OnNavigate(c); });
    inputListener->RegisterAction("Submit", [this](const Engine::InputContext& c) { return OnSubmit(c); });
}

// The registered actions capture `this`, so the listener must not outlive the manager.
void SnapManager::OnDestroy() { inputListener.reset(); }

bool SnapManager::OnNavigate(const Engine::InputContext& context) {
    if (!isAllowed) return false;
    currentPointerDirection = Utilities::InteractiveInput::Current() ? Engine::Vector2(0.0f) : context.value;
    // Letting the stick go cancels the repeat delay, so the next push moves at once while a held
    // stick keeps its pace.
    if (glm::length(currentPointerDirection) < minInputMagnitude) nextSnap = 0.0;
    return false;
}

bool SnapManager::OnSubmit(const Engine::InputContext& context) {
    if (!isAllowed || context.value.x < 1.0f) return false;
    Engine::Log::Debug("Submit {}", Engine::Time::GameTime());
    // An element pointed at on a lower layer must not be clicked while a higher layer covers it.
    if (ISnappable* pointed = currentPointed.Get(); pointed && activeLayer == currentPointedLayer) {
        pointed->OnClick();
    }
    return false;
}

bool SnapManager::IsInLayer(const ISnappable* snappable) const { return Layers()[activeLayer].Holds(snappable); }

void SnapManager::SetEnabled(bool enabled) {
    m_isEnabled = enabled;
    UpdateVisual();
}

void SnapManager::UpdateVisual() {
    // A frame that marks nothing would stay where the last page left it, over whatever comes next.
    ISnappable* pointed = currentPointed.Get();
    const bool show = m_isEnabled && pointed && pointed->gObject().ActiveInHierarchy();
    if (Engine::GameObject* visual = gamepadCursorPanel.Get(); visual && visual->ActiveSelf() != show)
        visual->SetActive(show);
    // The focus below is touched only when the visibility changes; otherwise this call, made every
    // frame, would keep pulling the focus back.
    if (show == shown_) return;
    shown_ = show;
    if (show) {
        // It starts on the element, not where it was last seen; the focus (the control's own frame) joins it.
        framed_ = currentPointed;
        glide_ = false;
        Engine::EventSystem::SetFocused(&pointed->gObject());
    } else if (Engine::GameObject* framed = framed_.Get() ? &framed_.Get()->gObject() : nullptr;
               framed && Engine::EventSystem::Focused() == framed) {
        // Cleared only while it still rests on the framed element; a focus that moved elsewhere is
        // left alone.
        Engine::EventSystem::SetFocused(nullptr);
    }
}

// The highest enabled layer wins, and 0 stands in when there is none. With layers 0 and 2 enabled
// the result is 2; once 2 is switched off it falls back to 0.
void SnapManager::UpdateActiveLayer() {
    activeLayer = 0;
    for (int i = MAX_LAYERS - 1; i >= 0; --i) {
        if (Layers()[static_cast<size_t>(i)].IsEnabled) {
            activeLayer = static_cast<uint8_t>(i);
            break;
        }
    }
    Engine::Log::Debug("[SnapManager] Active layer: {}", activeLayer);
}

bool SnapManager::Activatable() const {
    const std::string scheme = Input::UiInput::ControlScheme();
    return scheme == "XBoxController" || scheme == "Gamepad" || scheme == "Joystick" || scheme == "Keyboard&Mouse";
}

void SnapManager::Update() {
    const bool activatable = Activatable();
    if (m_isEnabled && (!isAllowed || !activatable))
        SetEnabled(false);
    else if (!m_isEnabled && isAllowed && activatable)
        SetEnabled(true);

    if (debugActiveLayer) {
        // Works as a one-time switch: setting the flag prints the state once.
        debugActiveLayer = false;
        Engine::Log::Debug("active layer: {}", activeLayer);
        if (ISnappable* pointed = currentPointed.Get())
            Engine::Log::Debug("active snapped: {}", pointed->gObject().Name());
        for (const SnapEntry& entry : Layers()[activeLayer].List) {
            if (ISnappable* s = entry.Get())
                Engine::Log::Debug("{} is interactable: {}", s->gObject().Name(), s->isSnappable());
        }
    }

    UpdateVisual();
    const double time = Engine::Time::GameTime();
    // Runs before the check of `m_isEnabled`, so a scroll already begun can finish with the cursor
    // off.
    SnapScrollRect(time);
    if (!m_isEnabled) return;
    // Has to come before the stick move, which measures its distances from the position refreshed
    // here.
    UpdateSnapPosition();
    if (time < nextSnap - 1e-6) return;  // Slack for the rounding of frame times.
    MoveByStick(time);
}

void SnapManager::MoveByStick(double time) {
    Engine::Vector2 stick = currentPointerDirection;
    ISnappable* pointed = currentPointed.Get();
    // With the sideways part gone, a purely horizontal push falls below the minimum and moves
    // nothing.
    if (pointed && pointed->blockHorizontalNavigation()) stick.x = 0.0f;
    if (glm::length(stick) < minInputMagnitude) return;

    const float p = distanceOrAnglePower;
    ISnappable* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    // Only read here: the snap that may change the layer comes after the loop.
    for (const SnapEntry& entry : Layers()[activeLayer].List) {
        ISnappable* candidate = entry.Get();
        if (!candidate || candidate == pointed || !candidate->isSnappable()) continue;
        const Engine::Vector2 d = ScreenOf(*candidate) - currentPointerPosition;
        const float angle = AngleBetween(d, stick);
        // A candidate exactly on the limit stays: allow for the rounding of the angle.
        if (angle > minSnapAngle + 1e-3f) continue;
        // The lowest score wins; p weighs degrees against pixels, 1 counting the angle alone and 0
        // the distance alone. At p = 0.5 a candidate 100 px away at 10° scores 55 and one 60 px
        // away at 40° scores 50, so the second is taken, provided both pass the angle limit.
        const float score = angle * p + glm::length(d) * (1.0f - p);
        if (score < bestScore) {  // Strictly lower: the earlier registration keeps a tie.
            bestScore = score;
            best = candidate;
        }
    }
    if (best) Snap(time, *best);
}

void SnapManager::Snap(double time, ISnappable& target) {
    if (ISnappable* old = currentPointed.Get()) {
        // The old element is remembered on the layer it was pointed on, so this must happen before
        // `currentPointedLayer` changes.
        Layers()[currentPointedLayer].SetLastPointed(old);
        old->OnSnapLeft();
    }
    currentPointedLayer = activeLayer;
    Engine::Log::Debug("Snapped: {}", target.gObject().Name());
    currentPointed = SnapEntry::Of(&target);
    // With the cursor on, the snapped element is the interface's focus too, so it shows its focus frame.
    if (m_isEnabled) Engine::EventSystem::SetFocused(&target.gObject());

    Engine::ScrollView* view = target.OnSnap();
    scrollRect = Engine::Ref<Engine::ScrollView>(view);
    if (view) {
        // Sets the size to 8 and keeps the sign; zero counts as negative.
        view->scrollSensitivity = view->scrollSensitivity > 0.0f ? 8.0f : -8.0f;
        // Until this time `SnapScrollRect` pulls the view toward the element, then it lets go of
        // the view.
        snapFor = time + SNAP_FOR_SECONDS;
        Engine::Log::Debug("Scroll rected snap.");
        WatchScrollRect(*view);
    }
    // The pointer position is still that of the previous element, so this is the length of the
    // jump. A longer jump delays the next one more: with a factor of 0.001, 300 px give 0.3 s, if
    // that lies within the two bounds.
    const float jump = glm::length(ScreenOf(target) - currentPointerPosition);
    nextSnap = time + std::clamp(jump * snapFrequencyByDistance, minSnapFrequency, maxSnapFrequency);
}

void SnapManager::UpdateSnapPosition() {
    ISnappable* pointed = currentPointed.Get();
    if (!pointed) return;
    // Read again every frame, because scrolling or layout can move the element under the cursor.
    currentPointerPosition = ScreenOf(*pointed);

    if (Engine::RectTransform* cursor = gamepadCursor.Get()) {
        auto* rect = pointed->gObject().GetComponent<Engine::RectTransform>();
        Engine::Canvas* canvas = cursor->RootCanvas();
        if (rect && canvas && canvas->ScaleFactor() > 0.0f) {
            // It glides from one element to the next, on unscaled time so that it keeps moving while the match
            // is paused; until the first move it sits on its element, following the page's layout.
            if (framed_.Get() != pointed) {
                framed_ = currentPointed;
                glide_ = true;
            }
            const float blend =
                glide_ ? std::clamp(Engine::Time::UnscaledDeltaTime() * CURSOR_SNAP_SPEED, 0.0f, 1.0f) : 1.0f;
            const Engine::UiRect screen = rect->ScreenRect();
            const float scale = canvas->ScaleFactor();
            // Anchored to the bottom left corner, the position counts from the same origin as
            // screen pixels. Dividing by the scale turns pixels into canvas units: at scale 2 a
            // centre at x = 400 becomes 200.
            cursor->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(0.0f));
            cursor->SetPivot(Engine::Vector2(0.5f));
            cursor->SetAnchoredPosition(glm::mix(cursor->AnchoredPosition(), screen.Center() / scale, blend));
            // The pivot is central, so the 8 extra units leave a margin of 4 on every side.
            cursor->SetSizeDelta(glm::mix(cursor->SizeDelta(), screen.Size() / scale + Engine::Vector2(8.0f), blend));
        }
    }

    // Inside a container that is itself snappable, searches start from the container.
    for (Engine::Transform* at = pointed->gObject().GetTransform().Parent(); at; at = at->Parent()) {
        for (const auto& component : at->Owner().Components()) {
            auto* parent = dynamic_cast<ISnappable*>(component.get());
            if (parent && &parent->gObject() != &pointed->gObject()) {
                currentPointerPosition = ScreenOf(*parent);
                return;
            }
        }
    }
}

void SnapManager::WatchScrollRect(Engine::ScrollView& view) {
    // The toolkit's scroll views have no bars of their own: the view is the only thing the user drags.
    auto* watcher = view.Owner().GetComponent<SnapScrollViewExtension>();
    // A watcher added earlier is reused, so repeated snaps in one view do not pile up components.
    if (!watcher) watcher = &view.Owner().AddComponent<SnapScrollViewExtension>();
    scrollRectExtension = Engine::Ref<SnapScrollViewExtension>(watcher);
}

void SnapManager::SnapScrollRect(double time) {
    Engine::ScrollView* view = scrollRect.Get();
    ISnappable* pointed = currentPointed.Get();
    if (!view || !pointed) return;
    const SnapScrollViewExtension* watcher = scrollRectExtension.Get();
    // A drag by the user ends the automatic scroll for good, not just for this frame; otherwise
    // the two would pull against each other.
    if (time > snapFor || (watcher && watcher->IsDraggingByUser())) {
        scrollRect = {};
        return;
    }
    Engine::RectTransform* content = view->content.Get();
    if (!content) return;
    const Engine::Vector2 visible = view->VisibleFraction();
    // Gives up when an enabled axis already shows practically its whole content; the limit just
    // under 1 absorbs rounding.
    if ((view->vertical && visible.y > 0.998f) || (view->horizontal && visible.x > 0.998f)) return;

    snappingTarget =
        Navigation::NavigationScrollSnapper::CalculateSnapPosition(*view, pointed->position(), view->horizontal);
    const Engine::Vector2 current = content->AnchoredPosition();
    const Engine::Vector2 at = view->NormalizedPosition();
    // At an end, never push further past it.
    if ((at.y > 0.998f && snappingTarget.y < current.y) || (at.y < 0.002f && snappingTarget.y > current.y))
        snappingTarget.y = current.y;
    if ((at.x > 0.998f && snappingTarget.x < current.x) || (at.x < 0.002f && snappingTarget.x > current.x))
        snappingTarget.x = current.x;
    // Covers a share of the remaining way per frame: at 0.2 a gap of 100 shrinks to 80, then 64.
    // The clamp keeps a long frame from overshooting.
    const float blend = std::clamp(Engine::Time::DeltaTime() * SNAP_SPEED, 0.0f, 1.0f);
    content->SetAnchoredPosition(glm::mix(current, snappingTarget, blend));
}

// Measures from the last pointer position, whatever the direction, and the earlier registration
// keeps a tie. Returns null when nothing can be chosen, which makes `AutoSnap` wait.
ISnappable* SnapManager::Nearest(const LAYER& layer, const ISnappable* except) const {
    ISnappable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const SnapEntry& entry : layer.List) {
        ISnappable* s = entry.Get();
        if (!s || s == except || !s->isSnappable()) continue;
        const float distance = glm::length(ScreenOf(*s) - currentPointerPosition);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = s;
        }
    }
    return best;
}

// The lists come by value because the routine can be suspended and outlast the caller's own.
// Without a manager the elements are still entered, but nothing is snapped.
Engine::Task<> SnapManager::Register(std::vector<ISnappable*> snappables, uint8_t layerNumber,
                                     std::vector<ISnappable*> snapRightAway) {
    Engine::Log::Debug("[SnapManager] Register snap right away count {}", snapRightAway.size());
    LAYER& layer = Layer(layerNumber);
    layer.IsEnabled = true;
    for (ISnappable* s : snappables) {
        if (s && !layer.Holds(s)) layer.List.push_back(SnapEntry::Of(s));
    }
    FixNulls();
    // Needed before the tries below: `AutoSnap` looks at the active layer, so candidates of a
    // layer beneath a higher enabled one are declined.
    if (SnapManager* manager = Current()) manager->UpdateActiveLayer();
    Engine::Log::Debug("Target snappables count {}", layer.List.size());

    // Wrapped before the first wait, since a candidate may be destroyed while an earlier one is
    // being tried. With an empty list the pointed element stays as it is.
    std::vector<SnapEntry> tries;
    for (ISnappable* s : snapRightAway) tries.push_back(SnapEntry::Of(s));
    for (const SnapEntry& entry : tries) {
        ISnappable* s = entry.Get();
        if (!s) continue;
        Engine::Log::Debug("[Trying To Snap] {}", s->gObject().Name());
        if (co_await AutoSnap(s, false)) break;
    }
}

Engine::Task<> SnapManager::UnRegister(std::vector<ISnappable*> snappables, uint8_t layerNumber, bool updateSnap) {
    LAYER& layer = Layer(layerNumber);
    const size_t before = layer.List.size();
    SnapManager* manager = Current();
    for (ISnappable* s : snappables) {
        // Compares the raw pointer rather than `Get`, so an entry whose object is already gone is
        // removed as well.
        std::erase_if(layer.List, [s](const SnapEntry& e) { return e.snappable == s; });
        if (manager && manager->currentPointed.snappable == s) manager->currentPointed = {};
    }
    if (updateSnap) FixNulls();
    // Must precede the update of the active layer, which then drops to the next enabled layer
    // below.
    if (layer.List.empty()) layer.IsEnabled = false;
    if (manager) manager->UpdateActiveLayer();
    if (before > 0 && updateSnap && manager && manager->IsEnabled()) co_await AutoSnap(nullptr, false);
}

// With `snapTo` it tries that element alone: it must be registered on the active layer, and
// `force` waives only `isSnappable`. Without it, a visible pointed element on the active layer is
// kept; otherwise the layer's last pointed one is chosen, then the nearest. False means nothing
// was done or the manager vanished; true means a snap or a search that ran out of time.
Engine::Task<bool> SnapManager::AutoSnap(ISnappable* snapTo, bool force) {
    SnapManager* manager = Current();
    if (!manager) co_return false;
    Engine::Ref<SnapManager> self(manager);
    const uint8_t active = manager->activeLayer;
    LAYER& layer = Layers()[active];
    if (layer.List.empty()) co_return false;

    ISnappable* target = nullptr;
    if (snapTo) {
        if ((force || snapTo->isSnappable()) && layer.Holds(snapTo)) {
            if (manager->debugger) Engine::Log::Debug("Snap target approved.");
            target = snapTo;
        } else {
            if (manager->debugger) Engine::Log::Debug("Snap target declined.");
            co_return false;
        }
    } else if (ISnappable* pointed = manager->currentPointed.Get();
               pointed && pointed->gObject().ActiveInHierarchy() && manager->currentPointedLayer == active) {
        if (manager->debugger) Engine::Log::Debug("No needed for auto snap");
        co_return false;
    }

    // A copy, because `currentPointed` is emptied below while the search still has to leave the
    // old element out.
    const SnapEntry oldEntry = manager->currentPointed;
    if (ISnappable* old = oldEntry.Get()) {
        Engine::Log::Debug("[SnapManager] Old pointed leaving.");
        Layers()[manager->currentPointedLayer].SetLastPointed(old);
        old->OnSnapLeft();
    }
    // Emptied so that `Snap` does not call `OnSnapLeft` on the old element a second time.
    manager->currentPointed = {};
    if (!target && layer.Holds(layer.LastPointed.Get())) target = layer.LastPointed.Get();

    // The layer may still be filling: look again every 2 ms for a while before giving up.
    for (int waits = 0; !target; ++waits) {
        target = manager->Nearest(layer, oldEntry.Get());
        if (target) break;
        if (waits == 1000) co_return true;  // Gives up; the layer is left without a pointed element.
        // Waits in real time, so the search also goes on while the game is paused; 1000 rounds
        // make about two seconds or more.
        co_await Engine::RealTime(Engine::Milliseconds(2));
        // The manager may have been destroyed during the wait, so the plain pointer is fetched
        // anew.
        manager = self.Get();
        if (!manager) co_return false;
    }
    manager->Snap(Engine::Time::GameTime(), *target);
    // The repeat delay paces a held stick; after a snap the stick did not make, the first push moves at once.
    // Otherwise a page that opens on a paused game (game time stands still) would swallow every first push.
    manager->nextSnap = 0.0;
    co_return true;
}

}  // namespace Morwick::UI::GamepadInput
