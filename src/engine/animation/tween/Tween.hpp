#pragma once
// Tweens: a value driven from its start to an end over time, with easing, delay and loops.
//
// Tweens are made by the functions of Tweens.hpp, owned by the engine and run once a frame after Update.
// Hold them by `Ref<Tween>`: a tween that completes or is killed is freed, and every `Ref` to it reads empty.
// A tween bound to a target (transform tweens bind to their transform) dies silently with it. A tween's
// start value is taken when it begins (after its delay), so tweens in a row follow one another.
//
//     Tweens::MoveY(ball, 2.0f, 0.3f).SetEase(Ease::OutQuad).OnComplete([] { ... });
#include <functional>
#include <memory>

#include "engine/animation/tween/Ease.hpp"
#include "engine/scene/Object.hpp"

namespace Engine {

enum class LoopMode : uint8_t {
    Restart,      ///< Each loop starts again from the start.
    Yoyo,         ///< Every second loop runs backwards.
    Incremental,  ///< Each loop carries on from where the last ended.
};

class Sequence;

class Tween : public Object {
public:
    ~Tween() override;

    Tween& SetEase(Ease ease);
    /// Seconds before it begins; within a sequence it shifts the tween's place.
    Tween& SetDelay(float seconds);
    /// `count` loops in all (-1 for ever; not inside sequences).
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    /// Runs on unscaled time: on while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    /// Killed without its callbacks once `target` is destroyed.
    Tween& SetTarget(Ref<Object> target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    bool IsPlaying() const { return playing_ && !finished_; }
    /// Ends it now; with `complete`, first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);
    /// Starts it over from the start value it took when it first began.
    void Restart();

    float Delay() const { return delay_; }
    /// One loop, seconds.
    float Duration() const { return duration_; }
    /// Delay plus every loop; infinite for endless loops.
    double TotalDuration() const;
    /// Seconds since it was made or restarted, delay included.
    double Elapsed() const { return elapsed_; }

    /// Puts the tween at `time` seconds of its own (delay included) and applies it. Sequences drive their
    /// parts with it; game code rarely needs it.
    void Seek(double time);

protected:
    explicit Tween(float duration);
    /// Takes the start value; called when the tween first begins.
    virtual void Begin() {}
    /// Applies the eased blend (0 start, 1 end, beyond for overshooting eases) in `loop` (0 first).
    virtual void Apply(float blend, int loop) = 0;
    /// True while the tween's target lives.
    bool TargetAlive() const;
    /// For sequences, whose length grows as parts are added.
    void SetDuration(float seconds) { duration_ = seconds; }
    /// Called once when killed, before its handles empty.
    virtual void Killed() {}

private:
    friend class Sequence;
    friend struct TweenRunner;
    void Step(float deltaTime);

    float duration_;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    int loops_ = 1;
    LoopMode loopMode_ = LoopMode::Restart;
    bool unscaled_ = false;
    bool playing_ = true;
    bool begun_ = false;
    bool finished_ = false;
    bool owned_ = false;  ///< Driven by a sequence, not by the frame.
    bool hasTarget_ = false;
    Ref<Object> target_;
    double elapsed_ = 0.0;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

namespace Tweens {
/// Adopts a new tween into the frame's list and returns it; the Tweens:: makers use it.
template <class T, class... Args>
T& Make(Args&&... args);
void Adopt(std::unique_ptr<Tween> tween);
/// Kills every tween bound to `target` (or, for a scene object, to one of its components); returns how many.
int Kill(const Object& target, bool complete = false);
/// Kills every tween.
void KillAll();
/// Live tweens, for tests and leak watches.
int Count();
/// Runs one frame of every tween; the frame hook calls it.
void Update(float scaledDelta, float unscaledDelta);
}  // namespace Tweens

template <class T, class... Args>
T& Tweens::Make(Args&&... args) {
    auto tween = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T& made = *tween;
    Adopt(std::move(tween));
    return made;
}

}  // namespace Engine
