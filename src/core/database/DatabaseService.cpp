/*
 * Builds the list of teams on the first request and hands out the same vector afterwards. The list
 * sits in one function-local optional that loading fills and forgetting clears: unset means not
 * read yet, while an empty vector means read with no usable club. Problems go to
 * `Engine::DataErrors` and loading carries on to the next file, so one run can report several.
 */
#include "core/database/DatabaseService.hpp"

#include <optional>

#include "core/data/FormationRules.hpp"
#include "core/database/PositionSkillRules.hpp"
#include "core/utilities/EnumNames.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/math/Random.hpp"

namespace Morwick {

namespace {

std::optional<std::vector<Database::TeamPtr>>& Cache() {
    static std::optional<std::vector<Database::TeamPtr>> teams;
    return teams;
}

// Ratings need a schema for every base position a squad slot can have.
void CheckRatingRules() {
    const auto* rules = Database::Rules::PositionSkillRules::Current();
    const std::string where = "Singletons/PositionSkillRules.json";
    if (!rules) {
        Engine::DataErrors::Add(where, "file not found");
        return;
    }
    for (Data::Positions base : Data::PositionRules::GetAllPositions()) {
        if (!rules->GetDefaultSkillSchema(base)) {
            Engine::DataErrors::Add(where + ": PreferredSkillsForOverallCalc",
                                    "no schema for " + Utilities::ToString(base));
        }
    }
}

}  // namespace

const std::vector<Database::TeamPtr>& DatabaseService::LoadTeams() {
    auto& cache = Cache();
    if (cache) return *cache;
    // Set before the folder is scanned, so an empty result is remembered too and its errors are
    // not reported again on the next call.
    cache.emplace();
    CheckRatingRules();
    static constexpr std::string_view extensions[] = {".json"};
    for (const std::string& path : Engine::Assets::List(Folder, extensions)) {
        if (auto team = ReadTeam(path)) cache->push_back(std::move(team));
    }
    if (cache->empty()) Engine::DataErrors::Add(Folder, "no club files: the database is empty");
    return *cache;
}

Engine::Color DatabaseService::RandomColor() {
    auto& random = Engine::Random::Cosmetic();
    auto channel = [&random] { return static_cast<float>(random.Range(0, 2)); };
    const float r = channel();
    const float g = channel();
    const float b = channel();
    return {r, g, b, 1.0f};
}

// Destroys the vector, so references obtained from `LoadTeams` become invalid.
void DatabaseService::Forget() { Cache().reset(); }

}  // namespace Morwick
