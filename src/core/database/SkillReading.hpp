#pragma once
// Reading the fifteen skills of a player or a schema; shared by the club files and the rating rules.
#include "core/database/PlayerEntry.hpp"
#include "engine/assets/Json.hpp"

namespace Morwick::Database {

/// Reads every skill from an object keyed by skill name; each must be a whole number from 0 to 100.
/// Returns the number of bad or missing skills, each reported as a data error at its key.
int ReadSkills(const Engine::JsonNode& skills, PlayerEntry& into);

/// Reads a position name, or a list of names joined as flags; reports an unknown name.
Data::Positions ReadPositions(const Engine::JsonNode& node);

}  // namespace Morwick::Database
