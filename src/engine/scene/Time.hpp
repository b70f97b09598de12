#pragma once
// The three clocks. Every one counts logic frames of exactly 1/60 s; only the outer loop reads the wall
// clock, to decide how many frames are due.
#include <cstdint>

namespace Engine {

class Time {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// Scaled seconds of this frame, or of this physics step inside a step callback.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Scaled seconds since the start.
    static double GameTime();
    static double UnscaledTime();
    /// Seconds of real time since the start; the same as unscaled time, read by real-time waits.
    static double RealTime();
    static uint64_t FrameCount();

    /// 1 is normal speed; 0 pauses game time and physics. Negative values are taken as 0.
    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Scaled seconds per physics step (default 0.02).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// The most scaled seconds of physics one frame may run (default 1/3), so a slow frame cannot snowball.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// True inside physics step callbacks.
    static bool InFixedStep();
    /// How far this frame stands between the last physics step and the next one, 0 to 1: the share of a
    /// step that is due but not yet run. Drawing places moving bodies by it.
    static float FixedStepFraction();

    // For the frame loop.
    static void BeginFrame();
    static void BeginFixedStep();
    static void EndFixedStep();
    /// Takes the scaled time due for physics this frame and says how many steps to run.
    static int DueFixedSteps();
    static void Reset();
};

}  // namespace Engine
