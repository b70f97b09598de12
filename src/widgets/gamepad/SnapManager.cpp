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
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}
}  // namespace

SnapEntry SnapEntry::Of(ISnappable* snappable) {
    SnapEntry entry;
    entry.snappable = snappable;
    if (auto* object = dynamic_cast<Engine::Object*>(snappable)) entry.life = Engine::Ref<Engine::Object>(object);
    return entry;
}

ISnappable* SnapEntry::Get() const { return snappable && life ? snappable : nullptr; }

bool SnapManager::LAYER::Holds(const ISnappable* snappable) const {
    return snappable && std::any_of(List.begin(), List.end(), [&](const SnapEntry& e) { return e.Get() == snappable; });
}

void SnapManager::LAYER::SetLastPointed(ISnappable* snappable) {
    LastPointed = SnapEntry::Of(snappable);
    Engine::Log::Info("LastPointed on layer {} assigned {}", layer,
                      snappable ? snappable->gObject().Name() : std::string("none"));
}

std::array<SnapManager::LAYER, SnapManager::MAX_LAYERS>& SnapManager::Layers() {
    static std::array<LAYER, MAX_LAYERS> layers;
    return layers;
}

SnapManager::LAYER& SnapManager::Layer(uint8_t layer) { return Layers().at(layer % MAX_LAYERS); }

void SnapManager::Clear() {
    for (size_t i = 0; i < Layers().size(); ++i) {
        Layers()[i] = LAYER{};
        Layers()[i].layer = static_cast<uint8_t>(i);
    }
    if (SnapManager* manager = Current()) {
        manager->activeLayer_ = 0;
        manager->currentPointed_ = {};
    }
}

void SnapManager::Enable() {
    if (SnapManager* manager = Current()) manager->isAllowed = true;
}

void SnapManager::Disable() {
    if (SnapManager* manager = Current()) manager->isAllowed = false;
}

void SnapManager::FixNulls() {
    for (LAYER& layer : Layers()) {
        std::erase_if(layer.List, [](const SnapEntry& e) { return e.Get() == nullptr; });
        if (!layer.Holds(layer.LastPointed.Get())) layer.LastPointed = {};
    }
}

void SnapManager::Awake() {
    Clear();
    activeLayer_ = 0;
    inputListener_ = Input::UiInput::Listen("UI", 0);
    inputListener_->RegisterAction("Navigate", [this](const Engine::InputContext& c) { return OnNavigate(c); });
    inputListener_->RegisterAction("Submit", [this](const Engine::InputContext& c) { return OnSubmit(c); });
}

void SnapManager::OnDestroy() { inputListener_.reset(); }

bool SnapManager::OnNavigate(const Engine::InputContext& context) {
    if (!isAllowed) return false;
    currentPointerDirection_ = Utilities::InteractiveInput::Current() ? Engine::Vector2(0.0f) : context.value;
    if (glm::length(currentPointerDirection_) < minInputMagnitude) nextSnap_ = 0.0;
    return false;
}

bool SnapManager::OnSubmit(const Engine::InputContext& context) {
    if (!isAllowed || context.value.x < 1.0f) return false;
    Engine::Log::Info("Submit {}", Engine::Time::GameTime());
    if (ISnappable* pointed = currentPointed_.Get(); pointed && activeLayer_ == currentPointedLayer_) {
        pointed->OnClick();
    }
    return false;
}

bool SnapManager::IsInLayer(const ISnappable* snappable) const { return Layers()[activeLayer_].Holds(snappable); }

void SnapManager::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateVisual();
}

void SnapManager::UpdateVisual() {
    // A frame that marks nothing would stay where the last page left it, over whatever comes next.
    ISnappable* pointed = currentPointed_.Get();
    const bool show = enabled_ && pointed && pointed->gObject().ActiveInHierarchy();
    if (Engine::GameObject* visual = gamepadCursorPanel.Get(); visual && visual->ActiveSelf() != show)
        visual->SetActive(show);
    if (show == shown_) return;
    shown_ = show;
    if (show) {
        // It starts on the element, not where it was last seen; the focus (the control's own frame) joins it.
        framed_ = currentPointed_;
        glide_ = false;
        Engine::EventSystem::SetFocused(&pointed->gObject());
    } else if (Engine::GameObject* framed = framed_.Get() ? &framed_.Get()->gObject() : nullptr;
               framed && Engine::EventSystem::Focused() == framed) {
        Engine::EventSystem::SetFocused(nullptr);
    }
}

