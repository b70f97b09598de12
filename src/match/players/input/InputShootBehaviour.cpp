// The user's shot, at the freest aim point of the goal attacked. Kept apart from the passes: only a player
// list that holds a shot needs the goal's aim search.
#include <fmt/format.h>

#include "engine/log/Log.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"
#include "match/players/input/InputBehaviours.hpp"
#include "match/settings/EngineOptions_ShootingSettings.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

bool InputShootBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered() && !isAlreadyActive) return GiveUp();
    if (!isInputControlled || Player->IsThrowHolder || Player->IsCornerHolder || !Support::IsHolder(ball, Player) ||
        !targetGoalNet) {
        SetTriggered(false);
        return GiveUp();
    }
    if (!shootingTarget) {
        auto [point, freeAngle] = targetGoalNet->GetShootingVector(*Player, opponents);
        if (!point) return GiveUp();
        shootingTarget = std::make_pair(*point, freeAngle);
        shootingDir = *point - Player->Position();
        if (Support::Debugging(Player))
            Log(fmt::format("[SHOULD SHOOT] ({}, {}, {}), {}", point->x, point->y, point->z, freeAngle));
    } else if (!isAlreadyActive) {
        return GiveUp();  // Left over from an attempt that stopped running: never shoot at an old aim.
    }

    if (Player->Team) Player->Team->KeepPlayerBehavioursForAShortTime();
    Player->CurrentAct = Acts::InputShoot;
    if (Support::Debugging(Player)) {
        const Engine::Vector3 aim = shootingTarget->first;
        Log(fmt::format("Shooting => ({}, {}, {})", aim.x, aim.y, aim.z));
    }
    Player->Stop(deltaTime);
    if (!Player->LookTo(deltaTime, shootingDir)) return true;

    const auto* shooting = EngineOptions::EngineOptions_ShootingSettings::Current();
    const float k = shooting ? shooting->shootPowerModByAngleFree.Evaluate(shootingTarget->second) : 1.0f;
    Player->Shoot(k * targetGoalNet->GetShootingVectorFromPoint(*Player, shootingTarget->first));
    shootingTarget.reset();
    return true;
}

bool InputShootBehaviour::GiveUp() {
    shootingTarget.reset();
    return false;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
