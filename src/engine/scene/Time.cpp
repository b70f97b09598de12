/*
 * Keeps one shared clock that moves in frames of fixed length, whatever the wall clock does.
 * `BeginFrame` advances the frame count and the scaled time. `DueFixedSteps` banks scaled time as
 * debt and pays it off in whole physics steps, and between `BeginFixedStep` and `EndFixedStep`
 * `DeltaTime` gives the step length instead of the frame's.
 */
#include "engine/scene/Time.hpp"

#include <algorithm>

namespace Engine {

namespace {
struct Clock {
    uint64_t frame = 0;
    double gameTime = 0.0;
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    float maximumDelta = 1.0f / 3.0f;
    double stepDebt = 0.0;
    bool inFixedStep = false;
};
Clock clock;
}  // namespace

float Time::DeltaTime() {
    return clock.inFixedStep ? clock.fixedDelta : static_cast<float>(FrameSeconds) * clock.timeScale;
}
float Time::UnscaledDeltaTime() { return static_cast<float>(FrameSeconds); }
double Time::GameTime() { return clock.gameTime; }
double Time::UnscaledTime() { return static_cast<double>(clock.frame) * FrameSeconds; }
double Time::RealTime() { return UnscaledTime(); }
uint64_t Time::FrameCount() { return clock.frame; }
float Time::TimeScale() { return clock.timeScale; }
void Time::SetTimeScale(float scale) { clock.timeScale = std::max(scale, 0.0f); }
float Time::FixedDeltaTime() { return clock.fixedDelta; }
// The floor keeps the step above zero: `DueFixedSteps` subtracts it in a loop and
// `FixedStepFraction` divides by it.
void Time::SetFixedDeltaTime(float seconds) { clock.fixedDelta = std::max(seconds, 0.0001f); }
float Time::MaximumDeltaTime() { return clock.maximumDelta; }
void Time::SetMaximumDeltaTime(float seconds) { clock.maximumDelta = std::max(seconds, clock.fixedDelta); }
bool Time::InFixedStep() { return clock.inFixedStep; }
float Time::FixedStepFraction() {
    return std::clamp(static_cast<float>(clock.stepDebt / clock.fixedDelta), 0.0f, 1.0f);
}

void Time::BeginFrame() {
    ++clock.frame;
    clock.gameTime += FrameSeconds * clock.timeScale;
}

void Time::BeginFixedStep() { clock.inFixedStep = true; }
void Time::EndFixedStep() { clock.inFixedStep = false; }

// At scale 1 with 0.02 s steps, the first frame banks 0.0167 and runs none; the second reaches
// 0.0333, runs one and carries 0.0133 over. Time above the maximum is dropped, not carried.
int Time::DueFixedSteps() {
    clock.stepDebt += std::min(FrameSeconds * clock.timeScale, static_cast<double>(clock.maximumDelta));
    int steps = 0;
    // A small tolerance keeps 0.02 s steps at 60 frames a second from drifting by a step now and then.
    while (clock.stepDebt + 1e-9 >= clock.fixedDelta) {
        clock.stepDebt -= clock.fixedDelta;
        ++steps;
    }
    return steps;
}

void Time::Reset() { clock = Clock{}; }

}  // namespace Engine
