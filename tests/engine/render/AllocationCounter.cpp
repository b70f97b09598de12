/*
 * Replaces the global new and delete so that allocations can be counted per thread while a counter
 * is alive. A counter remembers the running total at its start and reports the growth since.
 */
#include "engine/render/AllocationCounter.hpp"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORWICK_NO_COUNTING 1
#endif
#endif

namespace {
thread_local uint64_t allocations = 0;
// A depth rather than a flag, so that an inner counter's end does not stop an outer one.
thread_local int counting = 0;

void* Allocate(std::size_t size) {
    if (counting > 0) ++allocations;
    // malloc may return null for a size of zero, which would be mistaken for running out of
    // memory, so one byte is asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
}  // namespace

#ifndef MORWICK_NO_COUNTING
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace Engine::Test {

AllocationCounter::AllocationCounter() : start_(allocations) { ++counting; }
AllocationCounter::~AllocationCounter() { --counting; }
uint64_t AllocationCounter::Count() const { return allocations - start_; }

bool AllocationCounter::Available() {
#ifdef MORWICK_NO_COUNTING
    (void)&Allocate;
    return false;
#else
    return true;
#endif
}

}  // namespace Engine::Test
