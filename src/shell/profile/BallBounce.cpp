/*
 * Turns a few settings into a chain of up and down tweens and plays it whenever the object is
 * enabled. The resting position recorded on waking is the base for every later height, on an
 * interface rectangle or a plain transform. Starting and stopping both go through the same reset,
 * so a restart kills the running chain and begins from rest.
 */
#include "shell/profile/BallBounce.hpp"

#include "engine/animation/tween/Ease.hpp"
#include "engine/animation/tween/Tweens.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Morwick::Shell {

// The defaults give heights 2, 1 and 0.5 with 0.3, 0.21 and 0.147 seconds each way; a bounce count
// of 0 or less gives an empty list.
std::vector<BallBounce::Hop> BallBounce::Hops() const {
    std::vector<Hop> hops;
    float height = initialBounceHeight;
    float duration = bounceDuration;
    for (int i = 0; i < bounces; ++i) {
        hops.push_back({height, duration});
        height *= heightFactor;
        duration *= durationFactor;
    }
    return hops;
}

void BallBounce::Awake() {
    if (auto* rect = Owner().GetComponent<Engine::RectTransform>()) {
        const Engine::Vector2 at = rect->AnchoredPosition();
        startPosition = Engine::Vector3(at.x, at.y, 0.0f);
    } else {
        startPosition = GetTransform().LocalPosition();
    }
}

void BallBounce::OnEnable() { PlayBounce(); }

void BallBounce::OnDisable() { Stop(); }

void BallBounce::Stop() {
    if (bounceSequence) bounceSequence->Kill();
    bounceSequence.Reset();
    SetHeight(0.0f);
}

void BallBounce::PlayBounce() {
    Stop();
    auto& sequence = Engine::Tweens::NewSequence();
    const auto set = [this](float height) { SetHeight(height); };
    for (const Hop& hop : Hops()) {
        // OutQuad slows the rise towards the top and InQuad speeds the fall, which reads as
        // gravity.
        sequence.Append(Engine::Tweens::Float(0.0f, hop.height, hop.halfDuration, set).SetEase(Engine::Ease::OutQuad));
        sequence.Append(Engine::Tweens::Float(hop.height, 0.0f, hop.halfDuration, set).SetEase(Engine::Ease::InQuad));
    }
    sequence.SetTarget(Engine::Ref<Engine::Object>(this));
    bounceSequence = &sequence;
}

void BallBounce::SetHeight(float height) {
    height_ = height;
    if (auto* rect = Owner().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(Engine::Vector2(startPosition.x, startPosition.y + height * pointsPerUnit));
    } else {
        GetTransform().SetLocalPosition(startPosition + Engine::Vector3(0.0f, height, 0.0f));
    }
}

}  // namespace Morwick::Shell
