/*
 * Translates a `PlayerAnimatorVariable` into the graph's parameter name and passes the call to the
 * engine's animator. Parameter calls first ask `Live` for a usable animator and then `NameOf` for
 * the name, so callers need not check the body's state. Running speed has two side paths:
 * `SetFloat` passes it on to the kit material, and `Update` reads it back for the dribble effect.
 * Head turning goes to the head look component when there is one, and otherwise to the animator
 * with a weight eased here.
 */
#include "match/players/controller/PlayerBodyAnimator.hpp"

#include <algorithm>
#include <string_view>

#include "core/utilities/EnumNames.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/graphics/HeadLook.hpp"
#include "match/players/controller/BallDribbleEffect.hpp"
#include "match/players/controller/PlayerGraphic.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

namespace {

/// The parameter's name in the graph: the member's own name, without building a string.
std::string_view NameOf(PlayerAnimatorVariable variable) {
    // The enum value is used directly as the index, so the entries must stay in enum order without
    // gaps. A value outside the table, negative ones included, gives an empty name.
    const auto& entries = Morwick::Utilities::EnumNames<PlayerAnimatorVariable>::entries;
    const auto index = static_cast<size_t>(variable);
    return index < std::size(entries) ? entries[index].name : std::string_view{};
}

bool IsInteger(PlayerAnimatorVariable variable) { return variable == PlayerAnimatorVariable::CelebrationIndex; }

}  // namespace

Engine::Vector3 PlayerBodyAnimator::BallPosition(Utilities::PlayerBallPoint::Situation situation) const {
    return ballPoint ? ballPoint->GetPosition(situation) : GetTransform().Position();
}

Engine::Quaternion PlayerBodyAnimator::BallRotation(Utilities::PlayerBallPoint::Situation situation) const {
    return ballPoint ? ballPoint->GetRotation(situation) : GetTransform().Rotation();
}

void PlayerBodyAnimator::Update() {
    // Takes off the 0.5 floor of `MoveSpeed`: 4.5 in the graph gives the effect 4.0, and the floor
    // itself gives 0.
    if (BallDribbleEffect* effect = ballDribbleAnimator.Get())
        effect->SetFloat(BALL_DRIBBLE_SPEED_ANIMATOR_FLOAT_NAME, GetFloat(PlayerAnimatorVariable::MoveSpeed) - 0.5f);
}

Engine::Animator* PlayerBodyAnimator::Live() const {
    Engine::Animator* live = animator.Get();
    // Asked again on each call and not cached, since the animator can be disabled between two
    // calls.
    return live && live->IsActiveAndEnabled() && live->HasController() ? live : nullptr;
}

void PlayerBodyAnimator::SetTrigger(PlayerAnimatorVariable variable) {
    Engine::Animator* live = Live();
    if (!live) return;
    Engine::Log::Debug("[PlayerRenderer] SetTrigger () => {0}", NameOf(variable));
    live->SetTrigger(NameOf(variable));
}

void PlayerBodyAnimator::SetFloat(PlayerAnimatorVariable variable, float value) {
    Engine::Animator* live = Live();
    if (!live) return;
    // The shirt ripples harder the faster he runs.
    if (variable == PlayerAnimatorVariable::MoveSpeed && playerGraphic)
        playerGraphic->SetKitFloat(PlayerGraphic::FAKE_CLOTH_POWER, value + 1.0f);
    // The cast drops the fraction, so 2.9 is stored as 2.
    if (IsInteger(variable)) {
        live->SetInteger(NameOf(variable), static_cast<int>(value));
    } else {
        live->SetFloat(NameOf(variable), value);
    }
}

void PlayerBodyAnimator::SetBool(PlayerAnimatorVariable variable, bool value) {
    if (Engine::Animator* live = Live()) live->SetBool(NameOf(variable), value);
}

float PlayerBodyAnimator::GetFloat(PlayerAnimatorVariable variable) const {
    const Engine::Animator* live = Live();
    if (!live) return 0.0f;
    // The integer parameter comes back as a float, so callers read both kinds through one getter.
    return IsInteger(variable) ? static_cast<float>(live->GetInteger(NameOf(variable)))
                               : live->GetFloat(NameOf(variable));
}

bool PlayerBodyAnimator::GetBool(PlayerAnimatorVariable variable) const {
    const Engine::Animator* live = Live();
    return live && live->GetBool(NameOf(variable));
}

void PlayerBodyAnimator::SetLayerWeight(int layerIndex, float value) {
    Engine::Animator* live = Live();
    if (live && layerIndex >= 0 && layerIndex < live->LayerCount()) live->SetLayerWeight(layerIndex, value);
}

void PlayerBodyAnimator::SetAnimatorSpeed(float speed) {
    if (Engine::Animator* live = Live()) live->speed = speed;
}

void PlayerBodyAnimator::Play(std::string_view stateName) {
    if (Engine::Animator* live = Live()) live->Play(stateName);
}

void PlayerBodyAnimator::SetAnimator(bool enabled) {
    // Does not go through `Live`, which gives null for a disabled animator and so could never
    // switch it on again.
    if (animator) animator->SetEnabled(enabled);
}

void PlayerBodyAnimator::SetLook(float deltaTime, Engine::Vector3 worldPosition, float weight) {
    if (Graphics::HeadLook* look = headLook.Get()) {
        look->SetTarget(deltaTime, worldPosition, weight);
        return;
    }
    Engine::Animator* live = Live();
    // The share per frame is clamped to 1, so a long or infinite frame lands on the weight without
    // overshooting. With a frame of 0.02 s the share is 0.1: from 0 toward 1 the weight goes 0.1,
    // then 0.19.
    if (!live) return;
    // Ease the head toward its new weight so a changing target never snaps the neck.
    lookWeight += (std::clamp(weight, 0.0f, 1.0f) - lookWeight) * std::clamp(deltaTime * 5.0f, 0.0f, 1.0f);
    live->SetLookAtPosition(worldPosition);
    live->SetLookAtWeight(lookWeight);
}

bool PlayerBodyAnimator::IsCurrentClipBlocker(std::span<const PlayerAnimatorVariable> blockers) const {
    const Engine::Animator* live = Live();
    if (!live) return false;
    // Compares state names with parameter names, so a blocker is found only if its state in the
    // graph is named like its trigger. An empty list blocks nothing.
    const std::string_view current = live->CurrentStateName(0);
    const std::string_view next = live->NextStateName(0);
    return std::any_of(blockers.begin(), blockers.end(), [&](PlayerAnimatorVariable blocker) {
        const std::string_view name = NameOf(blocker);
        // An empty next state is skipped, or a variable without a name would match it.
        return name == current || (!next.empty() && name == next);
    });
}

}  // namespace Morwick::MatchEngine::Players::PlayerController
