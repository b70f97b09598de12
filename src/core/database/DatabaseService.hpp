#pragma once
// The database of teams: one JSON file per club in "Database/", read once per run into shared records.
//
// Every file is checked as it is read, and each fault is one data error naming the file and the field: a
// squad that is not eleven, a skill outside 0 to 100, a height or weight that is not positive, an unknown
// formation, colour or looks name, a picture that is not there (crest, kit pattern or its preview), or a
// folder with no club at all. A club with a fault is left out; the app ends before play when
// `Engine::DataErrors::Count()` is not zero.
#include <optional>
#include <string_view>
#include <vector>

#include "core/database/TeamEntry.hpp"
#include "engine/math/Math.hpp"

namespace Morwick {

class DatabaseService {
public:
    /// Every club in name order, read on the first call; later calls return the same list.
    static const std::vector<Database::TeamPtr>& LoadTeams();
    /// Reads and checks one club file below the assets root; null after reporting its faults.
    static Database::TeamPtr ReadTeam(std::string_view resourcePath);
    /// Red, green and blue each 0 or 1 at random, alpha 1.
    static Engine::Color RandomColor();
    /// Forgets the cached list, so the next `LoadTeams` reads again: for tests that switch the assets root.
    static void Forget();

    static constexpr std::string_view Folder = "Database";
};

}  // namespace Morwick
