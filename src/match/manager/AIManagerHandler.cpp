/*
 * Runs the computer manager's decision for one side: it adds up the ratings of its behaviours,
 * lets the schedule turn the sum into a preset, then stores and announces a change.
 */
#include "match/manager/AIManagerHandler.hpp"

#include "core/events/EventManager.hpp"
#include "engine/scene/Time.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine {

AIManagerHandler::AIManagerHandler(bool homeOrAway, GameTeam& gameTeam, GameTeam& opponent)
    : homeOrAway(homeOrAway), gameTeam(&gameTeam), opponent(&opponent) {
    // Each behaviour keeps a pointer to this handler, so the handler must stay at the same address
    // while they live.
    managerBehaviours.push_back(std::make_unique<ConsiderPossessioning>(*this));
    managerBehaviours.push_back(std::make_unique<OverallCheck>(*this));
    managerBehaviours.push_back(std::make_unique<ScoreCheck>(*this));
}

void AIManagerHandler::Run() {
    const auto now = static_cast<float>(Engine::Time::GameTime());
    // The ratings sum both squads: only worth it on the frames a decision is due.
    if (now < schedule_.nextChange) return;
    float sum = 0.0f;
    for (const auto& behaviour : managerBehaviours) sum += behaviour->GetOffensiveness();
    const auto next = schedule_.Next(now, gameTeam->Team.TacticPresetType, sum);
    if (!next) return;
    // Stored before the event, so its handlers find the record already updated.
    gameTeam->Team.TacticPresetType = *next;
    Morwick::Events::EventManager::Trigger<Events::TeamChangedTactic>(
        Morwick::Events::MakeRecord<Events::TeamChangedTactic>(gameTeam, *next));
}

}  // namespace Morwick::MatchEngine
