#pragma once
// A button-like element that works the same under touch, mouse and the gamepad cursor: fades for appearing,
// disappearing, hover, exit and click, and events for each.
//
// A click plays the click fades and, until the last of them ends, ignores hover, exit and further clicks;
// then `onLateClick` fires and the hover or exit look returns, as the pointer now lies. An element that is
// not interactable ignores the pointer and raises nothing on the bus.
//
// `Appear` and `Disappear` report their end (`onAppeared`, the object off) after their fades, and at once
// when there is no fade to play.
#include <vector>

#include "core/ui/UIAnimation.hpp"
#include "engine/scene/Signal.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "widgets/gamepad/ISnappable.hpp"
#include "widgets/interactive/AbstractInteractiveUI.hpp"

namespace Morwick::UI {

class InteractiveUIElement : public AbstractInteractiveUI, public GamepadInput::ISnappable {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;      ///< On the same object when unset at wake.
    Engine::Ref<Engine::RectTransform> rectTransform;  ///< On the same object when unset at wake.
    std::vector<Animators::UIAnimation> appearAnimation, disappearAnimation, pointerHoverAnimation,
        pointerExitAnimation, pointerClickAnimation;
    bool dontWaitAnimationToEnableInteraction = false;  ///< Interactable as soon as it starts appearing.
    bool keepObjectActiveWhenDisappeared = false;
    bool isInteractionEverEnabled = true;

    Engine::Signal<> onClick, onLateClick, onHover, onUnHover, onAppeared;

    bool IsInteractable() const { return isInteractionEverEnabled && _isInteractable; }
    void SetInteractable(bool value) { _isInteractable = value; }
    bool IsHovered() const { return isHovered; }
    bool AnimationsBlocked() const { return blockAnimations; }

    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    Engine::Vector3 position() const override;
    bool blockHorizontalNavigation() const override { return false; }
    bool isSnappable() const override;
    Engine::GameObject& gObject() const override { return Owner(); }
    Engine::ScrollView* OnSnap() override;
    void OnSnapLeft() override;
    void OnClick() override;

    virtual void Appear();
    virtual void Disappear();
    virtual void StopAll(bool ignoreAppearAnimations);
    void SetRaycast(bool value);
    /// Hover and exit looks; false when the element ignored it.
    bool PointerEnter();
    bool PointerExit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool _isInteractable = true;
    bool blockAnimations = false;
    bool isHovered = false;

private:
    void AfterClickFades();
};

/// The first scroll view among the object's parents, inactive ones included, or null.
Engine::ScrollView* EnclosingScrollView(const Engine::GameObject& object);
/// The centre of the object's rectangle in screen pixels; an object without one sits at its transform.
Engine::Vector3 SnappablePosition(const Engine::GameObject& object);

}  // namespace Morwick::UI
