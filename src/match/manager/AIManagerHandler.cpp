#include "match/manager/AIManagerHandler.hpp"

#include "core/events/EventManager.hpp"
#include "engine/scene/Time.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/statistics/StatisticsManager.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine {

AIManagerHandler::AIManagerHandler(bool homeOrAway, GameTeam& gameTeam, GameTeam& opponent)
    : homeOrAway_(homeOrAway), gameTeam_(&gameTeam), opponent_(&opponent) {}

void AIManagerHandler::Run() {
    const auto now = static_cast<float>(Engine::Time::GameTime());
    // The ratings sum both squads: only worth it on the frames a decision is due.
    if (now < schedule_.nextChange) return;
    const MatchManager* manager = MatchManager::Current();
    const int side = homeOrAway_ ? 1 : 0;
    const int possession = MatchManager::Statistics ? MatchManager::Statistics->Possession(side) : 0;
    const auto overall = [](const GameTeam& team) { return team.Team.Team ? team.Team.Team->Overall() : 0; };
    int margin = manager ? manager->homeTeamScore - manager->awayTeamScore : 0;
    if (homeOrAway_) margin = -margin;

    const auto next = schedule_.Next(now, gameTeam_->Team.TacticPresetType, possession, overall(*gameTeam_),
                                     overall(*opponent_), margin);
    if (!next) return;
    gameTeam_->Team.TacticPresetType = *next;
    Morwick::Events::EventManager::Trigger<Events::TeamChangedTactic>(
        std::make_shared<Events::TeamChangedTactic>(gameTeam_, *next));
}

}  // namespace Morwick::MatchEngine
