#pragma once
// A toggle the gamepad cursor can land on and flip; hover by pointer or cursor raises `onSnap`.
#include "engine/scene/Signal.hpp"
#include "engine/ui/Toggle.hpp"
#include "widgets/gamepad/ISnappable.hpp"

namespace Morwick::UI::Utilities {

class InteractiveToggle : public Engine::Component,
                          public GamepadInput::ISnappable,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler {
public:
    Engine::Ref<Engine::Toggle> Toggle;  ///< On the same object when unset at wake.
    Engine::Signal<> onClick;            ///< Kept for scenes that bind it; never raised.
    Engine::Signal<> onFalse, onTrue, onSnap, onSnapLeft;

    void OnPointerEnter(const Engine::PointerEventData&) override { onSnap(); }
    void OnPointerExit(const Engine::PointerEventData&) override { onSnapLeft(); }

    Engine::Vector3 position() const override;
    bool blockHorizontalNavigation() const override { return false; }
    bool isSnappable() const override { return IsActiveAndEnabled(); }
    Engine::GameObject& gObject() const override { return Owner(); }
    Engine::ScrollView* OnSnap() override;
    void OnSnapLeft() override { onSnapLeft(); }
    /// Flips the toggle, which raises `onTrue` or `onFalse`.
    void OnClick() override;

    void Awake() override;
};

}  // namespace Morwick::UI::Utilities
