/*
 * Gathers the engine's own counters into one snapshot and adds the heap in use, asked of the
 * address sanitizer or glibc; with neither, memoryBytes stays 0.
 */
#include "engine/runtime/LiveCounts.hpp"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORWICK_ASAN_HEAP 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include "engine/assets/Assets.hpp"
#include "engine/render/Gl.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Subscriptions.hpp"
#include "engine/task/Task.hpp"

namespace Engine {

LiveCounts CountLive() {
    LiveCounts counts;
    counts.objects = Object::LiveCount();
    counts.subscriptions = LiveSubscriptions();
    counts.tasks = Tasks::RunningCount();
    counts.glObjects = Gl::LiveObjects();
    counts.assets = static_cast<int64_t>(Assets::LoadedCount());
#if defined(MORWICK_ASAN_HEAP)
    // The address sanitizer brings its own allocator, which the C library's figures know nothing of.
    counts.memoryBytes = static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    // uordblks covers blocks handed out from the arenas and hblkhd the large ones mapped directly,
    // so the total needs both.
    counts.memoryBytes = static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
    return counts;
}

}  // namespace Engine
