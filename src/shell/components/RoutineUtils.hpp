#pragma once
// Turns a routine into something to await: the task completes with true once the routine has run to its
// end on `owner`; if the owner stops its routines first, it never completes.
#include <memory>
#include "engine/scene/Component.hpp"
#include "engine/task/Waits.hpp"

namespace Morwick::Shell {

class RoutineUtils {
public:
    static Engine::Task<bool> RunRoutineAsTask(Engine::Component& owner, Engine::Task<> routine);
};

}  // namespace Morwick::Shell
