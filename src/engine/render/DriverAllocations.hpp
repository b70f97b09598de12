#pragma once
// Private to the engine: the GL driver keeps some of what it allocates inside GL calls (for a context, for
// the code it builds for each draw state) in memory a leak check cannot see into, and reports it as lost.
// Under the address sanitizer, allocations made while one of these lives are not counted as leaks. Our own
// drawing code allocates nothing per frame, so little of ours is hidden by it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define MORWICK_LEAK_CHECK 1
#endif
#endif

namespace Engine::Detail {

struct DriverAllocations {
#ifdef MORWICK_LEAK_CHECK
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
#else
    DriverAllocations() {}  // Not trivial, so holding one is not an unused variable.
#endif
};

}  // namespace Engine::Detail
