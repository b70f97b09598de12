#pragma once
// Makes the chosen ball's preview hop a few times, each hop lower and quicker, whenever it shows.
#include <vector>
#include "engine/animation/tween/Sequence.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Morwick::Shell {

class BallBounce : public Engine::Component {
public:
    float initialBounceHeight = 2.0f;  ///< Units of height of the first hop (see `pointsPerUnit`).
    float bounceDuration = 0.3f;       ///< Seconds of game time up, and again down, in the first hop.
    int bounces = 3;
    float heightFactor = 0.5f;    ///< Each hop's height over the one before.
    float durationFactor = 0.7f;  ///< Each hop's half-duration over the one before.
    /// On an interface object the hop moves its rectangle by this many points per unit of height.
    float pointsPerUnit = 1.0f;

    struct Hop {
        float height;
        float halfDuration;  ///< Up, and the same again down.
    };
    /// The hops the settings make, first to last.
    std::vector<Hop> Hops() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayBounce();

    /// Height above the start now, in units.
    float Height() const { return height_; }
    bool Playing() const { return static_cast<bool>(bounceSequence); }

private:
    void SetHeight(float height);
    void Stop();

    Engine::Ref<Engine::Sequence> bounceSequence;
    Engine::Vector3 startPosition{0.0f};  ///< Local position, or anchored position on an interface object.
    float height_ = 0.0f;
};

}  // namespace Morwick::Shell
