#pragma once
// What the running game holds right now, for tools that look for leaks: a count that grows from one round
// of play to the next, when the same screens are shown again, is something never let go.
#include <cstdint>

namespace Engine {

struct LiveCounts {
    uint32_t objects = 0;       ///< Scene objects and components not yet freed.
    int64_t subscriptions = 0;  ///< Handlers held by signals and the event bus.
    int tasks = 0;              ///< Coroutines the scheduler holds.
    int64_t glObjects = 0;      ///< Textures, buffers, vertex arrays, framebuffers, shaders and programs.
    int64_t assets = 0;         ///< Loaded assets someone holds.
    int64_t memoryBytes = 0;    ///< Heap in use, as the C library counts it (0 where it cannot tell).
};

/// Reads every count. Cheap but not free (the heap's count walks its arenas): for tools, not every frame.
LiveCounts CountLive();

}  // namespace Engine
