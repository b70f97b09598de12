#pragma once
// Makers of the common tweens. Transform tweens are bound to their transform and die with it.
// Durations are seconds; each returns the new tween for chaining its settings.
#include <functional>
#include <vector>
#include "engine/animation/tween/Sequence.hpp"
#include "engine/animation/tween/Tween.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

class Transform;

enum class PathShape : uint8_t {
    Linear,      ///< Straight lines between the points.
    CatmullRom,  ///< A smooth curve through every point.
};

namespace Tweens {
Tween& Move(Transform& transform, Vector3 to, float duration);  ///< World position.
Tween& MoveLocal(Transform& transform, Vector3 to, float duration);
Tween& MoveX(Transform& transform, float to, float duration);  ///< One world axis; the others stay free.
Tween& MoveY(Transform& transform, float to, float duration);
Tween& MoveZ(Transform& transform, float to, float duration);
Tween& Rotate(Transform& transform, Quaternion to, float duration);  ///< World rotation, the short way round.
Tween& RotateLocal(Transform& transform, Quaternion to, float duration);
Tween& Scale(Transform& transform, Vector3 to, float duration);  ///< Local scale.
/// From `from` to `to`, handing each value to `set`.
Tween& Float(float from, float to, float duration, std::function<void(float)> set);
/// From what `get` gives when the tween begins to `to`.
Tween& Float(std::function<float()> get, std::function<void(float)> set, float to, float duration);
/// Through `points` in world space, starting where the transform is when the tween begins; the time per
/// stretch follows its length. With `orient` the transform faces along the path.
Tween& Path(Transform& transform, std::vector<Vector3> points, float duration, PathShape shape = PathShape::Linear,
            bool orient = false);
}  // namespace Tweens

}  // namespace Engine
