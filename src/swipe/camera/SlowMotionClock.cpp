/*
 * Arms slow motion at the kick and starts it once the ball is in range; it cannot start again
 * before `Reset`.
 */
#include "swipe/camera/SlowMotionClock.hpp"

namespace Morwick::Swipe {

void SlowMotionClock::OnKick(const SlowMotionSettings& settings) {
    ++_count;
    if (settings._slowMotionAfterCount <= 0) {
        _count = 0;
        _slowMotion = true;
        return;
    }
    switch (settings._mode) {
        case SlowMotionMode::Sometimes:
            // With a period of 4, kicks 1 to 3 divide to 0 and the fourth to 1, which slows.
            _slowMotion = _count / settings._slowMotionAfterCount == 1;
            break;
        case SlowMotionMode::Always:
            _slowMotion = true;
            break;
        case SlowMotionMode::Never:
            _slowMotion = false;
            break;
    }
    _count %= settings._slowMotionAfterCount;
}

float SlowMotionClock::Step(float distance, float stepSeconds, const SlowMotionSettings& settings) {
    if (!_slowMotion) return 1.0f;
    if (!_slowMotionActive) {
        if (distance >= settings._slowMotionRange) return 1.0f;
        _slowMotionTimeCount = 0.0f;
        _slowMotionActive = true;
    }
    if (_slowMotionTimeCount < settings._slowMotionTime) {
        // At scale 0.1 a scaled step of 0.02 s counts as 0.2 real seconds, so 6 s take about 30
        // steps.
        _slowMotionTimeCount += stepSeconds / settings._slowMotionTimeScale;
        return settings._slowMotionTimeScale;
    }
    return 1.0f;
}

}  // namespace Morwick::Swipe
