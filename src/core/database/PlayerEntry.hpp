#pragma once
// A read-only player record: identity, looks, height, weight and fifteen skills from 0 to 100. Records
// are shared: a database team holds its own, and a match works on clones.
#include <array>
#include <memory>
#include <string>

#include "core/data/Looks.hpp"
#include "core/data/Positions.hpp"
#include "core/utilities/IUnique.hpp"

namespace Morwick::Database {

struct TeamEntry;
namespace Rules {
class PositionSkillRules;
}

class PlayerEntry : public Utilities::IUnique<PlayerEntry> {
public:
    static constexpr int SkillCount = 15;

    PlayerEntry() = default;
    ~PlayerEntry() override = default;
    PlayerEntry(const PlayerEntry&) = delete;
    PlayerEntry& operator=(const PlayerEntry&) = delete;

    int id = 0;                     ///< 0-10 home, 11-21 away within a match; 0 in the database.
    std::weak_ptr<TeamEntry> team;  ///< The team whose `Players` hold this record.
    std::string RecordName;         ///< The record's own name: the shirt name. A clone keeps it.
    std::string Name = "Unnamed";   ///< Display name.
    Data::SkinColor SkinColor{};
    Data::HairStyles HairStyles{};
    Data::HairColors HairColor{};
    Data::FacialHairStyles FacialHairStyles{};
    Data::HairColors FacialHairColor{};
    Data::BootColor BootColor{};
    Data::SockAccessoryColor SockAccessoryColor{};
    int height = 180;  ///< Centimetres.
    int weight = 80;   ///< Kilograms.
    int strength = 50;
    int acceleration = 50;
    int topSpeed = 50;
    int dribbleSpeed = 50;
    int jump = 50;
    int tackling = 50;
    int ballKeeping = 50;
    int passing = 50;
    int longBall = 50;
    int agility = 50;
    int shooting = 50;
    int shootPower = 50;
    int positioning = 50;
    int reaction = 50;
    int ballControl = 50;

    /// The skills in the order above, with their field names.
    static const std::array<int PlayerEntry::*, SkillCount>& SkillFields();
    static const std::array<std::string_view, SkillCount>& SkillNames();
    int Skill(int index) const { return this->*SkillFields()[static_cast<size_t>(index)]; }
    int& Skill(int index) { return this->*SkillFields()[static_cast<size_t>(index)]; }

    /// The position of this record's slot under its team's formation.
    virtual Data::Positions Position() const;
    /// True when `other` is this very record.
    bool IsSame(const PlayerEntry& other) const override { return &other == this; }

    /// Weighted mean of the skills under the schema of the player's base position, rounded half to even.
    /// Needs a schema for that position: the database check makes sure there is one.
    int Overall() const;
    int Overall(const Rules::PositionSkillRules& rules) const;

    /// A copy of every field but `id` (0) and `team` (the given team).
    std::shared_ptr<PlayerEntry> Clone(const std::shared_ptr<TeamEntry>& teamEntry) const;

    static float MaxBaseSkill(float baseSkill);
    static float CalculateOverallEffect(float mySkill, float baseSkill);

protected:
    void CopyInto(PlayerEntry& into) const;
};

/// Weight bases of the overall rating for one position group, in place of a player's skills.
class SkillSchema : public PlayerEntry {
public:
    Data::Positions position = Data::Positions::None;
    Data::Positions Position() const override { return position; }
};

using PlayerPtr = std::shared_ptr<PlayerEntry>;

}  // namespace Morwick::Database
