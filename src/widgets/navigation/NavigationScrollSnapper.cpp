/*
 * Computes a scroll position by adding the distance between the target and the window's middle to
 * the content's present anchored position, on one axis.
 */
#include "widgets/navigation/NavigationScrollSnapper.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"

namespace Morwick::UI::Navigation {

Engine::Vector2 NavigationScrollSnapper::CalculateSnapPosition(const Engine::ScrollView& scrollRect,
                                                               Engine::Vector3 snapTargetWorldPosition,
                                                               bool isHorizontal) {
    const Engine::RectTransform* content = scrollRect.content.Get();
    if (!content) return Engine::Vector2(0.0f);
    // The viewport is the window; without one the scroll view's own rectangle serves.
    const Engine::RectTransform* window = scrollRect.viewport.Get()
                                              ? scrollRect.viewport.Get()
                                              : scrollRect.Owner().GetComponent<Engine::RectTransform>();
    Engine::Vector2 result = content->AnchoredPosition();
    if (!window) return result;
    // The pixels between the window's middle and the target, in the content's canvas units.
    const Engine::Canvas* canvas = window->RootCanvas();
    const bool scaled = canvas && canvas->Mode() == Engine::Canvas::RenderMode::Screen && canvas->ScaleFactor() > 0.0f;
    const float pixelsPerUnit = scaled ? canvas->ScaleFactor() : 1.0f;
    // At a scale factor of 2, a window middle at x 400 and a target at 700 give (400 - 700) / 2 =
    // -150 units, which is added to the content's x. Without a screen canvas the divisor is 1.
    const Engine::Vector2 offset =
        (window->ScreenRect().Center() - Engine::Vector2(snapTargetWorldPosition)) / pixelsPerUnit;
    if (isHorizontal)
        result.x += offset.x;
    else
        result.y += offset.y;
    return result;
}

}  // namespace Morwick::UI::Navigation
