#pragma once
// Watches one simulated match for faults, from what it looks like frame by frame. It only reports: it never
// steers the match, so a fault it sees is one the game would show a player.
//
// Times are game seconds since the match was created. Positions are pitch coordinates (x along 0..length,
// z across 0..width, y up). Each kind of fault is reported at most once per episode: a ball that stays off
// the pitch for a minute is one fault, not thirty.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.hpp"

namespace Morwick::Sim {

/// What the watch needs of one logic frame.
struct FrameSample {
    double time = 0.0;
    int32_t status = 0;  ///< The match status flags.
    float minute = 0.0f;
    Engine::Vector3 ball{0.0f};
    int holder = -1;       ///< The player holding the ball, 0..21, or −1.
    bool touched = false;  ///< Someone played, controlled, won or saved the ball this frame.
    std::span<const Engine::Vector3> players;
};

struct Fault {
    double time = 0.0;
    std::string what;
};

/// The limits of the watch; the defaults are the simulator's contract.
struct WatchLimits {
    double freeze = 40.0;         ///< s of `Freeze` in a row.
    double restart = 15.0;        ///< s from a restart's release to its kick.
    double untouched = 15.0;      ///< s of open play with nobody touching or holding the ball.
    double held = 30.0;           ///< s of open play with one player holding it.
    double offPitchTime = 2.0;    ///< s of open play with the ball beyond `offPitchMargin`.
    float offPitchMargin = 3.0f;  ///< m beyond the lines.
    float jump = 5.0f;            ///< m the ball may move in one frame of open play.
    double finalWhistle = 120.0;  ///< s after minute 90 for the final whistle.
};

class MatchWatch {
public:
    explicit MatchWatch(Engine::Vector2 pitch, WatchLimits limits = {}) : pitch_(pitch), limits_(limits) {}

    void Observe(const FrameSample& frame);
    void OnFinalWhistle() { finalWhistle_ = true; }
    void OnLogError(double time, std::string_view line);

    const std::vector<Fault>& Faults() const { return faults_; }

private:
    void Report(double time, std::string what);
    void WatchOpenPlay(const FrameSample& frame, bool wasPlaying);
    void WatchRestart(const FrameSample& frame);

    Engine::Vector2 pitch_;
    WatchLimits limits_;
    std::vector<Fault> faults_;
    bool first_ = true;
    bool reportedNonFinite_ = false;
    bool finalWhistle_ = false;
    bool reportedNoWhistle_ = false;
    double minute90At_ = -1.0;
    int32_t lastStatus_ = 0;
    Engine::Vector3 lastBall{0.0f};
    // Episodes: when each began (−1: not running) and whether it was reported.
    double freezeSince_ = -1.0;
    bool freezeReported_ = false;
    double restartSince_ = -1.0;
    Engine::Vector3 restartBall_{0.0f};
    bool restartReported_ = false;
    double touchedAt_ = 0.0;
    bool untouchedReported_ = false;
    int heldBy_ = -1;
    double heldSince_ = 0.0;
    bool heldReported_ = false;
    double offSince_ = -1.0;
    bool offReported_ = false;
};

}  // namespace Morwick::Sim
