#pragma once
// The weight schemas of the overall rating, one per base position, read from
// "Singletons/PositionSkillRules.json":
//
//     {"PreferredSkillsForOverallCalc": [{"position": "GK", "skills": {"strength": 40, ...}}, ...]}
//
// "position" is a position name or a list of names; each of the fifteen skills must be given.
#include <memory>
#include <vector>

#include "core/database/PlayerEntry.hpp"
#include "core/singletons/SerializedSingletonScriptable.hpp"

namespace Morwick::Database::Rules {

class PositionSkillRules : public Scriptables::SerializedSingletonScriptable<PositionSkillRules> {
public:
    std::vector<std::shared_ptr<SkillSchema>> PreferredSkillsForOverallCalc;  ///< Searched in order.

    /// The first schema whose position holds every bit of `position`, or null.
    const SkillSchema* GetDefaultSkillSchema(Data::Positions position) const;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::Database::Rules
