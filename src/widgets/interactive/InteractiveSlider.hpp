#pragma once
// A slider the gamepad cursor can land on: while pointed, a mostly horizontal push of "Navigate" steps it
// (by 1 on a whole-number slider, by 0.05 per unit of stick otherwise) every 0.1 s of game time, and is kept
// from the cursor; other pushes pass on and move the cursor away.
#include <memory>

#include "engine/ui/Slider.hpp"
#include "widgets/gamepad/ISnappable.hpp"
#include "widgets/input/UiInput.hpp"

namespace Morwick::UI::Utilities {

class InteractiveSlider : public Engine::Component, public GamepadInput::ISnappable {
public:
    static constexpr float minInputMagnitude = 0.5f;  ///< Least |x| that steps.
    static constexpr float maxYMagnitude = 0.2f;      ///< Largest |y| that still counts as horizontal.
    static constexpr float inputStep = 0.05f;         ///< Per unit of stick, on a fractional slider.
    static constexpr float inputDelay = 0.1f;         ///< Seconds of game time between steps.

    Engine::Ref<Engine::Slider> slider;  ///< On the same object when unset at wake.

    Engine::Vector3 position() const override;
    bool blockHorizontalNavigation() const override { return true; }
    bool isSnappable() const override { return IsActiveAndEnabled(); }
    Engine::GameObject& gObject() const override { return Owner(); }
    Engine::ScrollView* OnSnap() override;
    void OnSnapLeft() override { StopListening(); }
    void OnClick() override {}

    bool IsListening() const { return inputListener != nullptr; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { StopListening(); }

private:
    static bool Horizontal(Engine::Vector2 v);
    void StopListening();

    double nextInput = 0.0;
    Engine::Vector2 currentPointerDirection{0.0f};
    std::unique_ptr<Input::UiListener> inputListener;
};

}  // namespace Morwick::UI::Utilities
