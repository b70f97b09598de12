#pragma once
// The body every player and referee clones, and the small components on a player model. Built with the
// movement controller.
#include <array>

#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {
class IPlayerController;
}

namespace Morwick::MatchEngine::Players {

/// Read from "Singletons/PlayerControllerTemplate.json": the template key of the body object.
class PlayerControllerTemplate : public Scriptables::SerializedSingletonScriptable<PlayerControllerTemplate> {
public:
    std::string PlayerController;  ///< Template key; the template carries the body's components and "Arrow".
    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::Players

namespace Morwick::MatchEngine::Utilities {

/// Where a held ball sits on a player model.
class PlayerBallPoint : public Engine::Component {
public:
    enum class Situation : int32_t { GK = 0, ThrowIn = 1, Normal = 2 };
    std::array<Engine::Ref<Engine::Transform>, 3> ballPoints;  ///< By `Situation`.
    Engine::Vector3 GetPosition(Situation situation) const;
    Engine::Quaternion GetRotation(Situation situation) const;
};

/// On the animated model: relays the kick clips' "BallHitEvent" to the body's controller found above it.
class PlayerEventReceiver : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    static constexpr const char* BALL_HIT_EVENT = "BallHitEvent";

    void Start() override;
    void BallHitEvent();
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

private:
    Engine::Ref<Players::PlayerController::IPlayerController> parentPlayer;
};

}  // namespace Morwick::MatchEngine::Utilities
