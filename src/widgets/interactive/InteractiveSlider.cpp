/*
 * Splits stepping a slider between an input handler and the frame update. The handler stores the
 * latest stick value and claims horizontal pushes; `Update` turns the stored value into timed
 * steps, so a stick held still goes on stepping. Both need the listener that `OnSnap` opens.
 */
#include "widgets/interactive/InteractiveSlider.hpp"

#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"

namespace Morwick::UI::Utilities {

void InteractiveSlider::Awake() {
    if (!slider) slider = Engine::Ref<Engine::Slider>(Owner().GetComponent<Engine::Slider>());
}

Engine::Vector3 InteractiveSlider::position() const { return SnappablePosition(Owner()); }

bool InteractiveSlider::Horizontal(Engine::Vector2 v) {
    return std::abs(v.x) >= minInputMagnitude && std::abs(v.y) <= maxYMagnitude;
}

Engine::ScrollView* InteractiveSlider::OnSnap() {
    StopListening();
    // Registered after the cursor's own handler, so it is asked first.
    inputListener = Input::UiInput::Listen("UI", 0);
    inputListener->RegisterAction("Navigate", [this](const Engine::InputContext& context) {
        // Stored even when the push is passed on, so letting go of the stick ends the stepping.
        currentPointerDirection = context.value;
        return Horizontal(context.value);
    });
    return EnclosingScrollView(Owner());
}

void InteractiveSlider::StopListening() {
    if (inputListener) inputListener->Clear();
    inputListener.reset();
}

void InteractiveSlider::Update() {
    Engine::Slider* target = slider.Get();
    if (!target || !inputListener || !Horizontal(currentPointerDirection)) return;
    const double now = Engine::Time::GameTime();
    // With a little slack: six frames of 1/60 s make 0.1 s, and rounding must not make it seven.
    if (now < nextInput - 1e-6) return;
    const float step = target->WholeNumbers() ? 1.0f : inputStep;
    // On a fractional slider, a stick at -0.6 lowers the value by 0.03.
    target->SetValue(target->Value() + currentPointerDirection.x * step);
    // Counted from this frame, not from the missed deadline, so a long frame brings no burst of
    // steps.
    nextInput = now + inputDelay;
}

}  // namespace Morwick::UI::Utilities
