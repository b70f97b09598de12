#include "swipe/flow/RunAfter.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/task/Waits.hpp"

namespace Morwick::Swipe {

namespace {

/// One pending call. The owner's table holds it until it runs or is cancelled.
struct Call {
    Engine::Ref<Engine::Object> _owner;
    std::function<void()> _task;
    bool cancelled = false;
};

std::vector<std::shared_ptr<Call>>& Table() {
    static std::vector<std::shared_ptr<Call>> table;
    return table;
}

/// Drops cancelled calls and those of owners that are gone.
void Prune() {
    std::erase_if(Table(), [](const std::shared_ptr<Call>& call) { return !call->_owner || call->cancelled; });
}

bool SameOwner(const Call& call, const Engine::Object& owner) { return call._owner.Get() == &owner; }

/// The call will not run: its wait ends with nothing to do.
void cleanUp(Call& call) { call.cancelled = true; }

void removeTask(const Call& call) {
    std::erase_if(Table(), [&](const std::shared_ptr<Call>& pending) { return pending.get() == &call; });
}

void _runTask(Call& call) {
    // Done before its task runs, so that the task may schedule or cancel its owner's calls freely.
    const std::function<void()> task = std::move(call._task);
    cleanUp(call);
    removeTask(call);
    Prune();
    if (task) task();
}

Engine::Task<> runTask(std::shared_ptr<Call> call, float time) {
    co_await Engine::GameTime(time);
    if (!call->cancelled) _runTask(*call);
}

}  // namespace

void RunAfter::runAfter(Engine::Ref<Engine::Object> owner, std::function<void()> task, float time) {
    if (!owner) return;
    Prune();
    auto call = std::make_shared<Call>(Call{owner, std::move(task)});
    Table().push_back(call);
    Engine::Tasks::Start(runTask(call, time), owner);
}

void RunAfter::removeTasks(const Engine::Object& owner) {
    for (const auto& call : Table()) {
        if (SameOwner(*call, owner)) cleanUp(*call);
    }
    Prune();
}

int RunAfter::PendingCount(const Engine::Object& owner) {
    Prune();
    return static_cast<int>(std::count_if(Table().begin(), Table().end(),
                                          [&](const std::shared_ptr<Call>& call) { return SameOwner(*call, owner); }));
}

int RunAfter::TableSize() {
    Prune();
    return static_cast<int>(Table().size());
}

}  // namespace Morwick::Swipe
