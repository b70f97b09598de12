#include "engine/runtime/LiveCounts.hpp"

#include <malloc.h>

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
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    counts.memoryBytes = static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
    return counts;
}

}  // namespace Engine
