#pragma once
// The keeper's fourteen strengths: 0 to 12 for the computer, 13 for a keeper the user steers.
#include <array>
#include <optional>
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

struct LevelGK {
    float _moveSpeed = 1.0f;    ///< Walking speed factor (× 0.4 m/s).
    float _flyDistance = 1.0f;  ///< m a dive may carry the body beyond the hand's reach.
};

class KeeperLevels {
public:
    static constexpr int Count = 14;
    static constexpr int UserLevel = 13;

    /// The record of `level`, or none (with a warning) when it is negative or past the table.
    std::optional<LevelGK> Get(int level) const;
    /// Share of the save clip used as the dive window: small at the two easiest levels.
    static float DelayFactor(int level);
    static int MaxLevel() { return Count - 1; }

    std::array<LevelGK, Count> levels{{{0.2f, 0.5f},
                                       {0.5f, 0.9f},
                                       {0.8f, 1.1f},
                                       {1.1f, 1.2f},
                                       {1.4f, 1.3f},
                                       {1.7f, 1.4f},
                                       {2.0f, 1.5f},
                                       {2.3f, 1.6f},
                                       {2.6f, 1.7f},
                                       {2.9f, 1.8f},
                                       {3.0f, 1.9f},
                                       {3.0f, 2.0f},
                                       {3.0f, 2.1f},
                                       {2.6f, 1.1f}}};
};

/// Which level holds, and the computer level to go back to once the user stops keeping goal.
class LevelChoice {
public:
    /// Applies `level` when the table has it; returns its record, or none when refused (nothing changes).
    std::optional<LevelGK> Set(int level, const KeeperLevels& table);
    int Level() const { return _level; }
    int Previous() const { return _previousLevel; }

private:
    int _level = 0;
    int _previousLevel = 0;
};

}  // namespace Morwick::Swipe
