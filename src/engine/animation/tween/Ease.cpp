/*
 * Turns a progress value into an eased one, and a name into its easing kind. Evaluate splits the
 * enumeration value into a curve family and a form; In holds one "in" curve per family, and Shape
 * derives the "out" and "in-out" forms from it. The arithmetic depends on the enumeration's order:
 * Linear first, then triples of in, out, in-out in the order of the cases in In.
 */
#include "engine/animation/tween/Ease.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "engine/math/Math.hpp"

namespace Engine {

namespace {

constexpr float Back = 1.70158f;

// Four parabolas with the same steepness, each shifted to its own low point. The first reaches 1
// at t = 1/2.75; the next dips to 0.75 at t = 1.5/2.75 and climbs back to 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

/// In, out and in-out forms from one "in" curve.
template <class In>
float Shape(int form, float t, In in) {
    switch (form) {
        case 0:
            return in(t);
        case 1:
            // Out is the in curve turned by half a turn about the middle; in-out joins both at
            // half size, meeting at 0.5.
            return 1.0f - in(1.0f - t);
        default:
            return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

float In(int family, float t) {
    switch (family) {
        case 0:
            return 1.0f - std::cos(t * Math::Pi / 2.0f);
        case 1:
            return t * t;
        case 2:
            return t * t * t;
        case 3:
            return t * t * t * t;
        case 4:
            return t * t * t * t * t;
        case 5:
            // The power is about 0.001 at t = 0, so the start is pinned to exactly 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case 6:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case 7:
            // Goes below zero first, to about -0.1 near t = 0.42.
            return (Back + 1.0f) * t * t * t - Back * t * t;
        case 8:
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * Math::Pi / 3.0f));
        default:
            return 1.0f - BounceOut(1.0f - t);
    }
}

constexpr std::array<std::pair<std::string_view, Ease>, 31> Names{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = Math::Clamp01(t);
    if (ease == Ease::Linear) return t;
    // InOutCubic is 9, so index 8 gives family 2 (cubic) and form 2; t = 0.25 then yields 0.5
    // cubed / 2 = 0.0625.
    const int index = static_cast<int>(ease) - 1;  // Families of three after Linear: in, out, in-out.
    const int family = index / 3;
    return Shape(index % 3, t, [family](float x) { return In(family, x); });
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (const auto& [text, ease] : Names) {
        if (text == name) return ease;
    }
    return std::nullopt;
}

}  // namespace Engine
