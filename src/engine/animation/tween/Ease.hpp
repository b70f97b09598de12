#pragma once
// Easing kinds: how a tween's progress 0..1 maps to its blend 0..1 (Back and Elastic overshoot).
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
/// The eased value of `t` (clamped to 0..1); 0 maps to 0 and 1 to 1 for every kind.
float Evaluate(Ease ease, float t);
/// "Linear", "InOutCubic", ... as in the enumeration; empty for an unknown name.
std::optional<Ease> FromName(std::string_view name);
}  // namespace Easing

}  // namespace Engine
