#include "screens/flow/MenuInput.hpp"

#include "engine/scene/GameObject.hpp"
#include "widgets/gamepad/SnapManager.hpp"
#include "widgets/input/UiInput.hpp"
#include "widgets/theme/Themed.hpp"

namespace Morwick::UI::Flow {

void MenuInput::Awake() {
    Owner().AddComponent<GamepadInput::SnapManager>();
    Themed::SnapCursor().Object().GetTransform().SetParent(&Owner().GetTransform(), false);
}

void MenuInput::Update() { Input::UiInput::Follow(); }

}  // namespace Morwick::UI::Flow
