#pragma once
// Curves and gradients kept as data: tuning tables, fades and colour ramps.
#include <vector>

#include "engine/math/Math.hpp"

namespace Engine {

/// A curve of (time, value) keys with flat tangents. Between two keys the value eases from one to the
/// next as 3u² - 2u³ of the normalised time u; before the first key and after the last the end values hold.
class KeyframeCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    KeyframeCurve() = default;
    /// Keys are sorted by time; with equal times the later one wins from its time on.
    KeyframeCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }
    void AddKey(float time, float value);

private:
    std::vector<Key> keys_;
};

/// Colour keys and alpha keys blended linearly, as a colour ramp over 0..1.
class Gradient {
public:
    struct ColorKey {
        float time = 0.0f;
        Color color{1.0f};  ///< Only rgb is used.
    };
    struct AlphaKey {
        float time = 0.0f;
        float alpha = 1.0f;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas = {});

    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace Engine
