#pragma once
// Tweens and callbacks placed on one time line and played as one tween.
//
//     auto& hops = Tweens::NewSequence();
//     hops.Append(Tweens::MoveY(ball, 2.0f, 0.3f).SetEase(Ease::OutQuad))
//         .Append(Tweens::MoveY(ball, 0.0f, 0.3f).SetEase(Ease::InQuad))
//         .AppendCallback([] { ... });
//
// A tween added to a sequence is played by it (not on its own) and dies with it. Parts are placed when
// added: Append at the current end, Join with the start of the last part placed, Insert at a given time.
#include <functional>
#include <vector>
#include "engine/animation/tween/Tween.hpp"

namespace Engine {

class Sequence final : public Tween {
public:
    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float at, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class Tween;
    template <class T, class... Args>
    friend T& Tweens::Make(Args&&... args);
    Sequence() : Tween(0.0f) {}

    struct Part {
        double start = 0.0;
        Ref<Tween> tween;
        std::function<void()> callback;
    };
    void Place(double start, Tween& tween);
    void Apply(float blend, int loop) override;
    void Killed() override;

    std::vector<Part> parts_;  ///< By start time; parts with equal starts keep the order they were added in.
    double lastStart_ = 0.0;
    double previous_ = -1.0;
    int loop_ = 0;
};

namespace Tweens {
Sequence& NewSequence();
}

}  // namespace Engine
