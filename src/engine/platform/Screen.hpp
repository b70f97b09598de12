#pragma once
// The size of what is drawn, in pixels, and how many pixels make a point on this display.
// The window sets it when it opens and on every resize; a run without a window keeps the size it was given.
#include "engine/math/Math.hpp"

namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    /// Pixels per point: 1 on an ordinary desktop, 2 or 3 on phones. Interface sizes are in points.
    static float PixelsPerPoint();
    /// Changed when the window is resized, and in tests.
    static void Set(int width, int height, float pixelsPerPoint = 1.0f);
    /// Bumped on every change, so layouts know to redo their work.
    static uint32_t Version();
};

}  // namespace Engine
