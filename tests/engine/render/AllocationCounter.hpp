#pragma once
// Counts C++ heap allocations made on this thread while a counter is alive, for tests of per-frame code.
#include <cstdint>

namespace Engine::Test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    uint64_t Count() const;
    /// False under the address sanitizer, which owns the allocator: nothing is counted then.
    static bool Available();

private:
    uint64_t start_;
};

}  // namespace Engine::Test
