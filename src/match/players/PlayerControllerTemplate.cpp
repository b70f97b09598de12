/*
 * Loads the template key of the player body and provides two model components: one relays the kick
 * clip's hit event up to the body's controller, the other answers where a held ball sits in a
 * given situation.
 */
#include "match/players/PlayerControllerTemplate.hpp"

#include "engine/assets/Json.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/players/controller/IPlayerController.hpp"

namespace Morwick::MatchEngine::Players {

void PlayerControllerTemplate::Read(const Engine::JsonNode& root) {
    PlayerController = root["PlayerController"].String(PlayerController);
}

}  // namespace Morwick::MatchEngine::Players

namespace Morwick::MatchEngine::Utilities {

void PlayerEventReceiver::Start() {
    if (!parentPlayer) parentPlayer = Owner().GetComponentInParent<Players::PlayerController::IPlayerController>();
}

void PlayerEventReceiver::BallHitEvent() {
    // An event may arrive before Start has found a controller, so the lookup is retried here; if
    // it still finds none, the event is dropped.
    if (!parentPlayer) Start();
    if (parentPlayer) parentPlayer->BallHitEvent();
}

void PlayerEventReceiver::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name == BALL_HIT_EVENT) BallHitEvent();
}

}  // namespace Morwick::MatchEngine::Utilities

namespace Morwick::MatchEngine::Utilities {

Engine::Vector3 PlayerBallPoint::GetPosition(Situation situation) const {
    const auto& point = ballPoints[static_cast<size_t>(situation)];
    // A situation with no point assigned falls back to this component's own transform, as
    // GetRotation does.
    return point ? point->Position() : GetTransform().Position();
}

Engine::Quaternion PlayerBallPoint::GetRotation(Situation situation) const {
    const auto& point = ballPoints[static_cast<size_t>(situation)];
    return point ? point->Rotation() : GetTransform().Rotation();
}

}  // namespace Morwick::MatchEngine::Utilities
