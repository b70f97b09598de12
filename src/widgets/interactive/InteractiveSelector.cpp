/*
 * Turns stick pushes into steps of a selector while the cursor rests on its row. `OnSnap` opens a
 * listener and `StopListening` drops it, both when the cursor leaves and when the component is
 * disabled. In between, `OnNavigate` decides for each push whether to keep it or pass it on.
 */
#include "widgets/interactive/InteractiveSelector.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "widgets/gamepad/SnapManager.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"

namespace Morwick::UI::Utilities {

void InteractiveSelector::Awake() {
    if (!selector) selector = Engine::Ref<Selector>(Owner().GetComponent<Selector>());
}

Engine::Vector3 InteractiveSelector::position() const {
    const auto* rect = Owner().GetComponent<Engine::RectTransform>();
    const GamepadInput::SnapManager* manager = GamepadInput::SnapManager::Current();
    if (!rect || !manager) return SnappablePosition(Owner());
    const Engine::UiRect screen = rect->ScreenRect();
    // On a row from x 200 to 600, a cursor at 450 gives 450 and one at 700 gives 600.
    const float x = std::clamp(manager->PointerPosition().x, screen.min.x, screen.max.x);
    return {x, screen.Center().y, 0.0f};
}

Engine::ScrollView* InteractiveSelector::OnSnap() {
    StopListening();
    // Registered after the cursor's own handler, so it is asked first.
    inputListener = Input::UiInput::Listen("UI", 0);
    inputListener->RegisterAction("Navigate",
                                  [this](const Engine::InputContext& context) { return OnNavigate(context.value); });
    return EnclosingScrollView(Owner());
}

bool InteractiveSelector::OnNavigate(Engine::Vector2 value) {
    const bool horizontal = std::abs(value.x) >= minInputMagnitude && std::abs(value.y) <= maxYMagnitude;
    if (!horizontal) {
        // Any push that is not mostly horizontal, including a return to rest, arms the next step.
        held_ = false;
        return false;
    }
    // Values of 0.6, 0.8 and 1.0 in a row step once, yet all three are kept from the cursor.
    if (!held_) {
        if (Selector* choice = selector.Get()) value.x > 0.0f ? choice->Next() : choice->Back();
    }
    held_ = true;
    return true;
}

void InteractiveSelector::OnClick() {
    if (Selector* choice = selector.Get(); choice && isSnappable()) choice->Next();
}

void InteractiveSelector::StopListening() {
    if (inputListener) inputListener->Clear();
    inputListener.reset();
    held_ = false;
}

}  // namespace Morwick::UI::Utilities
