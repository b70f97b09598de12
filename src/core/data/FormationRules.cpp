/*
 * Answers questions about positions from constant tables. A formation's number picks its row in
 * `Forms`, and the slot number picks the position within the row. Grouping works on bit masks:
 * `rules` is searched one way to fold a variant into its base, and the other way to widen a base
 * into its group.
 */
#include "core/data/FormationRules.hpp"

#include <stdexcept>

#include "engine/math/Random.hpp"

namespace Morwick::Data {

namespace {

using P = Positions;

}  // namespace

// Rows in value order; slot order differs between formations on purpose (see _4_1_3_2, _3_4_3, _2_3_5).
const std::array<TeamFormation, FormationRules::FormationCount> FormationRules::Forms = {{
    {{P::GK, P::LB, P::CB_L, P::CB_R, P::RB, P::LMF, P::CM_L, P::CM_R, P::RMF, P::ST_L, P::ST_R}},    // 4-4-2
    {{P::GK, P::CB_L, P::CB, P::CB_R, P::LMF, P::CM_L, P::CM, P::CM_R, P::RMF, P::ST_L, P::ST_R}},    // 3-5-2
    {{P::GK, P::LB, P::CB_L, P::CB_R, P::RB, P::DMF, P::LMF, P::CM_L, P::CM_R, P::RMF, P::ST}},       // 4-1-4-1
    {{P::GK, P::LB, P::CB_L, P::CB_R, P::RB, P::DMF, P::CM_L, P::CM_R, P::AMF_L, P::AMF_R, P::ST}},   // 4-3-2-1
    {{P::GK, P::LB, P::CB_L, P::CB_R, P::RB, P::DMF_L, P::DMF_R, P::LMF, P::RMF, P::AMF, P::ST}},     // 4-2-3-1 A
    {{P::GK, P::LB, P::CB_L, P::CB_R, P::RB, P::DMF_L, P::DMF_R, P::LMF, P::RMF, P::CM, P::ST}},      // 4-2-3-1 B
    {{P::GK, P::LB, P::CB_L, P::CB_R, P::RB, P::LMF, P::CM, P::RMF, P::LW, P::RW, P::ST}},            // 4-3-3
    {{P::GK, P::LB, P::CB_L, P::CB_R, P::RB, P::DMF, P::CM, P::RMF, P::LMF, P::ST_L, P::ST_R}},       // 4-1-3-2
    {{P::GK, P::CB_L, P::CB, P::CB_R, P::DMF, P::LMF, P::CM_L, P::CM_R, P::RMF, P::AMF, P::ST}},      // 3-1-2-3-1
    {{P::GK, P::CB_L, P::CB, P::CB_R, P::DMF_L, P::DMF_R, P::LMF, P::CM, P::RMF, P::AMF, P::ST}},     // 3-2-1-3-1
    {{P::GK, P::CB_L, P::CB, P::CB_R, P::DMF_L, P::DMF_R, P::LMF, P::CM, P::RMF, P::ST_L, P::ST_R}},  // 3-2-3-2
    {{P::GK, P::CB_L, P::CB, P::CB_R, P::LMF, P::CM_L, P::CM_R, P::RMF, P::LW, P::ST, P::RW}},        // 3-4-3
    {{P::GK, P::LB, P::CB_L, P::CB, P::CB_R, P::RB, P::LMF, P::CM, P::RMF, P::ST_L, P::ST_R}},        // 5-3-2
    {{P::GK, P::LB, P::CB_L, P::CB, P::CB_R, P::RB, P::LMF, P::CM_L, P::CM_R, P::RMF, P::ST}},        // 5-4-1
    {{P::GK, P::LB, P::CB_L, P::CB, P::CB_R, P::RB, P::DMF, P::LMF, P::CM, P::RMF, P::ST}},           // 5-1-1-2-1 A
    {{P::GK, P::LB, P::CB_L, P::CB, P::CB_R, P::RB, P::CM, P::AMF, P::LW, P::RW, P::ST}},             // 5-1-1-2-1 B
    {{P::GK, P::CB_L, P::CB_R, P::LMF, P::CM, P::RMF, P::LW, P::ST_L, P::ST, P::ST_R, P::RW}},        // 2-3-5
    {{P::GK, P::LB, P::CB_L, P::CB, P::CB_R, P::RB, P::CM_L, P::CM_R, P::ST_L, P::ST, P::ST_R}},      // 5-2-3
}};

namespace {

// One base position, a single bit, with the mask of itself and its variants.
struct Rule {
    Positions base;
    Positions group;
};
// No bit belongs to two groups, so a single position matches one row at most. The CB group is 16 +
// 32 + 64 = 112.
constexpr Rule rules[] = {
    {P::GK, P::GK},
    {P::LB, P::LB},
    {P::RB, P::RB},
    {P::LMF, P::LMF},
    {P::RMF, P::RMF},
    {P::LW, P::LW},
    {P::RW, P::RW},
    {P::CB, P::CB | P::CB_R | P::CB_L},
    {P::CM, P::CM | P::CM_L | P::CM_R},
    {P::DMF, P::DMF | P::DMF_R | P::DMF_L},
    {P::AMF, P::AMF | P::AMF_R | P::AMF_L},
    {P::ST, P::ST | P::ST_L | P::ST_R},
};
// In the order of `rules` but a separate list, so a new base position has to be entered in both.
constexpr Positions bases[] = {P::GK, P::LB, P::RB, P::LMF, P::RMF, P::LW, P::RW, P::CB, P::CM, P::DMF, P::AMF, P::ST};

}  // namespace

const TeamFormation& FormationRules::GetTeamFormation(Formations formation) {
    const auto index = static_cast<int32_t>(formation);
    // Tested while still signed: cast to `size_t` first, -1 would become a huge index.
    // `ParametersCount`, 18, is the first value refused at the upper end.
    if (index < 0 || index >= static_cast<int32_t>(std::size(Forms))) {
        throw std::logic_error("Formation is not implemented: " + Utilities::ToString(formation));
    }
    return Forms[static_cast<size_t>(index)];
}

Formations FormationRules::GetRandomFormation() {
    // The row count, 18, is the upper bound and has to be exclusive, as the last row is 17.
    return static_cast<Formations>(Engine::Random::Gameplay().Range(0, static_cast<int>(std::size(Forms))));
}

Positions PositionRules::GetBasePosition(Positions position) {
    for (const Rule& rule : rules) {
        // The group must hold the position: CB_L is 64, and 112 & 64 gives 64, so the answer is
        // CB. CB_L | CM_L fits no single group and falls through unchanged.
        if (ContainsAll(rule.group, position)) return rule.base;
    }
    return position;
}

Positions PositionRules::GetPositions(Positions position) {
    for (const Rule& rule : rules) {
        // The reverse test, where the base must hold the position: for CB_L, 16 & 64 is 0, so the
        // CB row does not match and no other row does.
        if (ContainsAll(rule.base, position)) return rule.group;
    }
    return Positions::None;
}

// A view of the constant table, not a copy; it stays valid for the whole run.
std::span<const Positions> PositionRules::GetAllPositions() { return bases; }

Positions PositionRules::GetRandomPosition() {
    // Draws from the base positions only, so a variant such as CB_L never comes out.
    return bases[Engine::Random::Gameplay().Range(0, static_cast<int>(std::size(bases)))];
}

}  // namespace Morwick::Data
