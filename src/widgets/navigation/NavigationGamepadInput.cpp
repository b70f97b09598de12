/*
 * Turns the "Left" and "Right" actions into steps of a navigation group. The listener lives from
 * `OnEnable` to `OnDisable`, and its callbacks start `Step` as a task. `Update` shows or hides the
 * button hints as the snap cursor is switched on or off.
 */
#include "widgets/navigation/NavigationGamepadInput.hpp"

#include "engine/scene/GameObject.hpp"
#include "widgets/gamepad/SnapLayer.hpp"
#include "widgets/gamepad/SnapManager.hpp"

namespace Morwick::UI::Navigation {

using GamepadInput::SnapManager;

void NavigationGamepadInput::Awake() {
    if (!manager) manager = Engine::Ref<NavigationManager>(Owner().GetComponent<NavigationManager>());
}

void NavigationGamepadInput::OnEnable() {
    inputListener = Input::UiInput::Listen("UI", 0);
    const Engine::Ref<Engine::Object> self(this);
    auto step = [this, self](int by) {
        if (self) Engine::Tasks::Start(Step(by), self);
        return true;
    };
    inputListener->RegisterAction(LEFT, [step](const Engine::InputContext&) { return step(-1); });
    inputListener->RegisterAction(RIGHT, [step](const Engine::InputContext&) { return step(+1); });
}

void NavigationGamepadInput::OnDisable() {
    if (inputListener) inputListener->Clear();
    inputListener.reset();
}

void NavigationGamepadInput::Update() {
    if (Engine::GameObject* helpers = navigationHelpers.Get()) {
        SnapManager* snap = SnapManager::Current();
        const bool show = snap && snap->IsEnabled();
        if (helpers->ActiveSelf() != show) helpers->SetActive(show);
    }
}

Engine::Task<> NavigationGamepadInput::Step(int by) {
    NavigationManager* group = manager.Get();
    SnapManager* snap = SnapManager::Current();
    const GamepadInput::SnapLayer* layer = GamepadInput::NearestSnapLayer(Owner());
    const uint8_t ours = layer ? layer->Layer() : 0;
    // Without a snap manager the layer check is skipped; an object outside a snap layer counts as
    // layer 0.
    if (!group || (snap && !snap->IsActiveLayer(ours))) co_return;

    // With 4 tabs, a step right from 3 gives 4 and wraps to 0; a step left from 0 gives -1 and
    // wraps to 3.
    int next = group->CurrentIndex() + by;
    if (next < 0)
        next = group->Length() - 1;
    else if (next >= group->Length())
        next = 0;
    group->SetCurrentIndex(next);
    // Silent at first, so the tabs change and the cursor moves before `OnNavigationUpdate` is
    // called by the second update below.
    co_await group->IndexUpdate(true, true);
    if (NavigationMember* active = group->GetActiveMember()) co_await SnapManager::AutoSnap(active, true);
    // The group may have gone or changed its index during the waits, so both are taken care of
    // again.
    group = manager.Get();
    if (!group) co_return;
    group->SetCurrentIndex(next);
    co_await group->IndexUpdate(false, false);
}

}  // namespace Morwick::UI::Navigation
