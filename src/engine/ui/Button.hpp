#pragma once
// A control that does something when clicked, tapped or submitted.
#include "engine/scene/Signal.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Raised on a click with the primary button, a tap, or submit while focused. Handlers may destroy the
    /// button.
    Signal<> onClick;

    /// Clicks it from code, when it is interactable.
    void Press();

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override { Press(); }
};

}  // namespace Engine
