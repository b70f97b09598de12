/*
 * Clones both teams and renumbers the cloned players, so one id tells both side and slot: home
 * slot 3 becomes 3, away slot 3 becomes 14.
 */
#include "core/database/MatchCreateRequest.hpp"

namespace Morwick::Shared::Responses {

MatchCreateRequest::MatchCreateRequest(const Database::TeamEntry& home, const Database::TeamEntry& away)
    : homeTeam(home.Clone()), awayTeam(away.Clone()) {
    for (size_t slot = 0; slot < 11 && slot < homeTeam->Players.size(); ++slot) {
        homeTeam->Players[slot]->id = static_cast<int>(slot);
    }
    for (size_t slot = 0; slot < 11 && slot < awayTeam->Players.size(); ++slot) {
        awayTeam->Players[slot]->id = static_cast<int>(slot) + 11;
    }
}

}  // namespace Morwick::Shared::Responses
