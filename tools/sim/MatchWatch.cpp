/*
 * Checks a running match frame by frame and collects a fault for each thing that lasts too long or
 * can't be right. Observe takes the frames in time order, handles freezes and the final whistle
 * itself, and passes restarts and open play to two helpers. Each timed check keeps a start time
 * and a flag, so one long stall gives one fault and not one per frame.
 */
#include "sim/MatchWatch.hpp"

#include <fmt/core.h>
#include <cmath>

namespace Morwick::Sim {
namespace {

// Status values are bits that can be combined. Freeze is tested as a bit, while open play needs
// the whole value to be 4: a frozen match at 4 + 8 = 12 is not open play.
constexpr int32_t kWaitingForKickOff = 2;
constexpr int32_t kPlaying = 4;
constexpr int32_t kFreeze = 8;

bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void MatchWatch::Report(double time, std::string what) { faults_.push_back({time, std::move(what)}); }

void MatchWatch::OnLogError(double time, std::string_view line) { Report(time, fmt::format("log error: {}", line)); }

void MatchWatch::Observe(const FrameSample& frame) {
    // Reported once per match, since a broken position tends to stay broken.
    if (!reportedNonFinite_) {
        bool finite = Finite(frame.ball);
        for (const auto& p : frame.players) finite = finite && Finite(p);
        if (!finite) {
            reportedNonFinite_ = true;
            Report(frame.time, "a position is not finite");
        }
    }

    const bool frozen = (frame.status & kFreeze) != 0;
    if (!frozen) {
        // A negative start time means the clock is not running, so frame times must not be
        // negative.
        freezeSince_ = -1.0;
        freezeReported_ = false;
    } else if (freezeSince_ < 0.0) {
        freezeSince_ = frame.time;
    } else if (!freezeReported_ && frame.time - freezeSince_ > limits_.freeze) {
        freezeReported_ = true;
        Report(frame.time, fmt::format("frozen for over {:.0f} s", limits_.freeze));
    }

    // Read before lastStatus_ is overwritten below. On the first frame there is no earlier status
    // to trust.
    const bool wasPlaying = !first_ && lastStatus_ == kPlaying;
    WatchRestart(frame);
    WatchOpenPlay(frame, wasPlaying);

    // Keeps the first time minute 90 was seen; the wait is measured from there.
    if (frame.minute >= 90.0f && minute90At_ < 0.0) minute90At_ = frame.time;
    if (minute90At_ >= 0.0 && !finalWhistle_ && !reportedNoWhistle_ &&
        frame.time - minute90At_ > limits_.finalWhistle) {
        reportedNoWhistle_ = true;
        Report(frame.time, fmt::format("no final whistle {:.0f} s after minute 90", limits_.finalWhistle));
    }

    // Updated last, because both helpers compare this frame with the previous one.
    first_ = false;
    lastStatus_ = frame.status;
    lastBall = frame.ball;
}

// A restart is released when a freeze ends, or when the side waits to kick off; it is taken once the ball
// is played or has moved from its spot.
void MatchWatch::WatchRestart(const FrameSample& frame) {
    // A step from 12 to 4 clears the freeze bit and counts as a release.
    const bool released = !first_ && (lastStatus_ & kFreeze) != 0 && (frame.status & kFreeze) == 0;
    const bool kickOffWait = frame.status == kWaitingForKickOff && lastStatus_ != kWaitingForKickOff;
    // Starts the clock afresh and remembers the ball's spot; the checks below begin with the next
    // frame.
    if ((released || kickOffWait) && !finalWhistle_ && (frame.status & (kPlaying | kWaitingForKickOff)) != 0) {
        restartSince_ = frame.time;
        restartBall_ = frame.ball;
        restartReported_ = false;
        return;
    }
    if (restartSince_ < 0.0) return;
    // Touched with no holder means the ball has left the player, while a taker still holding it
    // has not restarted play.
    const bool taken = frame.touched && frame.holder < 0;
    const bool moved = Engine::Math::Distance(frame.ball, restartBall_) > 1.0f;
    // A new freeze also stops the clock, and its end starts another.
    if (taken || moved || (frame.status & kFreeze) != 0 || finalWhistle_) {
        restartSince_ = -1.0;
    } else if (!restartReported_ && frame.time - restartSince_ > limits_.restart) {
        restartReported_ = true;
        Report(frame.time, fmt::format("a restart not taken within {:.0f} s", limits_.restart));
    }
}

void MatchWatch::WatchOpenPlay(const FrameSample& frame, bool wasPlaying) {
    // Outside open play the clocks are reset, so a stoppage never counts towards the limits.
    if (frame.status != kPlaying) {
        touchedAt_ = frame.time;
        heldBy_ = -1;
        offSince_ = -1.0;
        return;
    }
    if (frame.touched || frame.holder >= 0) {
        touchedAt_ = frame.time;
        untouchedReported_ = false;
    } else if (!untouchedReported_ && frame.time - touchedAt_ > limits_.untouched) {
        untouchedReported_ = true;
        Report(frame.time, fmt::format("the ball untouched for {:.0f} s", limits_.untouched));
    }

    // Losing the ball also lands here with -1, so a player who regains it starts from zero.
    if (frame.holder != heldBy_) {
        heldBy_ = frame.holder;
        heldSince_ = frame.time;
        heldReported_ = false;
    } else if (heldBy_ >= 0 && !heldReported_ && frame.time - heldSince_ > limits_.held) {
        heldReported_ = true;
        Report(frame.time, fmt::format("player {} held the ball for {:.0f} s", heldBy_, limits_.held));
    }

    // The pitch runs from 0 to pitch_.x along x and from 0 to pitch_.y along z. With a length of
    // 100 and a margin of 5, x = 105 is still on and 105.1 is off.
    const float m = limits_.offPitchMargin;
    const bool off =
        frame.ball.x < -m || frame.ball.x > pitch_.x + m || frame.ball.z < -m || frame.ball.z > pitch_.y + m;
    if (!off) {
        offSince_ = -1.0;
        offReported_ = false;
    } else if (offSince_ < 0.0) {
        offSince_ = frame.time;
    } else if (!offReported_ && frame.time - offSince_ > limits_.offPitchTime) {
        offReported_ = true;
        Report(frame.time,
               fmt::format("the ball more than {:.0f} m off the pitch for {:.0f} s", m, limits_.offPitchTime));
    }

    // Needs open play in the previous frame too, as the ball may be put on its spot while play is
    // stopped. Each jump is reported, with no flag to hold back repeats.
    if (wasPlaying && Engine::Math::Distance(frame.ball, lastBall) > limits_.jump)
        Report(frame.time,
               fmt::format("the ball moved {:.1f} m in one frame", Engine::Math::Distance(frame.ball, lastBall)));
}

}  // namespace Morwick::Sim
