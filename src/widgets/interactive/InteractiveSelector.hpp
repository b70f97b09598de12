#pragma once
// An option row the gamepad cursor can land on as one element: a mostly horizontal push of "Navigate" steps
// its choice once per push and is kept from the cursor, "Submit" steps it forward, and other pushes move the
// cursor on. A wide row is reached straight above or below where the cursor is, so from a button under it
// the sideways moves still go to the neighbouring button.
#include <memory>

#include "engine/math/Math.hpp"
#include "widgets/gamepad/ISnappable.hpp"
#include "widgets/input/UiInput.hpp"
#include "widgets/interactive/Selector.hpp"

namespace Morwick::UI::Utilities {

class InteractiveSelector : public Engine::Component, public GamepadInput::ISnappable {
public:
    static constexpr float minInputMagnitude = 0.5f;  ///< Least |x| that steps.
    static constexpr float maxYMagnitude = 0.2f;      ///< Largest |y| that still counts as horizontal.

    Engine::Ref<Selector> selector;  ///< On the same object when unset at wake.

    /// Screen pixels: the row's centre height, at the cursor's x kept within the row.
    Engine::Vector3 position() const override;
    bool blockHorizontalNavigation() const override { return true; }
    bool isSnappable() const override { return IsActiveAndEnabled(); }
    Engine::GameObject& gObject() const override { return Owner(); }
    Engine::ScrollView* OnSnap() override;
    void OnSnapLeft() override { StopListening(); }
    void OnClick() override;
    bool IsListening() const { return inputListener != nullptr; }

    void Awake() override;
    void OnDisable() override { StopListening(); }

private:
    bool OnNavigate(Engine::Vector2 value);
    void StopListening();

    bool held_ = false;
    std::unique_ptr<Input::UiListener> inputListener;
};

}  // namespace Morwick::UI::Utilities
