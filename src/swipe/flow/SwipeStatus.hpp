#pragma once
// What tools report of a running swipe-shot scene: where the ball and keeper are, the keeper's level and
// the scene's goals and misses so far.
#include <optional>

#include "engine/math/Math.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

struct SwipeStatus {
    Engine::Vector3 ball{0.0f};
    Engine::Vector3 keeper{0.0f};
    int level = 0;
    int goals = 0;  ///< Verdicts since the scene was built.
    int misses = 0;
};

/// None outside the mode's scenes.
std::optional<SwipeStatus> CurrentSwipeStatus();

}  // namespace Morwick::Swipe
