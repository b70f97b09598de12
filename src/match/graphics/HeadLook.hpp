#pragma once
// Turns a player's head toward a point: at most 40° to either side of where the body faces, always 2 m
// ahead of the head, so the target's height is not followed and the neck never twists round. On the
// object of the model's animator.
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {
class Animator;
}

namespace Morwick::MatchEngine::Graphics {

class HeadLook : public Engine::Component {
public:
    static constexpr float FORWARD_DIST = 2.0f;         ///< m ahead of the head.
    static constexpr float LERPSPEED = 10.0f;           ///< Share per second the look point moves by.
    static constexpr float MAX_ANGLE = 40.0f;           ///< Degrees to either side.
    static constexpr float StandingHeadHeight = 1.55f;  ///< m, for a model that is not posed.

    Engine::Vector3 target{0.0f};            ///< The current look point, world space.
    Engine::Ref<Engine::Animator> animator;  ///< Found on this object when not set.
    float weight = 0.0f;                     ///< 0..1: how far the head turns toward `target`.

    /// Eases `weight` toward the given weight and `target` toward the point 2 m ahead of the head in the
    /// direction of `targetWorldPosition`, clamped to 40° from the body's forward.
    void SetTarget(float deltaTime, Engine::Vector3 targetWorldPosition, float weight);

    /// The point 2 m from `head` toward `target` on the level, at most 40° from `forward`.
    static Engine::Vector3 LookPoint(Engine::Vector3 head, Engine::Vector3 forward, Engine::Vector3 target);

    void Start() override;

private:
    Engine::Vector3 HeadPosition() const;
    bool hooked_ = false;
};

}  // namespace Morwick::MatchEngine::Graphics
