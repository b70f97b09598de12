/*
 * Switches a tab between its active and inactive looks when the group asks, and reports presses
 * back through `OnNavigationMemberClick`.
 */
#include "widgets/navigation/NavigationMember.hpp"

#include "engine/scene/GameObject.hpp"

namespace Morwick::UI::Navigation {

void NavigationMember::SetAsActiveMember() {
    if (!disableSingleForcing) _isInteractable = false;
    // `StopAll` cuts off the click fades whose end would have lifted this block, so it is lifted
    // here.
    blockAnimations = false;
    StopAll(false);
    selected_ = true;
    onActive();
    Animators::PlayAll(onActiveAnimation, *this, {});
    Animators::PlayAll(pointerExitAnimation, *this, {});
}

void NavigationMember::NoLongerActive() {
    onDeactive();
    StopAll(false);
    if (!Owner().ActiveInHierarchy()) return;
    _isInteractable = true;
    selected_ = false;
    Animators::PlayAll(onDeactiveAnimation, *this, {});
}

void NavigationMember::OnPointerClick(const Engine::PointerEventData& eventData) {
    // Read before the base call, because listeners of `onClick` may change it.
    const bool interactable = IsInteractable();
    InteractiveUIElement::OnPointerClick(eventData);
    if (interactable && OnNavigationMemberClick) OnNavigationMemberClick();
}

}  // namespace Morwick::UI::Navigation
