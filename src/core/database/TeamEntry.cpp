/*
 * Rates a whole team from its players and makes the deep copy a match works on. Both ratings share
 * one summing helper and differ only in where the rules come from.
 */
#include "core/database/TeamEntry.hpp"

#include "core/database/PositionSkillRules.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::Database {

namespace {
int TeamOverall(const TeamEntry& team, auto&& rate) {
    int sum = 0;
    for (const auto& player : team.Players) sum += rate(*player);
    // A sum of 808 gives 73.45, so 73; an empty squad gives 0.
    return Engine::Math::RoundToInt(static_cast<float>(sum) / 11.0f);  // Always 11, whatever the squad's size.
}
}  // namespace

int TeamEntry::Overall() const {
    return TeamOverall(*this, [](const PlayerEntry& player) { return player.Overall(); });
}

int TeamEntry::Overall(const Rules::PositionSkillRules& rules) const {
    return TeamOverall(*this, [&rules](const PlayerEntry& player) { return player.Overall(rules); });
}

std::shared_ptr<TeamEntry> TeamEntry::Clone() const {
    auto copy = std::make_shared<TeamEntry>();
    copy->RecordName = RecordName;
    copy->TeamName = TeamName;
    copy->TeamLogo = TeamLogo;
    copy->HomeKit = HomeKit;
    copy->AwayKit = AwayKit;
    copy->Formation = Formation;
    copy->Players.reserve(Players.size());
    // Each new player is linked to the copy, and the order is kept because a player's slot decides
    // the position.
    for (const auto& player : Players) copy->Players.push_back(player->Clone(copy));
    return copy;
}

}  // namespace Morwick::Database
