/*
 * Assembles one side's match record from a database team. Build waits for the formation's tactics
 * and hands them to FromTeam, which pairs squad slots with formation positions.
 */
#include "match/records/MatchTeam.hpp"

#include "core/data/FormationRules.hpp"
#include "engine/log/Log.hpp"
#include "match/tactics/PlayableFormations.hpp"

namespace Morwick::MatchEngine {

MatchTeam MatchTeam::FromTeam(const Database::TeamPtr& team, bool kit, Enums::AILevel aiLevel,
                              std::shared_ptr<const Tactics::TeamTactics> tactics) {
    const Data::TeamFormation& formation = Data::FormationRules::GetTeamFormation(team->Formation);
    MatchTeam record;
    record.Team = team;
    record.Formation = team->Formation;
    record.TeamTactics = std::move(tactics);
    record.Kit = kit;
    record.AILevel = aiLevel;
    // At most the first eleven of the squad are taken; a shorter squad gives fewer records.
    const size_t count = std::min<size_t>(team->Players.size(), 11);
    record.Players.reserve(count);
    for (size_t slot = 0; slot < count; ++slot) {
        // Slot 0 becomes number 1 in the formation's first position, so squad order decides who
        // plays where.
        record.Players.emplace_back(static_cast<int>(slot) + 1, team->Players[slot], formation.Positions[slot]);
    }
    return record;
}

// The team is taken by value, so the coroutine keeps it alive across the wait.
Engine::Task<MatchTeam> MatchTeam::Build(Database::TeamPtr team, bool kit, Enums::AILevel aiLevel) {
    Data::FormationRules::GetTeamFormation(team->Formation);  // An unknown formation fails before the wait.
    std::shared_ptr<const Tactics::TeamTactics> tactics;
    if (const Tactics::PlayableFormations* formations = Tactics::PlayableFormations::Current()) {
        tactics = co_await formations->Formations.FindAsync(team->Formation);
    } else {
        Engine::Log::Error("[MatchTeam] No PlayableFormations asset: {} plays without tactics.", team->TeamName);
    }
    co_return FromTeam(team, kit, aiLevel, std::move(tactics));
}

}  // namespace Morwick::MatchEngine
