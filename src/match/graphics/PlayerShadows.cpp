#include "match/graphics/PlayerShadows.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/graphics/EventRenderers.hpp"

namespace Morwick::MatchEngine::Graphics {

namespace {

Engine::Renderer* RendererOf(Engine::Transform* shadow) {
    return shadow ? shadow->Owner().GetComponentInChildren<Engine::Renderer>(true) : nullptr;
}

constexpr float GroundLift = 0.03f;  ///< m over the ground: just above the grass blades, which would hide it.

void Hide(Engine::Transform* shadow) {
    if (shadow) shadow->Owner().SetActive(false);
}

}  // namespace

float PlayerShadows::FootShadowPower(float ankleHeight) {
    // 0.15 m less the ankle's height, measured from a planted foot's 8 cm: full there, gone at 15 cm.
    constexpr float Fade = 0.15f, Planted = 0.08f;
    return Engine::Math::Clamp01((Fade - ankleHeight) / (Fade - Planted));
}

void PlayerShadows::Start() {
    if (!animator) animator = Owner().GetComponent<Engine::Animator>();
    if (auto* shadows = ShadowRenderer::Current()) shadow = shadows->Get();
    if (auto* feet = FootShadowRenderer::Current()) {
        footLShadow = feet->Get();
        footRShadow = feet->Get();
        footLRenderer_ = Engine::Ref<Engine::Renderer>(RendererOf(footLShadow.Get()));
        footRRenderer_ = Engine::Ref<Engine::Renderer>(RendererOf(footRShadow.Get()));
    }
}

void PlayerShadows::LateUpdate() {
    if (Engine::Transform* ground = shadow.Get()) {
        const Engine::Vector3 at = GetTransform().Position();
        ground->SetPosition({at.x, GroundLift, at.z});
    }
    PlaceFoot(footLShadow.Get(), footLRenderer_.Get(), "LeftFoot");
    PlaceFoot(footRShadow.Get(), footRRenderer_.Get(), "RightFoot");
}

void PlayerShadows::PlaceFoot(Engine::Transform* shadowOf, Engine::Renderer* renderer, const char* bone) {
    Engine::Animator* model = animator.Get();
    // A culled model is not drawn: asking for its bones would pose it for nothing.
    if (!shadowOf || !model || model->culled) return;
    const Engine::Transform* foot = model->GetBoneTransform(bone);
    if (!foot) return;
    const Engine::Vector3 toes = foot->Position() + foot->Forward() * footShadowForwardOffset;
    const float yaw = Engine::Math::EulerAngles(foot->Rotation()).y;
    // On the grass under the foot, not at the ankle's height.
    shadowOf->SetPositionAndRotation({toes.x, GroundLift, toes.z}, Engine::Math::Euler(90.0f, yaw, 0.0f));
    if (renderer)
        renderer->vertexTint = Engine::Color(1.0f, 1.0f, 1.0f, FootShadowAlpha * FootShadowPower(foot->Position().y));
}

void PlayerShadows::OnDestroy() {
    Hide(shadow.Get());
    Hide(footLShadow.Get());
    Hide(footRShadow.Get());
}

}  // namespace Morwick::MatchEngine::Graphics
