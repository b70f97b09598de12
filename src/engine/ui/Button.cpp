/*
 * Funnels primary clicks, submits and direct calls through one check before raising onClick.
 */
#include "engine/ui/Button.hpp"

namespace Engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !Interactable()) return;
    onClick();
}

void Button::OnPointerClick(const PointerEventData& event) {
    if (event.button != 0) return;
    Press();
}

}  // namespace Engine
