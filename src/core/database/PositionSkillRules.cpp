/*
 * Loads the weight schemas and picks one for a position by searching them in file order. Where two
 * schemas cover the same position, the earlier one wins.
 */
#include "core/database/PositionSkillRules.hpp"

#include "core/database/SkillReading.hpp"

namespace Morwick::Database::Rules {

const SkillSchema* PositionSkillRules::GetDefaultSkillSchema(Data::Positions position) const {
    for (const auto& schema : PreferredSkillsForOverallCalc) {
        if (Data::ContainsAll(schema->Position(), position)) return schema.get();
    }
    return nullptr;
}

void PositionSkillRules::Read(const Engine::JsonNode& root) {
    for (const Engine::JsonNode& item : root["PreferredSkillsForOverallCalc"].Items()) {
        auto schema = std::make_shared<SkillSchema>();
        schema->position = ReadPositions(item["position"]);
        schema->Name = item.String("name", "Schema");
        // Skills that fail to read keep their default of 50; the schema is still added, with the
        // faults reported.
        ReadSkills(item["skills"], *schema);
        PreferredSkillsForOverallCalc.push_back(std::move(schema));
    }
}

}  // namespace Morwick::Database::Rules
