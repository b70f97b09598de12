#pragma once
// Base of the animated interface elements: hears pointer entry, exit and click and announces them on the
// event bus, where the interface sounds pick them up.
#include "engine/scene/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Morwick::UI {

class AbstractInteractiveUI : public Engine::Component,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler,
                              public Engine::IPointerClickHandler {
public:
    /// Each raises its bus record: `UIPointerEnterEvent`, `UIPointerExitEvent`, `UIClickEvent`.
    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
};

}  // namespace Morwick::UI
