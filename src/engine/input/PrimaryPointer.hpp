#pragma once
// The single pointer that simple touch code follows (swipes, trails): the first finger while any finger
// is on the screen or lifted this frame, otherwise the mouse with its left button. Read after the pump.
#include "engine/math/Math.hpp"

namespace Engine {

class PrimaryPointer {
public:
    static bool Down();  ///< Went down this frame.
    static bool Held();
    static bool Up();  ///< Went up (or was lost) this frame.
    /// Pixels from the bottom left.
    static Vector2 Position();
};

}  // namespace Engine
