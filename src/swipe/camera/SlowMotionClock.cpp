#include "swipe/camera/SlowMotionClock.hpp"

namespace Morwick::Swipe {

void SlowMotionClock::OnKick(const SlowMotionSettings& settings) {
    ++count_;
    if (settings.period <= 0) {
        count_ = 0;
        armed_ = true;
        return;
    }
    switch (settings.mode) {
        case SlowMotionMode::Sometimes:
            armed_ = count_ / settings.period == 1;
            break;
        case SlowMotionMode::Always:
            armed_ = true;
            break;
        case SlowMotionMode::Never:
            armed_ = false;
            break;
    }
    count_ %= settings.period;
}

float SlowMotionClock::Step(float distance, float stepSeconds, const SlowMotionSettings& settings) {
    if (!armed_) return 1.0f;
    if (!active_) {
        if (distance >= settings.range) return 1.0f;
        elapsed_ = 0.0f;
        active_ = true;
    }
    if (elapsed_ < settings.realSeconds) {
        elapsed_ += stepSeconds / settings.timeScale;
        return settings.timeScale;
    }
    return 1.0f;
}

}  // namespace Morwick::Swipe
