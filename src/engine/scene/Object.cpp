#include "engine/scene/Object.hpp"

#include <cstdio>
#include <vector>

namespace Engine {

struct SlotTable {
    std::vector<uint32_t> generations{1};  // Slot 0 means "nothing".
    std::vector<uint32_t> free;
    uint32_t live = 0;
    uint64_t deaths = 0;

    // Keeps the inline check's view of the table current after it grows.
    void Publish() {
        Object::generations_ = generations.data();
        Object::slotCount_ = static_cast<uint32_t>(generations.size());
    }
};

namespace {
SlotTable& Slots() {
    // Never destroyed: objects held by other statics may die after this file's statics at exit.
    static SlotTable* table = [] {
        auto* made = new SlotTable;
        made->Publish();
        return made;
    }();
    return *table;
}
}  // namespace

Object::Object() {
    SlotTable& table = Slots();
    if (!table.free.empty()) {
        slot_ = table.free.back();
        table.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(1);
        table.Publish();
    }
    generation_ = table.generations[slot_];
    ++table.live;
}

Object::~Object() { MarkDead(); }

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    SlotTable& table = Slots();
    ++table.generations[slot_];  // Every handle to the old generation now reads as empty.
    table.free.push_back(slot_);
    --table.live;
    ++table.deaths;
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
