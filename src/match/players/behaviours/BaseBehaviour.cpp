/*
 * Supplies the tests that the behaviours share, all answered from the frame context last stored by
 * SetBehaviour, so they hold for that frame only. The tests on the ball and its holder return
 * false when the ball or the player is missing.
 */
#include "match/players/behaviours/BaseBehaviour.hpp"

#include "engine/log/Log.hpp"
#include "match/ball/Ball.hpp"
#include "match/players/PlayerBase.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

bool BaseBehaviour::IsRoughValidated() const {
    return teamBehaviour == Tactics::TeamBehaviour::Defending || teamBehaviour == Tactics::TeamBehaviour::Attacking ||
           teamBehaviour == Tactics::TeamBehaviour::BallChasing;
}

// The offset widens the pitch when positive and narrows it when negative: on a length of 100, an
// offset of 2 accepts x from −2 to 102. Height is ignored.
bool BaseBehaviour::IsPositionInField(Engine::Vector3 position, float offset) const {
    return position.x >= -offset && position.x <= static_cast<float>(fieldEndX) + offset && position.z >= -offset &&
           position.z <= static_cast<float>(fieldEndY) + offset;
}

void BaseBehaviour::KeepInField(Engine::Vector3& position) const {
    position.x = Engine::Math::Clamp(position.x, 0.0f, static_cast<float>(fieldEndX));
    position.z = Engine::Math::Clamp(position.z, 0.0f, static_cast<float>(fieldEndY));
}

void BaseBehaviour::Log(std::string_view message) const {
    if (Player && Player->PlayerController && Player->PlayerController->IsDebuggerEnabled())
        Engine::Log::Info("[{0}] -> {1}", Name(), message);
}

// The current holder's side decides; with a loose ball the last holder's does. Before anyone has
// held it, both sides get true.
bool BaseBehaviour::ShouldIAttackWhenNotHoldingTheBall() const {
    if (!ball || !Player || Player->IsHoldingBall) return false;
    if (const PlayerBase* holder = ball->HolderPlayer.Get()) return holder->Team == Player->Team;
    const PlayerBase* last = ball->LastHolder.Get();
    return !last || last->Team == Player->Team;
}

bool BaseBehaviour::IsOurGoalKeeperHasTheBallWithProtection() const {
    const PlayerBase* holder = ball ? ball->HolderPlayer.Get() : nullptr;
    return holder && Player && holder->IsGK() && holder->IsGKUntouchable && holder->Team == Player->Team;
}

bool BaseBehaviour::IsOpponentGoalKeeperHasTheBallWithProtection() const {
    const PlayerBase* holder = ball ? ball->HolderPlayer.Get() : nullptr;
    return holder && Player && holder->IsGK() && holder->IsGKUntouchable && holder->Team != Player->Team;
}

// Looks three seconds ahead in a straight line, and ignores balls slower than 5 m/s. At 10 m/s the
// point lies 30 m on, and the player must be more than 42 m from it. That can only happen when he
// is over 12 m from the ball, so a player close by still goes after it.
bool BaseBehaviour::IsTheBallGoingOutside() const {
    if (!ball || !Player) return false;
    const Engine::Vector3 v = ball->Velocity();
    if (Engine::Math::Magnitude(v) < 5.0f) return false;
    const Engine::Vector3 q = ball->Position() + 3.0f * v;
    if (q.x >= 0.0f && q.x <= static_cast<float>(fieldEndX) && q.z >= 0.0f && q.z <= static_cast<float>(fieldEndY))
        return false;
    return Engine::Math::Distance(Player->Position(), q) > Engine::Math::Magnitude(3.0f * v) + 12.0f;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
