#pragma once
// Which shots get slow motion and the time scale each physics step asks for. The clock only answers;
// the scene's slow-motion component owns the engine's time scale.
#include <string>
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

enum class SlowMotionMode : uint8_t { Sometimes, Always, Never };

struct SlowMotionSettings {
    float _slowMotionRange = 3.0f;      ///< m from the goal centre at which it begins.
    float _slowMotionTimeScale = 0.1f;  ///< Time scale while it runs.
    float _slowMotionTime = 6.0f;       ///< How long it lasts, in real seconds.
    int _slowMotionAfterCount = 4;      ///< "Sometimes": every period-th kick.
    SlowMotionMode _mode = SlowMotionMode::Sometimes;
};

class SlowMotionClock {
public:
    /// A kick: decides whether this shot gets slow motion.
    void OnKick(const SlowMotionSettings& settings);
    /// One physics step of `stepSeconds` (scaled) with the ball `distance` m from the goal centre;
    /// returns the time scale for the next step.
    float Step(float distance, float stepSeconds, const SlowMotionSettings& settings);
    void Reset() { _slowMotionActive = false; }
    /// The shot is over: one that has not begun slowing will not.
    void Disarm() {
        if (!_slowMotionActive) _slowMotion = false;
    }

    bool Armed() const { return _slowMotion; }
    bool Active() const { return _slowMotionActive; }
    int Count() const { return _count; }

private:
    bool _slowMotion = false;
    bool _slowMotionActive = false;     ///< Running, or already run for this shot.
    float _slowMotionTimeCount = 0.0f;  ///< Real seconds.
    int _count = 0;
};

}  // namespace Morwick::Swipe
