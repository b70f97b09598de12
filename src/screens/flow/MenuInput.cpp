/*
 * Sets up the snap cursor under its owner on waking, then checks each frame that slot 0 has a
 * player input and creates one if not. The check comes before `Follow`, so the listeners are
 * updated after a replacement.
 */
#include "screens/flow/MenuInput.hpp"

#include "core/input/ScenePlayerInput.hpp"
#include "engine/input/PlayerInput.hpp"
#include "widgets/gamepad/SnapManager.hpp"
#include "widgets/input/UiInput.hpp"
#include "widgets/theme/Themed.hpp"

namespace Morwick::UI::Flow {

void MenuInput::Awake() {
    Owner().AddComponent<GamepadInput::SnapManager>();
    Themed::SnapCursor().Object().GetTransform().SetParent(&Owner().GetTransform(), false);
}

void MenuInput::Update() {
    if (!Engine::PlayerInput::Get(0)) {
        // Under this object, so it stays as long as the mode and goes with it.
        if (Engine::GameObject* old = player_.Get()) Engine::GameObject::Destroy(old);
        Engine::GameObject& player = Engine::GameObject::Create("MenuPlayerInput", &Owner().GetTransform());
        player.AddComponent<Morwick::Input::ScenePlayerInput>();
        // Remembered so that the next replacement can destroy this one first.
        player_ = Engine::Ref<Engine::GameObject>(&player);
    }
    Input::UiInput::Follow();
}

}  // namespace Morwick::UI::Flow
