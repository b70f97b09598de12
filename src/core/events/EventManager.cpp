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

void EventManager::List::Add(std::unique_ptr<Entry> entry) {
    created = true;
    entry->addedAfter = CurrentSerial();
    entries.push_back(std::move(entry));
}

void EventManager::List::Remove(const Key& key) {
    for (auto& entry : entries) {
        if (entry->removedAfter == Entry::Subscribed && entry->key == key && (!entry->watchesLife || entry->life)) {
            entry->removedAfter = CurrentSerial();
            break;
        }
    }
    if (depth == 0) Compact();
}

size_t EventManager::List::LiveCount() const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry->removedAfter == Entry::Subscribed && (!entry->watchesLife || entry->life);
    }));
}

void EventManager::List::Compact() {
    std::erase_if(entries, [](const auto& entry) {
        return entry->removedAfter != Entry::Subscribed || (entry->watchesLife && !entry->life);
    });
}

EventManager::Dispatch::Dispatch(List& list) : list_(list), serial_(NextSerial()) { ++list_.depth; }

EventManager::Dispatch::~Dispatch() {
    if (--list_.depth == 0) list_.Compact();
}

bool EventManager::Dispatch::Calls(Entry& entry) const {
    if (entry.addedAfter >= serial_) return false;
    if (entry.removedAfter < serial_) return false;
    if (entry.watchesLife && !entry.life) return false;  // Its receiver is gone; the list drops it later.
    return static_cast<bool>(entry.call);
}

}  // namespace Morwick::Events
