/*
 * Rates, clones and indexes player records. The skill tables let the rating, the copy and the JSON
 * reader loop over the same fifteen fields by index. A rating first finds the player's slot in the
 * owning team, turns it into a base position, and then weighs the skills by that position's
 * schema. It therefore needs a living team that lists this very record.
 */
#include "core/database/PlayerEntry.hpp"

#include <cmath>
#include <stdexcept>

#include "core/data/FormationRules.hpp"
#include "core/database/PositionSkillRules.hpp"
#include "core/database/TeamEntry.hpp"
#include "core/utilities/EnumNames.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::Database {

// The order must match `SkillNames` entry for entry, since callers use one index for both tables;
// a swap in one alone would store a skill under another's name.
const std::array<int PlayerEntry::*, PlayerEntry::SkillCount>& PlayerEntry::SkillFields() {
    static constexpr std::array<int PlayerEntry::*, SkillCount> fields = {
        &PlayerEntry::strength,    &PlayerEntry::acceleration, &PlayerEntry::topSpeed,    &PlayerEntry::dribbleSpeed,
        &PlayerEntry::jump,        &PlayerEntry::tackling,     &PlayerEntry::ballKeeping, &PlayerEntry::passing,
        &PlayerEntry::longBall,    &PlayerEntry::agility,      &PlayerEntry::shooting,    &PlayerEntry::shootPower,
        &PlayerEntry::positioning, &PlayerEntry::reaction,     &PlayerEntry::ballControl};
    return fields;
}

const std::array<std::string_view, PlayerEntry::SkillCount>& PlayerEntry::SkillNames() {
    static constexpr std::array<std::string_view, SkillCount> names = {
        "strength", "acceleration", "topSpeed", "dribbleSpeed", "jump",        "tackling", "ballKeeping", "passing",
        "longBall", "agility",      "shooting", "shootPower",   "positioning", "reaction", "ballControl"};
    return names;
}

Data::Positions PlayerEntry::Position() const {
    // The link to the team is weak, so the lock also keeps the team alive during the search.
    auto owner = team.lock();
    if (!owner) throw std::logic_error("[PlayerEntry] " + Name + " belongs to no team");
    const auto& formation = Data::FormationRules::GetTeamFormation(owner->Formation);
    for (size_t slot = 0; slot < owner->Players.size() && slot < formation.Positions.size(); ++slot) {
        // Matched by address, not by name or id, so a clone is found only in the team that holds
        // the clone.
        if (owner->Players[slot].get() == this) return formation.Positions[slot];
    }
    throw std::logic_error("[PlayerEntry] " + Name + " is not in the squad of " + owner->TeamName);
}

int PlayerEntry::Overall() const {
    const auto* rules = Rules::PositionSkillRules::Current();
    if (!rules) throw std::logic_error("[PlayerEntry] no PositionSkillRules to rate players with");
    return Overall(*rules);
}

int PlayerEntry::Overall(const Rules::PositionSkillRules& rules) const {
    const Data::Positions base = Data::PositionRules::GetBasePosition(Position());
    const SkillSchema* schema = rules.GetDefaultSkillSchema(base);
    if (!schema) throw std::logic_error("[PlayerEntry] no rating schema for " + Utilities::ToString(base));
    float weighted = 0.0f;
    float weights = 0.0f;
    for (int k = 0; k < SkillCount; ++k) {
        // The power makes high weight bases dominate. With a skill of 80 at base 100, a skill of
        // 40 at base 50 and all other bases 0, the first weighs about 4.76 times the second, and
        // the rating is 73; plain proportional weights would give 67.
        const float w = MaxBaseSkill(static_cast<float>(schema->Skill(k)));
        weighted += w * static_cast<float>(Skill(k));
        weights += w;
    }
    // A schema with all bases 0 gives 0 instead of dividing by zero.
    return weights > 0.0f ? Engine::Math::RoundToInt(weighted / weights) : 0;
}

std::shared_ptr<PlayerEntry> PlayerEntry::Clone(const std::shared_ptr<TeamEntry>& teamEntry) const {
    auto copy = std::make_shared<PlayerEntry>();
    CopyInto(*copy);
    copy->team = teamEntry;
    return copy;
}

// Copy construction is deleted, so fields are copied by hand: a new field must be added here or
// clones will keep its default.
void PlayerEntry::CopyInto(PlayerEntry& into) const {
    into.RecordName = RecordName;
    into.Name = Name;
    into.SkinColor = SkinColor;
    into.HairStyles = HairStyles;
    into.HairColor = HairColor;
    into.FacialHairStyles = FacialHairStyles;
    into.FacialHairColor = FacialHairColor;
    into.BootColor = BootColor;
    into.SockAccessoryColor = SockAccessoryColor;
    into.height = height;
    into.weight = weight;
    for (int k = 0; k < SkillCount; ++k) into.Skill(k) = Skill(k);
}

float PlayerEntry::MaxBaseSkill(float baseSkill) { return std::pow(baseSkill, 2.25f); }

float PlayerEntry::CalculateOverallEffect(float mySkill, float baseSkill) { return MaxBaseSkill(baseSkill) * mySkill; }

}  // namespace Morwick::Database
