#pragma once
// One side's record for a match: the team, its formation, eleven match players in squad order, its
// tactics, the chosen preset, the kit and the computer's strength. Plain data held by the side.
#include <memory>
#include <vector>

#include "core/data/AILevel.hpp"
#include "core/data/Positions.hpp"
#include "core/database/TeamEntry.hpp"
#include "engine/task/Task.hpp"
#include "match/records/MatchPlayer.hpp"
#include "match/tactics/TacticPresetTypes.hpp"

namespace Morwick::MatchEngine {

namespace Tactics {
class TeamTactics;
}

class MatchTeam {
public:
    Database::TeamPtr Team;
    Data::Formations Formation = Data::Formations::_4_4_2;
    std::vector<MatchPlayer> Players;                         ///< Slot i plays position i of the formation; eleven.
    std::shared_ptr<const Tactics::TeamTactics> TeamTactics;  ///< Empty when the formation has none.
    Tactics::TacticPresetTypes TacticPresetType = Tactics::TacticPresetTypes::ParameterCount;  ///< None chosen.
    bool Kit = false;  ///< False: home kit; true: away kit.
    Enums::AILevel AILevel = Enums::AILevel::Amateur;

    /// The side's records from a team, with the given tactics. Throws the formation rules' exception for
    /// an unknown formation.
    static MatchTeam FromTeam(const Database::TeamPtr& team, bool kit, Enums::AILevel aiLevel,
                              std::shared_ptr<const Tactics::TeamTactics> tactics);

    /// As `FromTeam`, with the tactics found through the playable-formations asset (which keeps the load).
    static Engine::Task<MatchTeam> Build(Database::TeamPtr team, bool kit, Enums::AILevel aiLevel);
};

}  // namespace Morwick::MatchEngine
