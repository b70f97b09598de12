/*
 * Each pointer handler raises a new, default-built record on the event bus and ignores the pointer
 * data, so listeners learn what happened but not where; an override must call the base handler to
 * keep the announcement.
 */
#include "widgets/interactive/AbstractInteractiveUI.hpp"

#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"

namespace Morwick::UI {

using Morwick::Events::EventManager;

void AbstractInteractiveUI::OnPointerEnter(const Engine::PointerEventData&) {
    EventManager::Trigger<Events::UIPointerEnterEvent>(std::make_shared<Events::UIPointerEnterEvent>());
}

void AbstractInteractiveUI::OnPointerExit(const Engine::PointerEventData&) {
    EventManager::Trigger<Events::UIPointerExitEvent>(std::make_shared<Events::UIPointerExitEvent>());
}

void AbstractInteractiveUI::OnPointerClick(const Engine::PointerEventData&) {
    EventManager::Trigger<Events::UIClickEvent>(std::make_shared<Events::UIClickEvent>());
}

}  // namespace Morwick::UI
