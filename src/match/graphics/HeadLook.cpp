#include "match/graphics/HeadLook.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/graphics/IKPass.hpp"

namespace Morwick::MatchEngine::Graphics {

Engine::Vector3 HeadLook::LookPoint(Engine::Vector3 head, Engine::Vector3 forward, Engine::Vector3 target) {
    const Engine::Vector3 level(forward.x, 0.0f, forward.z);
    const Engine::Vector3 toward(target.x - head.x, 0.0f, target.z - head.z);
    // Straight behind, the signed angle is 180 and clamps to the 40° on one side, never the full turn.
    const float angle = std::clamp(Engine::Math::SignedAngle(level, toward, Engine::Math::Up), -MAX_ANGLE, MAX_ANGLE);
    const Engine::Vector3 direction =
        Engine::Math::Normalized(Engine::Math::Rotate(Engine::Math::AngleAxis(angle, Engine::Math::Up), level));
    return head + direction * FORWARD_DIST;
}

void HeadLook::SetTarget(float deltaTime, Engine::Vector3 targetWorldPosition, float newWeight) {
    const Engine::Vector3 point = LookPoint(HeadPosition(), GetTransform().Forward(), targetWorldPosition);
    weight = Engine::Math::Lerp(weight, newWeight, Engine::Math::Clamp01(deltaTime));
    target = Engine::Math::Lerp(target, point, Engine::Math::Clamp01(deltaTime * LERPSPEED));
}

Engine::Vector3 HeadLook::HeadPosition() const {
    Engine::Animator* model = animator.Get();
    // A culled model is not drawn, and asking for its head would pose it for nothing: a standing head will do.
    if (model && !model->culled) {
        if (Engine::Transform* head = model->GetBoneTransform(model->bones.head)) return head->Position();
    }
    return GetTransform().Position() + Engine::Math::Up * StandingHeadHeight;
}

void HeadLook::Start() {
    if (!animator) animator = Owner().GetComponent<Engine::Animator>();
    if (hooked_ || !animator) return;
    hooked_ = true;
    AddIKPass(*animator, *this, [this](Engine::Animator& model) {
        model.SetLookAtPosition(target);
        model.SetLookAtWeight(weight);
    });
}

}  // namespace Morwick::MatchEngine::Graphics
