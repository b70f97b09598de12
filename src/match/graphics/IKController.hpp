#pragma once
// The keeper's hands on the ball he holds: both hands' IK position and rotation weights are `weight`,
// their goals the `leftHand` and `rightHand` targets. `LerpTo` eases the weight along `weightCurve` in
// unscaled time. On the body object, beside its animator; the hand targets are made beside the keeper's
// ball point when the scene sets none.
#include "core/animation/AnimationQuery.hpp"
#include "core/animation/AnimationTargets.hpp"
#include "engine/math/Curve.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {
class Animator;
}

namespace Morwick::MatchEngine::Graphics {

class IKController : public Engine::Component, public Animation::IDynamicFloat {
public:
    Engine::KeyframeCurve weightCurve;        ///< Progress 0..1 to blend 0..1; empty is linear.
    float curveSpeed = 4.0f;                  ///< Progress per second: 4 takes a quarter of a second.
    Engine::Ref<Engine::Transform> leftHand;  ///< IK goals, world space.
    Engine::Ref<Engine::Transform> rightHand;
    Engine::Ref<Engine::Animator> animator;  ///< Found on this object when not set.
    Animation::AnimationQuery currentAnimation;
    float weight = 0.0f;

    /// Stops a running blend and starts one from the current weight to `target` (1 when the keeper takes
    /// the ball, 0 when he lets it go). Nothing runs while the component is inactive.
    void LerpTo(float target);

    float GetFloat() const override { return weight; }
    void SetFloat(float value) override { weight = value; }

    void Start() override;

private:
    void MakeHandTargets();
    bool hooked_ = false;
};

}  // namespace Morwick::MatchEngine::Graphics
