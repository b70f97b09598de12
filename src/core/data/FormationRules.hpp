#pragma once
// The position of each squad slot under each formation, and the grouping of the twenty-two positions
// into twelve base positions. Constant tables, read-only.
#include <array>
#include <span>

#include "core/data/Positions.hpp"

namespace Morwick::Data {

/// The positions of squad slots 0 to 10. The slot, not the position, ties a player to his place.
struct TeamFormation {
    std::array<Morwick::Data::Positions, 11> Positions{};
};

class FormationRules {
public:
    /// Throws `std::logic_error` "Formation is not implemented: NAME" for a value without a row.
    static const TeamFormation& GetTeamFormation(Formations formation);
    /// One of the eighteen, each as likely, from the gameplay generator.
    static Formations GetRandomFormation();

private:
    static constexpr size_t FormationCount = static_cast<size_t>(Formations::ParametersCount);
    /// The row of each formation, by value.
    static const std::array<TeamFormation, FormationCount> Forms;
};

class PositionRules {
public:
    /// The base position whose group holds every bit of `position` (CB_L gives CB); `position` itself when
    /// no group does (bits of two groups).
    static Positions GetBasePosition(Positions position);
    /// The group of a base position (CM gives CM | CM_L | CM_R); None for a variant such as CB_L.
    static Positions GetPositions(Positions position);
    /// The twelve base positions in table order.
    static std::span<const Positions> GetAllPositions();
    static Positions GetRandomPosition();
};

}  // namespace Morwick::Data
