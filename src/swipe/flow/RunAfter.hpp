#pragma once
// Delayed calls on scaled game time, grouped by owner so that an owner can cancel all of its own at once.
// A call dies with its owner, and the table keeps nothing of an owner that is gone.
#include <functional>

#include "engine/scene/Object.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

class RunAfter {
public:
    /// Calls `task` after `time` seconds of game time (paused time and slow motion stretch the wait), unless
    /// `owner` is destroyed or cancels first.
    static void runAfter(Engine::Ref<Engine::Object> owner, std::function<void()> task, float time);
    /// Cancels every pending call of `owner`.
    static void removeTasks(const Engine::Object& owner);
    /// Pending calls of `owner`; owners that are gone count none and are dropped from the table.
    static int PendingCount(const Engine::Object& owner);
    static int TableSize();
};

}  // namespace Morwick::Swipe