void SnapManager::UpdateActiveLayer() {
    activeLayer_ = 0;
    for (int i = MAX_LAYERS - 1; i >= 0; --i) {
        if (Layers()[static_cast<size_t>(i)].IsEnabled) {
            activeLayer_ = static_cast<uint8_t>(i);
            break;
        }
    }
    Engine::Log::Info("[SnapManager] Active layer: {}", activeLayer_);
}

bool SnapManager::Activatable() const {
    const std::string scheme = Input::UiInput::ControlScheme();
    return scheme == "XBoxController" || scheme == "Gamepad" || scheme == "Joystick" || scheme == "Keyboard&Mouse";
}

void SnapManager::Update() {
    const bool activatable = Activatable();
    if (enabled_ && (!isAllowed || !activatable))
        SetEnabled(false);
    else if (!enabled_ && isAllowed && activatable)
        SetEnabled(true);

    if (debugActiveLayer) {
        debugActiveLayer = false;
        Engine::Log::Info("active layer: {}", activeLayer_);
        if (ISnappable* pointed = currentPointed_.Get())
            Engine::Log::Info("active snapped: {}", pointed->gObject().Name());
        for (const SnapEntry& entry : Layers()[activeLayer_].List) {
            if (ISnappable* s = entry.Get())
                Engine::Log::Info("{} is interactable: {}", s->gObject().Name(), s->isSnappable());
        }
    }

    UpdateVisual();
    const double time = Engine::Time::GameTime();
    SnapScrollRect(time);
    if (!enabled_) return;
    UpdateSnapPosition();
    if (time < nextSnap_ - 1e-6) return;  // Slack for the rounding of frame times.
    MoveByStick(time);
}

void SnapManager::MoveByStick(double time) {
    Engine::Vector2 stick = currentPointerDirection_;
    ISnappable* pointed = currentPointed_.Get();
    if (pointed && pointed->blockHorizontalNavigation()) stick.x = 0.0f;
    if (glm::length(stick) < minInputMagnitude) return;

    const float p = distanceOrAnglePower;
    ISnappable* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    // Copied: a snap may register or unregister elements.
    const std::vector<SnapEntry> candidates = Layers()[activeLayer_].List;
    for (const SnapEntry& entry : candidates) {
        ISnappable* candidate = entry.Get();
        if (!candidate || candidate == pointed || !candidate->isSnappable()) continue;
        const Engine::Vector2 d = ScreenOf(*candidate) - currentPointerPosition_;
        const float angle = AngleBetween(d, stick);
        // A candidate exactly on the limit stays: allow for the rounding of the angle.
        if (angle > minSnapAngle + 1e-3f) continue;
        const float score = angle * p + glm::length(d) * (1.0f - p);
        if (score < bestScore) {  // Strictly lower: the earlier registration keeps a tie.
            bestScore = score;
            best = candidate;
        }
    }
    if (best) Snap(time, *best);
}

void SnapManager::Snap(double time, ISnappable& target) {
    if (ISnappable* old = currentPointed_.Get()) {
        Layers()[currentPointedLayer_].SetLastPointed(old);
        old->OnSnapLeft();
    }
    currentPointedLayer_ = activeLayer_;
    Engine::Log::Info("Snapped: {}", target.gObject().Name());
    currentPointed_ = SnapEntry::Of(&target);
    // With the cursor on, the snapped element is the interface's focus too, so it shows its focus frame.
    if (enabled_) Engine::EventSystem::SetFocused(&target.gObject());

    Engine::ScrollView* view = target.OnSnap();
    scrollRect_ = Engine::Ref<Engine::ScrollView>(view);
    if (view) {
        view->scrollSensitivity = view->scrollSensitivity > 0.0f ? 8.0f : -8.0f;
        snapFor_ = time + SNAP_FOR_SECONDS;
        view->TakeUserMoved();  // Only drags from now on end the follow.
        Engine::Log::Info("Scroll rected snap.");
    }
    const float jump = glm::length(ScreenOf(target) - currentPointerPosition_);
    nextSnap_ = time + std::clamp(jump * snapFrequencyByDistance, minSnapFrequency, maxSnapFrequency);
}

