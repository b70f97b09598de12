#pragma once
// Where a scroll view's content must go to bring a point into the middle of its window.
#include "engine/math/Math.hpp"

namespace Engine {
class ScrollView;
}

namespace Morwick::UI::Navigation {

class NavigationScrollSnapper {
public:
    /// The content's anchored position (canvas units) that puts `snapTargetWorldPosition` (screen pixels, as
    /// snappables give their position) in the middle of the view, along x for a horizontal view and along y
    /// otherwise; the other axis keeps the content where it is. A view without content gives zero.
    static Engine::Vector2 CalculateSnapPosition(const Engine::ScrollView& scrollRect,
                                                 Engine::Vector3 snapTargetWorldPosition, bool isHorizontal);
};

}  // namespace Morwick::UI::Navigation
