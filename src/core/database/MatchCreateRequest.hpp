#pragma once
// The value record that starts a match: clones of both teams, the computer's strength, the user's side and
// the time of day.
#include "core/data/AILevel.hpp"
#include "core/data/Looks.hpp"
#include "core/database/TeamEntry.hpp"

namespace Morwick::Shared::Responses {

struct MatchCreateRequest {
    /// `None`: both sides are the computer's, as in the headless simulator; the menus never choose it.
    enum class UserTeam : int32_t { Home = 0, Away = 1, None = 2 };

    /// Clones both teams and numbers their players 0-10 (home) and 11-21 (away) by slot; the database
    /// records are left as they are. Both teams must be given, with eleven players each.
    MatchCreateRequest(const Database::TeamEntry& home, const Database::TeamEntry& away);

    Database::TeamPtr homeTeam;
    Database::TeamPtr awayTeam;
    MatchEngine::Enums::AILevel aiLevel = MatchEngine::Enums::AILevel::Amateur;
    UserTeam userTeam = UserTeam::Home;
    Data::DayTimes dayTime = Data::DayTimes::Morning;

    /// The home team for false, the away team for true.
    const Database::TeamPtr& GetTeam(bool homeOrAway) const { return homeOrAway ? awayTeam : homeTeam; }
};

}  // namespace Morwick::Shared::Responses
