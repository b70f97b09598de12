#include "match/players/controller/BallDribbleEffect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/Transform.hpp"
#include "match/players/controller/PlayerAnimator.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

namespace {
constexpr float Rest = 0.02f;           ///< Too small to see: switched off, so idle bodies cost no draw.
constexpr float FadePerSecond = 10.0f;  ///< A lost ball takes the scuff with it within a few frames.
}  // namespace

void BallDribbleEffect::SetFloat(std::string_view name, float value) {
    if (name == SpeedParameter) speed_ = value;
}

float BallDribbleEffect::GetFloat(std::string_view name) const { return name == SpeedParameter ? speed_ : 0.0f; }

void BallDribbleEffect::Awake() {
    if (scuff) scuff->SetEnabled(false);
}

void BallDribbleEffect::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    const bool dribbling = body && body->GetBool(PlayerAnimatorVariable::IsHoldingBall) && speed_ > 0.0f;
    const float target = dribbling ? std::clamp(speed_ / fullSpeed, 0.25f, 1.0f) : 0.0f;
    shown_ += (target - shown_) * std::clamp(dt * FadePerSecond, 0.0f, 1.0f);
    if (target == 0.0f && shown_ < Rest) shown_ = 0.0f;
    if (scuff && scuff->Enabled() != (shown_ > 0.0f)) scuff->SetEnabled(shown_ > 0.0f);
    if (shown_ == 0.0f) return;

    phase_ += dt * (touchesPerSecond + touchesPerMetre * std::max(speed_, 0.0f));
    phase_ -= std::floor(phase_);
    // Swells at the touch and settles between touches.
    const float touch = 0.5f - 0.5f * std::cos(phase_ * 2.0f * Engine::Math::Pi);
    GetTransform().SetLocalScale(Engine::Vector3(shown_ * (0.55f + 0.45f * touch * touch)));
}

}  // namespace Morwick::MatchEngine::Players::PlayerController
