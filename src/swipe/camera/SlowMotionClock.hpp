#pragma once
// Which shots get slow motion and the time scale each physics step asks for. The clock only answers;
// the scene's slow-motion component owns the engine's time scale.
#include <string>
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

enum class SlowMotionMode : uint8_t { Sometimes, Always, Never };

struct SlowMotionSettings {
    float range = 3.0f;        ///< m from the goal centre at which it begins.
    float timeScale = 0.1f;    ///< Time scale while it runs.
    float realSeconds = 6.0f;  ///< How long it lasts, in real seconds.
    int period = 4;            ///< "Sometimes": every period-th kick.
    SlowMotionMode mode = SlowMotionMode::Sometimes;
};

class SlowMotionClock {
public:
    /// A kick: decides whether this shot gets slow motion.
    void OnKick(const SlowMotionSettings& settings);
    /// One physics step of `stepSeconds` (scaled) with the ball `distance` m from the goal centre;
    /// returns the time scale for the next step.
    float Step(float distance, float stepSeconds, const SlowMotionSettings& settings);
    void Reset() { active_ = false; }
    /// The shot is over: one that has not begun slowing will not.
    void Disarm() {
        if (!active_) armed_ = false;
    }

    bool Armed() const { return armed_; }
    bool Active() const { return active_; }
    int Count() const { return count_; }

private:
    bool armed_ = false;
    bool active_ = false;   ///< Running, or already run for this shot.
    float elapsed_ = 0.0f;  ///< Real seconds.
    int count_ = 0;
};

}  // namespace Morwick::Swipe