void SnapManager::UpdateSnapPosition() {
    ISnappable* pointed = currentPointed_.Get();
    if (!pointed) return;
    currentPointerPosition_ = ScreenOf(*pointed);

    if (Engine::RectTransform* cursor = gamepadCursor.Get()) {
        auto* rect = pointed->gObject().GetComponent<Engine::RectTransform>();
        Engine::Canvas* canvas = cursor->RootCanvas();
        if (rect && canvas && canvas->ScaleFactor() > 0.0f) {
            // It glides from one element to the next, on unscaled time so that it keeps moving while the match
            // is paused; until the first move it sits on its element, following the page's layout.
            if (framed_.Get() != pointed) {
                framed_ = currentPointed_;
                glide_ = true;
            }
            const float blend =
                glide_ ? std::clamp(Engine::Time::UnscaledDeltaTime() * CURSOR_SNAP_SPEED, 0.0f, 1.0f) : 1.0f;
            const Engine::UiRect screen = rect->ScreenRect();
            const float scale = canvas->ScaleFactor();
            cursor->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(0.0f));
            cursor->SetPivot(Engine::Vector2(0.5f));
            cursor->SetAnchoredPosition(glm::mix(cursor->AnchoredPosition(), screen.Center() / scale, blend));
            cursor->SetSizeDelta(glm::mix(cursor->SizeDelta(), screen.Size() / scale + Engine::Vector2(8.0f), blend));
        }
    }

    // Inside a container that is itself snappable, searches start from the container.
    for (Engine::Transform* at = pointed->gObject().GetTransform().Parent(); at; at = at->Parent()) {
        for (const auto& component : at->Owner().Components()) {
            auto* parent = dynamic_cast<ISnappable*>(component.get());
            if (parent && &parent->gObject() != &pointed->gObject()) {
                currentPointerPosition_ = ScreenOf(*parent);
                return;
            }
        }
    }
}

void SnapManager::SnapScrollRect(double time) {
    Engine::ScrollView* view = scrollRect_.Get();
    ISnappable* pointed = currentPointed_.Get();
    if (!view || !pointed) return;
    if (time > snapFor_ || view->TakeUserMoved()) {
        scrollRect_ = {};
        return;
    }
    Engine::RectTransform* content = view->content.Get();
    auto* rect = pointed->gObject().GetComponent<Engine::RectTransform>();
    if (!content || !rect) return;
    const Engine::Vector2 visible = view->VisibleFraction();
    if ((view->vertical && visible.y > 0.998f) || (view->horizontal && visible.x > 0.998f)) return;

    Engine::Vector2 target = CalculateSnapPosition(*view, rect->CanvasRect().Center(), view->horizontal);
    const Engine::Vector2 current = content->AnchoredPosition();
    const Engine::Vector2 at = view->NormalizedPosition();
    // At an end, never push further past it.
    if ((at.y > 0.998f && target.y < current.y) || (at.y < 0.002f && target.y > current.y)) target.y = current.y;
    if ((at.x > 0.998f && target.x < current.x) || (at.x < 0.002f && target.x > current.x)) target.x = current.x;
    const float blend = std::clamp(Engine::Time::DeltaTime() * SNAP_SPEED, 0.0f, 1.0f);
    content->SetAnchoredPosition(glm::mix(current, target, blend));
}

Engine::Vector2 CalculateSnapPosition(const Engine::ScrollView& view, Engine::Vector2 target, bool isHorizontal) {
    const Engine::RectTransform* content = view.content.Get();
    if (!content) return Engine::Vector2(0.0f);
    auto* viewport = view.viewport.Get() ? view.viewport.Get() : view.Owner().GetComponent<Engine::RectTransform>();
    const Engine::Vector2 middle = viewport ? viewport->CanvasRect().Center() : target;
    Engine::Vector2 result = content->AnchoredPosition();
    if (isHorizontal)
        result.x += middle.x - target.x;
    else
        result.y += middle.y - target.y;
    return result;
}

