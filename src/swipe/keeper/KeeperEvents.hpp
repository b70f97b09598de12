#pragma once
// What the keeper tells the rest of the mode.
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/keeper/KeeperLevels.hpp"

namespace Morwick::Swipe {

struct KeeperEvents {
    /// The ball touched the keeper while a shot was in flight.
    static inline Engine::Signal<> EventBallHitGK;
    /// A level was applied: its record and number.
    static inline Engine::Signal<LevelGK, int> EventChangeLevel;
    /// The dive's extra carry, on a 0..1 scale of 4 m.
    static inline Engine::Signal<float> EventChangeFlyDistance;
    /// Whether the computer keeps goal.
    static inline Engine::Signal<bool> EventChangeIsAIControl;
};

}  // namespace Morwick::Swipe
