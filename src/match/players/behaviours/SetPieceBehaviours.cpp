/*
 * Each taker chooses a receiver or an aim on activation and keeps it on later calls, so the choice
 * does not change while he turns or passes. Kick-off and throw-in draw at random from the nearest
 * teammates, while the corner takes a random spot before goal and pulls it toward the teammate
 * nearest to it. They return true even when no teammate was found, so the taker keeps his role.
 */
#include "match/players/behaviours/SetPieceBehaviours.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "core/events/EventManager.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

// Players at equal distances keep their list order, so the same input gives the same result.
void SortByDistance(std::span<PlayerBase*> players, Engine::Vector3 from) {
    std::stable_sort(players.begin(), players.end(), [from](const PlayerBase* a, const PlayerBase* b) {
        return Engine::Math::Distance(a->Position(), from) < Engine::Math::Distance(b->Position(), from);
    });
}

namespace {
/// A random one of the `count` teammates nearest the player, skipping himself (and keepers if asked).
PlayerBase* RandomNearMate(const PlayerBase& me, std::span<PlayerBase* const> teammates, std::size_t count,
                           bool skipKeepers) {
    std::array<PlayerBase*, 32> pool{};
    std::size_t n = 0;
    // Nulls must be dropped here because the sort reads each entry. Teammates beyond the 32 slots
    // are ignored.
    for (PlayerBase* mate : teammates)
        if (mate && mate != &me && !(skipKeepers && mate->IsGK()) && n < pool.size()) pool[n++] = mate;
    SortByDistance(std::span<PlayerBase*>(pool.data(), n), me.Position());
    return Support::PickOne(std::span<PlayerBase* const>(pool.data(), n), count);
}
}  // namespace

bool KickOffBehaviour::Behave(bool isAlreadyActive) {
    if (matchStatus != Enums::MatchStatus::WaitingForKickOff || !Support::IsHolder(ball, Player)) return false;
    // One of the four nearest, keeper included. The choice is made only here, so if it comes back
    // empty he waits without trying again while active.
    if (!isAlreadyActive) teammateToPass = Engine::Ref<PlayerBase>(RandomNearMate(*Player, teammates, 4, false));
    PlayerBase* mate = teammateToPass.Get();
    if (!mate) return true;
    // The mate's current position is passed on each call, so the pass follows him if he moves.
    // `PassingTarget` is set only once the pass reports success.
    if (Player->PassToTarget(deltaTime, mate->Position())) Player->PassingTarget = teammateToPass;
    return true;
}

bool CornerBehaviour::Behave(bool isAlreadyActive) {
    if (!Player->IsCornerHolder || !targetGoalNet) return false;
    if (!isAlreadyActive) {
        Engine::Random& dice = Support::Dice();
        const float rx = dice.Range(-cornerBox.x, cornerBox.x);
        const float rz = dice.Range(-cornerBox.y, cornerBox.y);
        // Back from the attacked goal along the attack: that goal's own direction would point off the pitch.
        const Engine::Vector3 t0 =
            targetGoalNet->Position() - Player->GoalDirection() * TO_PENALTY_BOX + Engine::Vector3{rx, 0.0f, rz};
        std::array<PlayerBase*, 32> pool{};
        std::size_t n = 0;
        for (PlayerBase* mate : teammates)
            if (mate && mate != Player && n < pool.size()) pool[n++] = mate;
        // Stands as the target when there is no teammate.
        target = t0;
        SortByDistance(std::span<PlayerBase*>(pool.data(), n), t0);
        if (n > 0) {
            const Engine::Vector3 mate = pool[0]->Position();
            // Goes 80% of the way from the spot to the mate, then 7 further along the line from
            // taker to mate. With the mate 10 from the spot, that is 8 toward him plus the 7.
            target = t0 + (mate - t0) * TO_TARGET +
                     Engine::Math::Normalized(mate - Player->Position()) * DIRECTION_MULTIPLIER;
        }
        if (Support::Debugging(Player)) Log(fmt::format("Corner target is ({}, {}, {})", target.x, target.y, target.z));
    }
    Player->CurrentAct = Acts::ThrowIn;
    Player->Cross(target);
    // Only side players already past 0.8 of the field are sent after the ball.
    for (PlayerBase* mate : Support::SidePlayers(*Player, teammates))
        if (mate && mate->PlayerFieldProgress > 0.8f) mate->ActivateBehaviour("BallChasingWithoutCondition");
    return true;
}

bool ThrowInBehaviour::Behave(bool isAlreadyActive) {
    if (!Player->IsThrowHolder) return false;
    // One of the five nearest, never a keeper.
    if (!isAlreadyActive) target = Engine::Ref<PlayerBase>(RandomNearMate(*Player, teammates, 5, true));
    PlayerBase* mate = target.Get();
    if (!mate) return true;
    Player->CurrentAct = Acts::ThrowIn;
    // Until he faces the mate, the call ends here, so the throw, the passing target and the event
    // below wait for the turn.
    if (!Player->LookTo(deltaTime, mate->Position() - Player->Position())) return true;
    Player->Cross(mate->Position());
    Player->PassingTarget = target;
    Morwick::Events::EventManager::Trigger<Events::PlayerThrowInEvent>(
        std::make_shared<Events::PlayerThrowInEvent>(Player));
    return true;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