ISnappable* SnapManager::Nearest(const LAYER& layer, const ISnappable* except) const {
    ISnappable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const SnapEntry& entry : layer.List) {
        ISnappable* s = entry.Get();
        if (!s || s == except || !s->isSnappable()) continue;
        const float distance = glm::length(ScreenOf(*s) - currentPointerPosition_);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = s;
        }
    }
    return best;
}

Engine::Task<> SnapManager::Register(std::vector<ISnappable*> snappables, uint8_t layerNumber,
                                     std::vector<ISnappable*> snapRightAway) {
    Engine::Log::Info("[SnapManager] Register snap right away count {}", snapRightAway.size());
    LAYER& layer = Layer(layerNumber);
    layer.IsEnabled = true;
    for (ISnappable* s : snappables) {
        if (s && !layer.Holds(s)) layer.List.push_back(SnapEntry::Of(s));
    }
    FixNulls();
    if (SnapManager* manager = Current()) manager->UpdateActiveLayer();
    Engine::Log::Info("Target snappables count {}", layer.List.size());

    std::vector<SnapEntry> tries;
    for (ISnappable* s : snapRightAway) tries.push_back(SnapEntry::Of(s));
    for (const SnapEntry& entry : tries) {
        ISnappable* s = entry.Get();
        if (!s) continue;
        Engine::Log::Info("[Trying To Snap] {}", s->gObject().Name());
        if (co_await AutoSnap(s, false)) break;
    }
}

Engine::Task<> SnapManager::UnRegister(std::vector<ISnappable*> snappables, uint8_t layerNumber, bool updateSnap) {
    LAYER& layer = Layer(layerNumber);
    const size_t before = layer.List.size();
    SnapManager* manager = Current();
    for (ISnappable* s : snappables) {
        std::erase_if(layer.List, [s](const SnapEntry& e) { return e.snappable == s; });
        if (manager && manager->currentPointed_.snappable == s) manager->currentPointed_ = {};
    }
    if (updateSnap) FixNulls();
    if (layer.List.empty()) layer.IsEnabled = false;
    if (manager) manager->UpdateActiveLayer();
    if (before > 0 && updateSnap && manager && manager->IsEnabled()) co_await AutoSnap(nullptr, false);
}

Engine::Task<bool> SnapManager::AutoSnap(ISnappable* snapTo, bool force) {
    SnapManager* manager = Current();
    if (!manager) co_return false;
    Engine::Ref<SnapManager> self(manager);
    const uint8_t active = manager->activeLayer_;
    LAYER& layer = Layers()[active];
    if (layer.List.empty()) co_return false;

    ISnappable* target = nullptr;
    if (snapTo) {
        if ((force || snapTo->isSnappable()) && layer.Holds(snapTo)) {
            if (manager->debugger) Engine::Log::Info("Snap target approved.");
            target = snapTo;
        } else {
            if (manager->debugger) Engine::Log::Info("Snap target declined.");
            co_return false;
        }
    } else if (ISnappable* pointed = manager->currentPointed_.Get();
               pointed && pointed->gObject().ActiveInHierarchy() && manager->currentPointedLayer_ == active) {
        if (manager->debugger) Engine::Log::Info("No needed for auto snap");
        co_return false;
    }

    const SnapEntry oldEntry = manager->currentPointed_;
    if (ISnappable* old = oldEntry.Get()) {
        Engine::Log::Info("[SnapManager] Old pointed leaving.");
        Layers()[manager->currentPointedLayer_].SetLastPointed(old);
        old->OnSnapLeft();
    }
    manager->currentPointed_ = {};
    if (!target && layer.Holds(layer.LastPointed.Get())) target = layer.LastPointed.Get();

    // The layer may still be filling: look again every 2 ms for a while before giving up.
    for (int waits = 0; !target; ++waits) {
        target = manager->Nearest(layer, oldEntry.Get());
        if (target) break;
        if (waits == 1000) co_return false;
        co_await Engine::RealTime(Engine::Milliseconds(2));
        manager = self.Get();
        if (!manager) co_return false;
    }
    manager->Snap(Engine::Time::GameTime(), *target);
    // The repeat delay paces a held stick; after a snap the stick did not make, the first push moves at once.
    // Otherwise a page that opens on a paused game (game time stands still) would swallow every first push.
    manager->nextSnap_ = 0.0;
    co_return true;
}

}  // namespace Morwick::UI::GamepadInput
