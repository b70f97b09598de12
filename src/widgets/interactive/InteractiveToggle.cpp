/*
 * Lets the snap cursor flip a toggle: `OnClick` inverts the control's state, and the listener
 * connected in `Awake` turns the resulting change into `onTrue` or `onFalse`.
 */
#include "widgets/interactive/InteractiveToggle.hpp"

#include "engine/scene/GameObject.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"

namespace Morwick::UI::Utilities {

void InteractiveToggle::Awake() {
    if (!Toggle) Toggle = Engine::Ref<Engine::Toggle>(Owner().GetComponent<Engine::Toggle>());
    if (Engine::Toggle* toggle = Toggle.Get()) {
        toggle->onValueChanged.Connect(Engine::Ref<Engine::Object>(this), [this](bool on) {
            if (on)
                onTrue();
            else
                onFalse();
        });
    }
}

Engine::Vector3 InteractiveToggle::position() const { return SnappablePosition(Owner()); }

// Raises the hover signal and hands back the scroll view around the object, null when there is
// none.
Engine::ScrollView* InteractiveToggle::OnSnap() {
    onSnap();
    return EnclosingScrollView(Owner());
}

void InteractiveToggle::OnClick() {
    if (Engine::Toggle* toggle = Toggle.Get()) toggle->SetIsOn(!toggle->IsOn());
}

}  // namespace Morwick::UI::Utilities
