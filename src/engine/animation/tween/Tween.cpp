/*
 * Runs the life of a tween, from being adopted to being swept away. A single runner owns all
 * tweens, sequence parts included, and steps those that no sequence drives once a frame. Step adds
 * frame time and calls Seek, which works out the loop and eased blend, calls Apply and raises the
 * callbacks. Killing only marks a tween dead; the memory goes in a later sweep, so a tween can be
 * killed from its own callbacks.
 */
#include "engine/animation/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Engine {

struct TweenRunner {
    std::vector<std::unique_ptr<Tween>> tweens;
    bool hooked = false;
    bool updating = false;

    /// Bound to `target` itself, or to a component of it when it is a scene object.
    static bool BoundTo(const Tween& tween, const Object& target) {
        const Object* bound = tween.hasTarget_ ? tween.target_.Get() : nullptr;
        if (!bound) return false;
        if (bound == &target) return true;
        const auto* component = dynamic_cast<const Component*>(bound);
        return component && &component->Owner() == &target;
    }

    static TweenRunner& Get() {
        static TweenRunner runner;
        return runner;
    }

    void Update(float scaledDelta, float unscaledDelta) {
        // Callbacks may add to the vector and make it reallocate, so the loop uses indexes; the
        // tweens themselves stay put behind their unique_ptr.
        const size_t count = tweens.size();  // Tweens made by callbacks start next frame.
        updating = true;
        for (size_t i = 0; i < count; ++i) {
            Tween* tween = tweens[i].get();
            if (!tween->IsAlive() || tween->owned_) continue;
            tween->Step(tween->unscaled_ ? unscaledDelta : scaledDelta);
        }
        updating = false;
        Sweep();
    }

    void Sweep() {
        if (updating) return;  // The running update sweeps when it is done.
        std::erase_if(tweens, [](const std::unique_ptr<Tween>& tween) { return !tween->IsAlive(); });
    }
};

Tween::Tween(float duration) : duration_(std::max(duration, 0.0f)) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopMode mode) {
    // Any negative count becomes -1, and 0 becomes 1.
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopMode_ = mode;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::SetTarget(Ref<Object> target) {
    target_ = target;
    hasTarget_ = true;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

// The flag tells a tween that never had a target, which counts as alive, from one whose target is
// gone.
bool Tween::TargetAlive() const { return !hasTarget_ || static_cast<bool>(target_); }

double Tween::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    // A delay of 0.5 and three loops of 2 seconds give 6.5.
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

void Tween::Kill(bool complete) {
    if (!IsAlive()) return;
    // Jumping to the end goes through Seek, so a tween that has not begun also takes its start
    // value and calls onStart_. Endless tweens have no end and are just killed.
    if (complete && !finished_ && loops_ >= 0) Seek(TotalDuration());
    if (!IsAlive()) return;  // Its completion killed it already.
    finished_ = true;
    Killed();
    MarkDead();
}

void Tween::Restart() {
    elapsed_ = 0.0;
    finished_ = false;
    playing_ = true;
    // begun_ stays set, so Begin does not run again. The start value is applied at once, even if a
    // delay follows.
    if (begun_) Apply(Easing::Evaluate(ease_, 0.0f), 0);
}

void Tween::Step(float deltaTime) {
    if (!playing_ || finished_) return;
    Seek(elapsed_ + static_cast<double>(deltaTime));
    // Reads finished_ again after the callbacks: a Restart from onComplete_ clears it and the
    // tween plays on.
    if (finished_ && !owned_) Kill(false);
}

// With delay 0.5, duration 2 and three loops, time 3 gives played = 2.5, so loop 1 and fraction
// 0.25. Yoyo turns that into 0.75; Incremental passes loop 1 on to Apply.
void Tween::Seek(double time) {
    elapsed_ = time;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    if (time < delay_) return;
    if (!begun_) {
        begun_ = true;
        Begin();
        if (onStart_) onStart_();
        if (!IsAlive()) return;
    }
    const double played = time - delay_;
    const double total = loops_ < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration_) * loops_;
    const bool done = played >= total;
    int loop = 0;
    double fraction = 1.0;
    // Keeps fraction at exactly 1 on the last loop, and avoids dividing by a zero duration. Two
    // Yoyo loops therefore end at the start value.
    if (done || duration_ <= 0.0f) {
        loop = std::max(loops_ - 1, 0);
    } else {
        loop = static_cast<int>(std::floor(played / duration_));
        fraction = (played - loop * static_cast<double>(duration_)) / duration_;
    }
    float t = static_cast<float>(fraction);
    if (loopMode_ == LoopMode::Yoyo && loop % 2 == 1) t = 1.0f - t;
    Apply(Easing::Evaluate(ease_, t), loopMode_ == LoopMode::Incremental ? loop : 0);
    if (onUpdate_) onUpdate_();
    // A kill from onUpdate_ has already set finished_, so onComplete_ stays silent then.
    if (done && !finished_) {
        finished_ = true;
        if (onComplete_) onComplete_();
    }
}

void Tweens::Adopt(std::unique_ptr<Tween> tween) {
    TweenRunner& runner = TweenRunner::Get();
    if (!runner.hooked) {
        runner.hooked = true;
        Runtime::AddHook(FrameHook::AfterUpdate, [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    }
    runner.tweens.push_back(std::move(tween));
}

int Tweens::Kill(const Object& target, bool complete) {
    int killed = 0;
    auto& tweens = TweenRunner::Get().tweens;
    // Completion callbacks can add tweens, so the size is read on each pass. Nothing is erased
    // here; the next update's sweep does that.
    for (size_t i = 0; i < tweens.size(); ++i) {
        Tween* tween = tweens[i].get();
        if (tween->IsAlive() && TweenRunner::BoundTo(*tween, target)) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void Tweens::KillAll() {
    auto& tweens = TweenRunner::Get().tweens;
    for (size_t i = 0; i < tweens.size(); ++i) tweens[i]->Kill(false);
    TweenRunner::Get().Sweep();
}

int Tweens::Count() {
    // Sequences and their parts each count; dead tweens waiting for the sweep do not.
    int live = 0;
    for (const auto& tween : TweenRunner::Get().tweens) live += tween->IsAlive() ? 1 : 0;
    return live;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) { TweenRunner::Get().Update(scaledDelta, unscaledDelta); }

}  // namespace Engine
