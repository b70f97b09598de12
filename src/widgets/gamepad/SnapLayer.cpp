/*
 * Links a panel's appearing and disappearing events to the layer tables of `SnapManager`. While
 * enabled, it registers the snappables found below it when the panel appears and takes them out
 * when it disappears. They are gathered afresh on each call, so elements created later stay
 * unknown to the manager until `UpdateLayer` or another registration.
 */
#include "widgets/gamepad/SnapLayer.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "widgets/gamepad/SnapManager.hpp"

namespace Morwick::UI::GamepadInput {

SnapLayer* NearestSnapLayer(const Engine::GameObject& object) {
    for (Engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        if (auto* found = at->Owner().GetComponent<SnapLayer>()) return found;
    }
    return nullptr;
}

namespace {
// Goes depth first, an object before its children. New elements are registered in this order,
// which settles ties in `SnapManager::MoveByStick`.
void Collect(const Engine::GameObject& object, const SnapLayer& owner, std::vector<ISnappable*>& out) {
    for (const auto& component : object.Components()) {
        if (auto* snappable = dynamic_cast<ISnappable*>(component.get())) out.push_back(snappable);
    }
    for (Engine::Transform* child : object.GetTransform().Children()) {
        // A nested layer keeps its own elements.
        if (auto* nested = child->Owner().GetComponent<SnapLayer>(); nested && nested != &owner) continue;
        Collect(child->Owner(), owner, out);
    }
}
}  // namespace

std::vector<ISnappable*> SnapLayer::Elements() const {
    std::vector<ISnappable*> out;
    Collect(Owner(), *this, out);
    return out;
}

void SnapLayer::Awake() {
    if (!targetPanel) targetPanel = Engine::Ref<Panel>(Owner().GetComponent<Panel>());
}

void SnapLayer::OnEnable() {
    Panel* panel = targetPanel.Get();
    // With automatic registering off nothing is connected, and other code has to call
    // `RegisterLayer` and `UnRegisterLayer`.
    if (disableAutoRegistering || !panel) return;
    const Engine::Ref<Engine::Object> self(this);
    appearing_ = panel->OnAppearingEvent.Connect(self, [this] { RegisterLayer(); });
    disappearing_ = panel->OnDisappearingEvent.Connect(self, [this] { UnRegisterLayer(); });
}

// Ends the connections only; elements already registered stay in the manager's layer.
void SnapLayer::OnDisable() {
    if (Panel* panel = targetPanel.Get()) {
        panel->OnAppearingEvent.Disconnect(appearing_);
        panel->OnDisappearingEvent.Disconnect(disappearing_);
    }
    appearing_ = disappearing_ = 0;
}

void SnapLayer::RegisterLayer() {
    Engine::Log::Debug("[SnapLayer] RegisterLayer on {} => {}", layer, Owner().Name());
    const std::vector<ISnappable*> elements = Elements();
    if (debugger) {
        for (ISnappable* element : elements) Engine::Log::Debug("[SnapLayer] {}", element->gObject().Name());
    }
    // Takes the first snappable component of each listed object; objects that are gone or have
    // none are passed over.
    std::vector<ISnappable*> first;
    for (const auto& object : snapAtAppears) {
        if (Engine::GameObject* target = object.Get()) {
            for (const auto& component : target->Components()) {
                if (auto* snappable = dynamic_cast<ISnappable*>(component.get())) {
                    first.push_back(snappable);
                    break;
                }
            }
        }
    }
    Engine::Tasks::Start(SnapManager::Register(elements, layer, first), Engine::Ref<Engine::Object>(this));
}

void SnapLayer::UnRegisterLayer() {
    Engine::Log::Debug("[SnapLayer] UnRegisterLayer {}", layer);
    Engine::Tasks::Start(UnRegisterRoutine(updateSnapWhenUnregister), Engine::Ref<Engine::Object>(this));
}

// The flag comes by value, so a change of `updateSnapWhenUnregister` during the wait does not
// reach a running routine.
Engine::Task<> SnapLayer::UnRegisterRoutine(bool updateSnap) {
    co_await SnapManager::UnRegister(Elements(), layer, updateSnap);
    SnapManager* manager = SnapManager::Current();
    // `UnRegister` does not snap when the layer was already empty; this call covers that case. If
    // it did snap, the pointed element is valid and `AutoSnap` returns without moving.
    if (updateSnap && manager && manager->IsEnabled()) co_await SnapManager::AutoSnap(nullptr, false);
}

void SnapLayer::SetSnapTarget(Engine::GameObject& object) {
    snapAtAppears = {Engine::Ref<Engine::GameObject>(&object)};
}

void SnapLayer::UpdateLayer() {
    // Unregistered by hand, in the call: the registration below must not race an automatic snap.
    Engine::Tasks::Start(SnapManager::UnRegister(Elements(), layer, false), Engine::Ref<Engine::Object>(this));
    updateSnapWhenUnregister = true;
    // The elements gathered above are the rebuilt ones; entries of destroyed ones are dropped by
    // `FixNulls` inside `Register`.
    RegisterLayer();
}

}  // namespace Morwick::UI::GamepadInput
