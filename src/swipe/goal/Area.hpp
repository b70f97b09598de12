#pragma once
// Scoring areas of the goal mouth and the verdict every part of the mode hears once per shot.
#include <cstdint>

#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Oruno {

/// `Normal` is a goal in none of the marked areas; `None` is no goal, or no post touched.
enum class Area : uint8_t { Top = 0, Left = 1, Right = 2, Normal = 3, CornerLeft = 4, CornerRight = 5, None = 6 };

/// The verdict: (isGoal, area).
using GoalEvent = Engine::Signal<bool, Area>;

/// Goals in a marked area (or off a post) count as the harder, "extra" kind.
inline bool IsMarkedArea(Area area) { return area != Area::Normal && area != Area::None; }

}  // namespace Morwick::Oruno
