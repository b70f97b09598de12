#pragma once
// Class records are raised as shared pointers, and a pass or a touch raises several a second. Their memory
// (the record and its count, one block) is kept on a free list for their type once released, so open play
// reuses the same few blocks instead of asking the heap each time.
//
//     EventManager::Trigger<PlayerPassEvent>(MakeRecord<PlayerPassEvent>(&player, power));
//
// A handler may keep a record as long as it likes: its block goes back to the list only when the last
// pointer to it is gone. Main thread only, like the bus.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "core/events/IBaseEvent.hpp"

namespace Morwick::Events {

/// Allocator of single blocks of `U`, recycling them through a free list per type.
template <class U>
class RecordAllocator {
public:
    using value_type = U;

    /// Blocks kept per type; more than this many records alive at once go back to the heap when released.
    static constexpr int Kept = 32;

    RecordAllocator() = default;
    template <class V>
    RecordAllocator(const RecordAllocator<V>&) noexcept {}  // NOLINT(google-explicit-constructor): rebinding.

    U* allocate(std::size_t n) {
        static_assert(sizeof(U) >= sizeof(Node) && alignof(U) >= alignof(Node), "a free block holds its link");
        FreeList& list = Free();
        if (n == 1 && list.head) {
            Node* node = list.head;
            list.head = node->next;
            --list.count;
            return reinterpret_cast<U*>(node);
        }
        return static_cast<U*>(::operator new(n * sizeof(U), std::align_val_t{alignof(U)}));
    }

    void deallocate(U* p, std::size_t n) noexcept {
        FreeList& list = Free();
        if (n == 1 && list.count < Kept) {
            Node* node = ::new (static_cast<void*>(p)) Node{list.head};
            list.head = node;
            ++list.count;
            return;
        }
        ::operator delete(p, std::align_val_t{alignof(U)});
    }

    /// Released blocks waiting for reuse, for tests.
    static int Waiting() { return Free().count; }

    template <class V>
    bool operator==(const RecordAllocator<V>&) const noexcept {
        return true;
    }

private:
    struct Node {
        Node* next;
    };
    struct FreeList {
        Node* head = nullptr;
        int count = 0;
    };
    // Trivially destroyed, so a record released while the program ends still finds its list.
    static FreeList& Free() {
        static FreeList list;
        return list;
    }
};

/// Makes a class record whose memory is recycled (see above).
template <EventRecord T, class... Args>
std::shared_ptr<T> MakeRecord(Args&&... args) {
    return std::allocate_shared<T>(RecordAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace Morwick::Events
