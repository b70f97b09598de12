/*
 * Keeps the handler lists consistent while dispatches run, even nested ones. A shared counter
 * numbers the dispatches, and entries are stamped with it when added or removed, so each dispatch
 * can tell which handlers were subscribed when it began.
 */
#include "core/events/EventManager.hpp"

#include <algorithm>

#include "core/utilities/TypeName.hpp"
#include "engine/log/Log.hpp"

namespace Morwick::Events {

namespace {
uint64_t serials = 0;
}

uint64_t EventManager::NextSerial() { return ++serials; }
uint64_t EventManager::CurrentSerial() { return serials; }

void EventManager::LogNoCallbacks(const std::type_info& type) {
    if (!Engine::Log::Enabled(Engine::Log::Level::Info)) return;
    Engine::Log::Info("No callbacks found for typeof {}", Utilities::FullTypeName(type));
}

void EventManager::List::Add(std::unique_ptr<ICallback> entry) {
    created = true;
    entry->addedAfter_ = CurrentSerial();
    entries.push_back(std::move(entry));
}

void EventManager::List::Remove(const Handler& callback) {
    for (auto& entry : entries) {
        if (!entry->Removed() && !entry->Gone() && entry->Compare(callback)) {
            entry->removedAfter_ = CurrentSerial();
            break;
        }
    }
    // Erasing during a dispatch would shift the entries under the index loop in `Trigger`, so the
    // outermost dispatch does it on ending.
    if (depth == 0) Compact();
}

size_t EventManager::List::LiveCount() const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                             [](const auto& entry) { return !entry->Removed() && !entry->Gone(); }));
}

void EventManager::List::Compact() {
    std::erase_if(entries, [](const auto& entry) { return entry->Removed() || entry->Gone(); });
}

EventManager::Dispatch::Dispatch(List& list) : list_(list), serial_(NextSerial()) { ++list_.depth; }

EventManager::Dispatch::~Dispatch() {
    if (--list_.depth == 0) list_.Compact();
}

bool EventManager::Dispatch::Calls(const ICallback& entry) const {
    // Say dispatch 5 is running: a handler added now is stamped 5 and skipped, and one removed now
    // is stamped 5 and still called. Dispatch 6 does the reverse.
    if (entry.addedAfter_ >= serial_) return false;
    if (entry.removedAfter_ < serial_) return false;
    return !entry.Gone();  // A destroyed receiver is never called; the list drops its entry later.
}

}  // namespace Morwick::Events
