#pragma once
// Turns the wall clock into due logic frames: the one place that reads real time.
#include <algorithm>
#include <cmath>
#include "engine/scene/Time.hpp"

namespace Engine {

class FrameClock {
public:
    /// The frames that came due since the last call, at most `maxFrames`. Time beyond that is dropped, so
    /// after a stall (a slow load, the app in the background) the game goes on rather than racing to catch up.
    int Due(double wallSeconds, int maxFrames) {
        if (!started_) {
            started_ = true;
            base_ = wallSeconds;
            count_ = 0;
        }
        int due = 0;
        while (wallSeconds + kSlack >= Next() && due < maxFrames) {
            ++count_;
            ++due;
        }
        if (wallSeconds + kSlack >= Next()) {  // Dropped: start afresh from now.
            base_ = wallSeconds + Time::FrameSeconds;
            count_ = 0;
        }
        return due;
    }

    /// Seconds until the next frame is due; the loop sleeps this long.
    double UntilNext(double wallSeconds) const { return std::max(0.0, Next() - wallSeconds); }

    /// Forget the past, as after the app returns from the background.
    void Restart() { started_ = false; }

private:
    static constexpr double kSlack = 1e-9;  // Wall readings that land on a frame boundary count as due.
    // Counted from a base, not summed, so the schedule never drifts.
    double Next() const { return base_ + static_cast<double>(count_) * Time::FrameSeconds; }
    double base_ = 0.0;
    long long count_ = 0;
    bool started_ = false;
};

}  // namespace Engine
