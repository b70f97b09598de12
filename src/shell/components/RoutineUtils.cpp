/*
 * Joins two tasks by a shared flag: the owner runs the routine and sets it at the end, while the
 * returned task waits for it. Shared ownership keeps the flag alive for both.
 */
#include "shell/components/RoutineUtils.hpp"

namespace Morwick::Shell {
namespace {

Engine::Task<> RunThenMark(Engine::Task<> routine, std::shared_ptr<bool> done) {
    co_await routine;
    *done = true;
}

Engine::Task<bool> AwaitMark(std::shared_ptr<bool> done) {
    co_await Engine::Until([done] { return *done; });
    co_return true;
}

}  // namespace

Engine::Task<bool> RoutineUtils::RunRoutineAsTask(Engine::Component& owner, Engine::Task<> routine) {
    auto done = std::make_shared<bool>(false);
    owner.StartRoutine(RunThenMark(std::move(routine), done));
    return AwaitMark(done);
}

}  // namespace Morwick::Shell
