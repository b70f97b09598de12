#pragma once
// The player animator front over the engine's animator on the body's model, driving the graph in
// "animations/PlayerAnimator.json". Every parameter is named as `PlayerAnimatorVariable`; while the body
// is inactive or has no animator, setters do nothing and getters give 0 or false.
#include <string_view>

#include "engine/scene/Component.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/controller/PlayerAnimator.hpp"

namespace Engine {
class Animator;
}
namespace Morwick::MatchEngine::Graphics {
class HeadLook;
class IKController;
}  // namespace Morwick::MatchEngine::Graphics

namespace Morwick::MatchEngine::Players::PlayerController {

class PlayerGraphic;
class BallDribbleEffect;

class PlayerBodyAnimator final : public Engine::Component, public PlayerAnimator {
public:
    static constexpr const char* GraphPath = "animations/PlayerAnimator";
    static constexpr std::string_view BALL_DRIBBLE_SPEED_ANIMATOR_FLOAT_NAME = "Speed";

    Engine::Ref<Engine::Animator> animator;  ///< Scene data: the model's animator.
    /// Scene data: turns the head for `SetLook`; without it the animator is aimed directly.
    Engine::Ref<Graphics::HeadLook> headLook;
    Engine::Ref<PlayerGraphic> playerGraphic;            ///< Scene data: its kit follows the running speed.
    Engine::Ref<Graphics::IKController> gkIkController;  ///< Scene data: the keeper's hands on a held ball.
    Engine::Ref<Utilities::PlayerBallPoint> ballPoint;   ///< Scene data: where a held ball sits.
    Engine::Ref<BallDribbleEffect> ballDribbleAnimator;  ///< Scene data: the dribbled ball's touch on the grass.

    void SetTrigger(PlayerAnimatorVariable variable) override;
    void SetFloat(PlayerAnimatorVariable variable, float value) override;
    void SetBool(PlayerAnimatorVariable variable, bool value) override;
    float GetFloat(PlayerAnimatorVariable variable) const override;
    bool GetBool(PlayerAnimatorVariable variable) const override;
    void SetLayerWeight(int layerIndex, float value) override;
    void SetAnimatorSpeed(float speed) override;
    void SetAnimator(bool enabled) override;
    void Play(std::string_view stateName) override;
    void SetLook(float deltaTime, Engine::Vector3 worldPosition, float weight) override;
    /// True while the base layer plays, or blends into, a state named after one of `blockers`.
    bool IsCurrentClipBlocker(std::span<const PlayerAnimatorVariable> blockers) const override;
    Graphics::IKController* GKIKController() const override { return gkIkController.Get(); }

    /// The dribbled ball's effect runs at the body's speed above a walk.
    void Update() override;

    /// Where a held ball sits in `situation`, and how it is turned; the body's own place without a ball point.
    Engine::Vector3 BallPosition(Utilities::PlayerBallPoint::Situation situation) const;
    Engine::Quaternion BallRotation(Utilities::PlayerBallPoint::Situation situation) const;

private:
    Engine::Animator* Live() const;
    float lookWeight = 0.0f;
};

}  // namespace Morwick::MatchEngine::Players::PlayerController
