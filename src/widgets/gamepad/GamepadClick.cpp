#include "widgets/gamepad/GamepadClick.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "widgets/gamepad/SnapManager.hpp"

namespace Morwick::UI::Navigation {

void GamepadClick::OnEnable() { StartRoutine(Listen()); }

Engine::Task<> GamepadClick::Listen() {
    co_await Engine::NextFrame();  // The element's own set-up has run by then.
    inputListener = Input::UiInput::Listen("UI", 0);
    inputListener->RegisterAction(actionMap, [this](const Engine::InputContext& c) { return OnAction(c); });
}

void GamepadClick::OnDisable() {
    // The wait of `Listen` dies with the disable, so a listener exists only once it ran.
    if (inputListener) inputListener->Clear();
    inputListener.reset();
}

bool GamepadClick::OnAction(const Engine::InputContext& context) {
    if (context.value.x != 1.0f) return false;
    GamepadInput::SnapManager* manager = GamepadInput::SnapManager::Current();
    for (const auto& component : Owner().Components()) {
        auto* snappable = dynamic_cast<GamepadInput::ISnappable*>(component.get());
        if (snappable && manager && manager->IsInLayer(snappable)) {
            snappable->OnClick();
            break;
        }
    }
    return true;
}

}  // namespace Morwick::UI::Navigation
