#pragma once
// A read-only team record: name, logo, two kits, eleven players in slot order, formation.
#include <memory>
#include <string>
#include <vector>

#include "core/data/Positions.hpp"
#include "core/database/KitEntry.hpp"
#include "core/database/PlayerEntry.hpp"

namespace Morwick::Database {

struct TeamEntry : std::enable_shared_from_this<TeamEntry> {
    std::string RecordName;             ///< The record's own name: its file's name. A clone keeps it.
    std::string TeamName = "New Team";  ///< Display name.
    LogoPtr TeamLogo;
    KitPtr HomeKit;
    KitPtr AwayKit;
    std::vector<PlayerPtr> Players;  ///< Slot i plays position i of `Formation`; eleven are required.
    Data::Formations Formation = Data::Formations::_4_4_2;
    bool IsValid = false;  ///< Authoring flag; the game does not read it.

    /// Sum of the players' ratings over 11, rounded half to even.
    int Overall() const;
    int Overall(const Rules::PositionSkillRules& rules) const;

    /// A deep copy for a match: new players that belong to the copy; kits and logo shared.
    std::shared_ptr<TeamEntry> Clone() const;
};

using TeamPtr = std::shared_ptr<TeamEntry>;

}  // namespace Morwick::Database
