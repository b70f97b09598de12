#include "engine/scene/Object.hpp"

#include <cstdio>
#include <vector>

namespace Engine {

namespace {
struct SlotEntry {
    uint32_t generation = 1;
    bool used = false;
};
struct Registry {
    std::vector<SlotEntry> slots{SlotEntry{}};  // Slot 0 means "nothing".
    std::vector<uint32_t> free;
    uint32_t live = 0;
    uint64_t deaths = 0;
};
Registry& Slots() {
    // Never destroyed: objects held by other statics may die after this file's statics at exit.
    static Registry* registry = new Registry;
    return *registry;
}
}  // namespace

Object::Object() {
    Registry& registry = Slots();
    if (!registry.free.empty()) {
        slot_ = registry.free.back();
        registry.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(registry.slots.size());
        registry.slots.push_back(SlotEntry{});
    }
    registry.slots[slot_].used = true;
    generation_ = registry.slots[slot_].generation;
    ++registry.live;
}

Object::~Object() { MarkDead(); }

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    Registry& registry = Slots();
    SlotEntry& slot = registry.slots[slot_];
    slot.used = false;
    ++slot.generation;  // Every handle to the old generation now reads as empty.
    registry.free.push_back(slot_);
    --registry.live;
    ++registry.deaths;
}

bool Object::Check(uint32_t slot, uint32_t generation) {
    const Registry& registry = Slots();
    return slot < registry.slots.size() && registry.slots[slot].used && registry.slots[slot].generation == generation;
}

uint32_t Object::LiveCount() { return Slots().live; }

uint64_t Object::DeathCount() { return Slots().deaths; }

namespace Detail {
void FailEmptyRef(const char* type) {
    std::fprintf(stderr, "[error] used an empty Ref<%s>: its target is gone\n", type);
    std::abort();
}
}  // namespace Detail

}  // namespace Engine
