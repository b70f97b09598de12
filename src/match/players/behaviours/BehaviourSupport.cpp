/*
 * Supplies the behaviours with engine tuning, squad and chaser count, falling back to the given
 * teammates or to one chaser when the side's data is absent.
 */
#include "match/players/behaviours/BehaviourSupport.hpp"

#include <stdexcept>

namespace Morwick::MatchEngine::Players::Behaviours::Support {

const EngineSettings& Settings() {
    const EngineSettings* settings = EngineSettings::Current();
    if (!settings) throw std::runtime_error("EngineSettings could not be read.");
    return *settings;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours::Support

#include "match/tactics/TeamTactics.hpp"

namespace Morwick::MatchEngine::Players::Behaviours::Support {

std::span<PlayerBase* const> SidePlayers(const PlayerBase& player, std::span<PlayerBase* const> teammates) {
    // Both branches return a view, so the underlying list must outlive its use.
    return player.Team ? player.Team->GamePlayers() : teammates;
}

int ChaseCount(const PlayerBase& player, Tactics::TeamBehaviour situation) {
    const GameTeam* team = player.Team;
    // `ParameterCount` is ruled out along with missing tactics before it can serve as a preset key
    // in the lookup below.
    if (!team || !team->Team.TeamTactics || team->Team.TacticPresetType == Tactics::TacticPresetTypes::ParameterCount)
        return 1;
    // The count follows the side's current ball progress, so it can change as the ball moves.
    return team->Team.TeamTactics->GetTacticSettings(team->Team.TacticPresetType, situation)
        .HowManyPlayersWillChaseTheBall(team->BallProgress());
}

}  // namespace Morwick::MatchEngine::Players::Behaviours::Support
