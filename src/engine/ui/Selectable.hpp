#pragma once
// Base of the controls: interactable or not, and tinting its graphic for each state the user can see.
#include "engine/scene/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Engine {

class Graphic;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
public:
    enum class State : uint8_t { Normal, Hover, Pressed, Focused, Disabled };
    /// Multiplied into the target graphic's colour, per state.
    struct Tints {
        Color normal{1.0f};
        Color hover{0.85f, 0.85f, 0.85f, 1.0f};
        Color pressed{0.62f, 0.62f, 0.62f, 1.0f};
        Color focused{0.85f, 0.85f, 0.85f, 1.0f};
        Color disabled{0.55f, 0.55f, 0.55f, 0.5f};
    };

    Tints tints;
    /// The graphic that shows the state; the first graphic on this object when unset.
    Ref<Graphic> target;
    /// Shown only while focused (a frame around the control), so focus reads apart from hover.
    Ref<Graphic> focusMark;

    /// Whether a press takes the focus. Only controls that need the focus to work (text fields) do: a tapped
    /// button would otherwise keep showing its focus frame on a phone. Code (a gamepad cursor) can focus any.
    bool focusOnPress = false;

    /// Its own switch and every canvas group above it.
    bool Interactable() const;
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    State CurrentState() const;
    bool IsFocused() const;
    bool IsHovered() const;
    bool IsPressed() const { return presses_ > 0; }

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Awake() override;
    void OnDisable() override;
    void Update() override;

protected:
    void ApplyTint();

private:
    bool interactable_ = true;
    int presses_ = 0;  ///< Pointers holding it down: a mouse and fingers each count.
};

}  // namespace Engine
