#include "swipe/flow/RunAfter.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/task/Waits.hpp"

namespace Morwick::Swipe {

namespace {

struct Pending {
    Engine::Ref<Engine::Object> owner;
    std::shared_ptr<bool> cancelled;
};

std::vector<Pending>& Table() {
    static std::vector<Pending> table;
    return table;
}

void Prune() {
    std::erase_if(Table(), [](const Pending& p) { return !p.owner || *p.cancelled; });
}

bool SameOwner(const Pending& p, const Engine::Object& owner) { return p.owner.Get() == &owner; }

Engine::Task<> Later(std::shared_ptr<bool> cancelled, std::function<void()> task, float seconds) {
    co_await Engine::GameTime(seconds);
    if (*cancelled) co_return;
    *cancelled = true;  // Done: no longer pending.
    Prune();
    if (task) task();
}

}  // namespace

void RunAfter::Run(Engine::Ref<Engine::Object> owner, std::function<void()> task, float seconds) {
    if (!owner) return;
    Prune();
    auto cancelled = std::make_shared<bool>(false);
    Table().push_back({owner, cancelled});
    Engine::Tasks::Start(Later(cancelled, std::move(task), seconds), owner);
}

void RunAfter::RemoveTasks(const Engine::Object& owner) {
    for (Pending& p : Table()) {
        if (SameOwner(p, owner)) *p.cancelled = true;
    }
    Prune();
}

int RunAfter::PendingCount(const Engine::Object& owner) {
    Prune();
    return static_cast<int>(
        std::count_if(Table().begin(), Table().end(), [&](const Pending& p) { return SameOwner(p, owner); }));
}

int RunAfter::TableSize() {
    Prune();
    return static_cast<int>(Table().size());
}

}  // namespace Morwick::Swipe
