#pragma once
// The dribbled ball's touch on the grass: a soft scuff under the ball at the dribbler's feet that swells with
// each touch. Driven like an animator by one float, "Speed" (m/s above a walk): the faster he runs with the
// ball, the quicker and fuller the touches. Only looks: it reads the body and moves nothing of the match.
#include <string_view>

#include "engine/scene/Component.hpp"

namespace Engine {
class Renderer;
}

namespace Morwick::MatchEngine::Players::PlayerController {

class PlayerAnimator;

class BallDribbleEffect final : public Engine::Component {
public:
    static constexpr std::string_view SpeedParameter = "Speed";

    Engine::Ref<Engine::Renderer> scuff;  ///< Scene data: the flat scuff, drawn only while the ball is run with.
    PlayerAnimator* body = nullptr;       ///< Scene data: the body front whose `IsHoldingBall` shows the scuff.
    float touchesPerSecond = 1.6f;        ///< At a jog; each m/s of "Speed" adds `touchesPerMetre`.
    float touchesPerMetre = 0.35f;
    float fullSpeed = 5.0f;  ///< m/s of "Speed" at which the scuff is at its fullest.

    /// Only "Speed" is known; other names are ignored.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// How large the scuff is drawn this frame, 0 to 1 (0 while hidden).
    float Strength() const { return shown_; }

    void Awake() override;
    void LateUpdate() override;

private:
    float speed_ = 0.0f;
    float phase_ = 0.0f;  ///< Turns of the touch cycle, kept in 0..1.
    float shown_ = 0.0f;
};

}  // namespace Morwick::MatchEngine::Players::PlayerController
