/*
 * Builds a time line of tweens and callbacks and plays it as a single tween. Adding a part inserts
 * it by start time and stretches the sequence's duration to cover it. During play, Tween::Seek
 * hands Apply an eased blend, which becomes a time on the line and is passed to each part as its
 * local time. An ease on the sequence therefore bends the timing of all its parts.
 */
#include "engine/animation/tween/Sequence.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"

namespace Engine {

Sequence& Tweens::NewSequence() { return Make<Sequence>(); }

// Reads the tween's total duration now, so its delay and loops must be set before it is added.
void Sequence::Place(double start, Tween& tween) {
    if (&tween == this || tween.owned_) {
        Log::Error("A tween can be placed in one sequence only, once");
        return;
    }
    if (tween.loops_ < 0) tween.loops_ = 1;  // An endless part would never let the sequence end.
    tween.owned_ = true;
    // upper_bound inserts after parts with an equal start, which keeps the order of adding.
    const auto at = std::upper_bound(parts_.begin(), parts_.end(), start,
                                     [](double time, const Part& part) { return time < part.start; });
    parts_.insert(at, Part{start, Ref<Tween>(&tween), nullptr});
    // Join reads this. Only tweens set it, so a callback or interval in between does not move the
    // place where Join puts its tween.
    lastStart_ = start;
    SetDuration(std::max(Duration(), static_cast<float>(start + tween.TotalDuration())));
}

Sequence& Sequence::Append(Tween& tween) {
    Place(Duration(), tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    Place(std::max(at, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Stores no part; the longer duration alone pushes the next Append back.
    SetDuration(Duration() + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    const double start = std::max(at, 0.0f);
    const auto where = std::upper_bound(parts_.begin(), parts_.end(), start,
                                        [](double time, const Part& part) { return time < part.start; });
    parts_.insert(where, Part{start, nullptr, std::move(callback)});
    SetDuration(std::max(Duration(), static_cast<float>(start)));
    return *this;
}

void Sequence::Apply(float blend, int loop) {
    const double now = static_cast<double>(blend) * Duration();
    if (loop != loop_) {
        // A new loop: every part plays again.
        loop_ = loop;
        previous_ = -1.0;
        for (Part& part : parts_) {
            if (part.tween) part.tween->finished_ = false;
        }
    }
    for (size_t i = 0; i < parts_.size() && IsAlive(); ++i) {
        Part& part = parts_[i];
        if (part.callback) {
            // Fires when the time crosses the start going forwards. The initial previous_ of -1
            // lets a callback at 0 fire, and playing backwards fires none because now is then
            // below previous_.
            if (previous_ < part.start && part.start <= now) part.callback();
            continue;
        }
        Tween* tween = part.tween.Get();
        if (!tween) continue;
        const double local = now - part.start;
        if (local >= 0.0) {
            // A finished part is left alone, so a later part on the same value has the last word.
            if (!(tween->finished_ && local >= tween->TotalDuration())) tween->Seek(local);
        } else if (tween->begun_) {
            tween->Seek(0.0);  // Played backwards past its start.
        }
    }
    previous_ = now;
}

// Parts end without completing. The runner still owns them and frees them in its sweep.
void Sequence::Killed() {
    for (Part& part : parts_) {
        if (Tween* tween = part.tween.Get()) tween->Kill(false);
    }
}

}  // namespace Engine
