/*
 * Turns JSON skills and position names into record fields. Faults are reported at their own node
 * and reading goes on, so one pass can show several.
 */
#include "core/database/SkillReading.hpp"

#include <cmath>

#include "core/utilities/EnumNames.hpp"
#include "engine/log/Log.hpp"

namespace Morwick::Database {

int ReadSkills(const Engine::JsonNode& skills, PlayerEntry& into) {
    if (!skills.IsObject()) {
        skills.Fail("expected an object of the fifteen skills");
        // Without an object no skill can be read, so all fifteen count as bad.
        return PlayerEntry::SkillCount;
    }
    int bad = 0;
    for (int k = 0; k < PlayerEntry::SkillCount; ++k) {
        const Engine::JsonNode skill = skills[PlayerEntry::SkillNames()[static_cast<size_t>(k)]];
        if (!skill.IsNumber()) {
            skill.Int();  // Reports it missing or not a number.
            ++bad;
            continue;
        }
        const double value = skill.Double();
        // The comparison with the floor rejects fractions: 72.0 passes, 72.5 does not. The check
        // comes before the cast, which would silently drop the fraction.
        if (value != std::floor(value) || value < 0.0 || value > 100.0) {
            skill.Fail(fmt::format("expected a whole number from 0 to 100, found {}", value));
            ++bad;
            continue;
        }
        into.Skill(k) = static_cast<int>(value);
    }
    // Catches misspelled keys. Writing "pasing" for "passing" counts twice, once as a missing
    // skill and once as an unknown key.
    for (const std::string& key : skills.Keys()) {
        bool known = false;
        for (auto name : PlayerEntry::SkillNames()) known = known || name == key;
        if (!known) {
            skills[key].Fail("not a skill; expected one of strength, acceleration, topSpeed, ...");
            ++bad;
        }
    }
    return bad;
}

Data::Positions ReadPositions(const Engine::JsonNode& node) {
    auto one = [](const Engine::JsonNode& item) {
        auto position = Utilities::Parse<Data::Positions>(item.String());
        if (!position && item.IsString()) item.Fail("unknown position \"" + item.String() + "\"");
        // An unknown name becomes `None`, so the other names in a list are still joined.
        return position.value_or(Data::Positions::None);
    };
    if (!node.IsArray()) return one(node);
    Data::Positions all = Data::Positions::None;
    for (const Engine::JsonNode& item : node.Items()) all = all | one(item);
    return all;
}

}  // namespace Morwick::Database
