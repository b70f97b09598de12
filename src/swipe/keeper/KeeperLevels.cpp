/*
 * Looks up level records and remembers the last computer level while the user keeps goal.
 */
#include "swipe/keeper/KeeperLevels.hpp"

#include "engine/log/Log.hpp"

namespace Morwick::Swipe {

std::optional<LevelGK> KeeperLevels::Get(int level) const {
    if (level < 0 || level >= Count) {
        Engine::Log::Warning("Level {} excceed tha max level : {}", level, Count);
        return std::nullopt;
    }
    return levels[static_cast<size_t>(level)];
}

float KeeperLevels::DelayFactor(int level) {
    if (level == 0) return 0.3f;
    if (level == 1) return 0.7f;
    return 1.0f;
}

std::optional<LevelGK> LevelChoice::Set(int level, const KeeperLevels& table) {
    auto record = table.Get(level);
    if (!record) return std::nullopt;
    // The user's level is never remembered: after 5 then 13, Previous() stays 5, even if 13 is set
    // again.
    if (_level != KeeperLevels::UserLevel) _previousLevel = _level;
    _level = level;
    return record;
}

}  // namespace Morwick::Swipe
