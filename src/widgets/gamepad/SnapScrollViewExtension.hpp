#pragma once
// Watches a scroll view (or a bar of one) that the snap cursor follows: while the user drags it, and for two
// frames after each turn of the wheel, `IsDraggingByUser` holds, and the cursor leaves the view to the user.
// The snap cursor adds it when it first follows the view.
#include <optional>

#include "core/animation/AnimationQuery.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Morwick::UI::GamepadInput {

class SnapScrollViewExtension : public Engine::Component,
                                public Engine::IBeginDragHandler,
                                public Engine::IEndDragHandler,
                                public Engine::IScrollHandler {
public:
    bool IsDraggingByUser() const { return isDraggingByUser; }

    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;
    void OnScroll(const Engine::PointerEventData& event) override;

private:
    bool isDraggingByUser = false;
    std::optional<Animation::AnimationQuery> currentTimer;  ///< Clears the flag after a wheel turn.
};

}  // namespace Morwick::UI::GamepadInput
