/*
 * Runs the hover, click, appear and disappear behaviour of an element, with pointer events and the
 * snap cursor going through the same handlers. Three flags steer it: `_isInteractable` gates
 * input, `blockAnimations` holds input off from a click until its fades end, and `isHovered`
 * remembers meanwhile where the pointer is, so that `AfterClickFades` can pick the look to return
 * to. Running fades are stopped before new ones start.
 */
#include "widgets/interactive/InteractiveUIElement.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/ScrollView.hpp"

namespace Morwick::UI {

// The walk starts at the parent, so a scroll view on the object itself does not count.
Engine::ScrollView* EnclosingScrollView(const Engine::GameObject& object) {
    for (Engine::Transform* at = object.GetTransform().Parent(); at; at = at->Parent()) {
        if (auto* view = at->Owner().GetComponent<Engine::ScrollView>()) return view;
    }
    return nullptr;
}

void InteractiveUIElement::Awake() {
    if (!canvasGroup) canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    if (!rectTransform) {
        rectTransform = Engine::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());
    }
}

void InteractiveUIElement::OnEnable() {
    // Disabled during a click fade: that fade will never end, so lift the block here.
    if (blockAnimations) {
        blockAnimations = false;
        Animators::PlayAll(pointerExitAnimation, *this, {});
    }
}

void InteractiveUIElement::OnDisable() { StopAll(false); }

bool InteractiveUIElement::PointerEnter() {
    // Recorded before the checks, so a pointer that enters during the click fades is still known
    // when they end.
    isHovered = true;
    if (!IsInteractable() || blockAnimations) return false;
    // Appear and disappear fades keep running: their callbacks make the element interactable or
    // switch the object off, and a hover must not cancel that.
    StopAll(true);
    Animators::PlayAll(pointerHoverAnimation, *this, {});
    onHover();
    return true;
}

bool InteractiveUIElement::PointerExit() {
    isHovered = false;
    if (!IsInteractable() || blockAnimations) return false;
    StopAll(true);
    Animators::PlayAll(pointerExitAnimation, *this, {});
    onUnHover();
    return true;
}

void InteractiveUIElement::OnPointerEnter(const Engine::PointerEventData& eventData) {
    if (PointerEnter()) AbstractInteractiveUI::OnPointerEnter(eventData);
}

void InteractiveUIElement::OnPointerExit(const Engine::PointerEventData& eventData) {
    if (PointerExit()) AbstractInteractiveUI::OnPointerExit(eventData);
}

void InteractiveUIElement::OnPointerClick(const Engine::PointerEventData& eventData) {
    if (!IsInteractable() || blockAnimations) return;
    AbstractInteractiveUI::OnPointerClick(eventData);
    StopAll(false);
    onClick();
    // Without click fades there is nothing to wait for: the late signal follows in the same call
    // and the block is not set.
    if (pointerClickAnimation.empty()) {
        onLateClick();
        return;
    }
    blockAnimations = true;
    Animators::PlayAll(pointerClickAnimation, *this, [this] { AfterClickFades(); });
}

void InteractiveUIElement::AfterClickFades() {
    // Lifted first, because `PointerEnter` and `PointerExit` return early while the block stands.
    blockAnimations = false;
    onLateClick();
    if (isHovered)
        PointerEnter();
    else
        PointerExit();
}

Engine::Vector3 InteractiveUIElement::position() const { return SnappablePosition(Owner()); }

bool InteractiveUIElement::isSnappable() const { return IsActiveAndEnabled() && IsInteractable(); }

Engine::ScrollView* InteractiveUIElement::OnSnap() {
    if (isSnappable()) OnPointerEnter({});
    return EnclosingScrollView(Owner());
}

void InteractiveUIElement::OnSnapLeft() {
    if (isSnappable()) OnPointerExit({});
}

void InteractiveUIElement::OnClick() {
    if (!isSnappable()) return;
    OnPointerClick({});
    // The cursor's click is the control's too: the button or toggle it dresses acts as on a tap.
    for (const auto& component : Owner().Components()) {
        if (auto* control = dynamic_cast<Engine::ISubmitHandler*>(component.get())) {
            control->OnSubmit();  // May destroy this element: nothing after it.
            return;
        }
    }
}

void InteractiveUIElement::Appear() {
    if (!Engine::Ref<Engine::Object>(this)) return;
    Owner().SetActive(true);
    blockAnimations = false;
    // Still not active after `SetActive(true)`, for example under an inactive parent: no fade is
    // played and the end state is set directly, with full alpha, interaction on and `onAppeared`
    // raised.
    if (!IsActiveAndEnabled()) {
        if (auto* group = canvasGroup.Get()) group->alpha = 1.0f;
        _isInteractable = true;
        onAppeared();
        return;
    }
    // This includes a disappear fade still under way, whose end would switch the object off again.
    StopAll(false);
    if (dontWaitAnimationToEnableInteraction || appearAnimation.empty()) _isInteractable = true;
    // With no fade to play this completes at once: the element reports that it has appeared.
    Animators::PlayAll(appearAnimation, *this, [this] {
        _isInteractable = true;
        onAppeared();
    });
}

void InteractiveUIElement::Disappear() {
    if (!IsActiveAndEnabled()) {
        if (auto* group = canvasGroup.Get()) group->alpha = 0.0f;
        Owner().SetActive(false);
        return;
    }
    // Cleared before the fades start, so an element on its way out ignores hover and clicks.
    _isInteractable = false;
    StopAll(false);
    Animators::PlayAll(pointerExitAnimation, *this, {});
    // With no fade to play the object goes at once.
    Animators::PlayAll(disappearAnimation, *this, [this] {
        if (!keepObjectActiveWhenDisappeared) Owner().SetActive(false);
    });
}

void InteractiveUIElement::StopAll(bool ignoreAppearAnimations) {
    if (!ignoreAppearAnimations) {
        Animators::StopAll(appearAnimation);
        Animators::StopAll(disappearAnimation);
    }
    Animators::StopAll(pointerHoverAnimation);
    Animators::StopAll(pointerExitAnimation);
    Animators::StopAll(pointerClickAnimation);
}

void InteractiveUIElement::SetRaycast(bool value) {
    if (auto* group = canvasGroup.Get()) {
        group->blocksRaycasts = value;
        group->interactable = value;
    }
}

}  // namespace Morwick::UI
