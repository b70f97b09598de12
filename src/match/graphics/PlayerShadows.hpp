#pragma once
// A player's drawn shadows: a ground shadow under the body and a small one under each foot, taken from
// the shadow renderers when the body starts and placed late in each frame, after the pose is written.
// On the body object, beside its animator. The shadows are hidden when the body goes; the renderers hand
// them to the next taker.
#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {
class Animator;
class Renderer;
}  // namespace Engine

namespace Morwick::MatchEngine::Graphics {

class PlayerShadows : public Engine::Component {
public:
    /// The darkest each shadow gets, as its renderer's tint alpha: the two kinds share one material.
    static constexpr float BodyShadowAlpha = 0.75f;
    static constexpr float FootShadowAlpha = 0.65f;

    float footShadowForwardOffset = 0.2f;  ///< m from the foot bone toward the toes.

    Engine::Ref<Engine::Animator> animator;  ///< Found on this object when not set.
    Engine::Ref<Engine::Transform> shadow;
    Engine::Ref<Engine::Transform> footLShadow;
    Engine::Ref<Engine::Transform> footRShadow;

    /// The foot shadow's strength 0..1 for the ankle bone's height in metres.
    static float FootShadowPower(float ankleHeight);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void PlaceFoot(Engine::Transform* shadowOf, Engine::Renderer* renderer, const char* bone);
    // The strength goes into the renderer's tint, not its material: every body and foot shadow then shares
    // one material, and they are drawn together.
    Engine::Ref<Engine::Renderer> footLRenderer_;
    Engine::Ref<Engine::Renderer> footRRenderer_;
};

}  // namespace Morwick::MatchEngine::Graphics
