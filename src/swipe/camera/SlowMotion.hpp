#pragma once
// Owns the engine's time scale in the mode's scenes: slows time near the goal on some shots, pauses and
// resumes, and gives time scale 1 back when the scene is left, whatever state it was in.
#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/camera/SlowMotionClock.hpp"

namespace Engine {
class Transform;
}

namespace Morwick::Swipe {

class SlowMotion : public Engine::Component {
public:
    static inline Engine::Ref<SlowMotion> share;

    SlowMotionSettings settings;
    /// The ball; its distance from this object (at the goal centre) starts slow motion.
    Engine::Ref<Engine::Transform> ball;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// New turn: slow motion over, time scale 1.
    void reset();
    /// Saves the time scale and stops time.
    void pause();
    void unPause();
    const SlowMotionClock& Clock() const { return clock_; }

private:
    void eventShootStart() { clock_.OnKick(settings); }
    SlowMotionClock clock_;
    float _currentTimeScale = 1.0f;
    Engine::Connection shoot_ = 0, finish_ = 0;
};

}  // namespace Morwick::Swipe
