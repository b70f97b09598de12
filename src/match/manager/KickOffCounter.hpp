#pragma once
// The count before a kick-off, on real time so neither the time scale nor a pause holds it: after
// `whistleDelayMs` the referee whistles and the scoreboard shows, after `kickOffAfterMs` more the kick-off
// is given. The first whistle of the match comes just before it, only when the clock reads exactly 0.
#include <functional>

#include "engine/task/Task.hpp"

namespace Morwick::MatchEngine {

struct KickOffCounter {
    /// `minutes` reads the match clock; `stillCurrent` is asked after each wait, and false ends the count
    /// without a sound (its match was cleared or replaced).
    static Engine::Task<> Run(int whistleDelayMs, int kickOffAfterMs, std::function<float()> minutes,
                              std::function<bool()> stillCurrent);
};

}  // namespace Morwick::MatchEngine
