#pragma once
// Heap allocations made through operator new anywhere in this program, counted by its own replacement of
// the global operator new. Only the bench replaces it, so the game and the other tools pay nothing.
#include <cstdint>

namespace Morwick::Bench {

/// Allocations since the program started, on every thread.
uint64_t AllocationCount();

}  // namespace Morwick::Bench
