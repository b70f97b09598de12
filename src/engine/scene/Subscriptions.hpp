#pragma once
// A count of the handlers that signals and the event bus hold, so a tool can see whether they pile up.
// Each held handler carries a `SubscriptionTally`; copies and moves count as the entries they are, so the
// count is what the containers hold, dead receivers' entries not yet dropped included.
#include <atomic>
#include <cstdint>

namespace Engine {

namespace Detail {
inline std::atomic<int64_t> liveSubscriptions{0};
}

/// Handlers held by every signal and the event bus right now.
inline int64_t LiveSubscriptions() { return Detail::liveSubscriptions.load(std::memory_order_relaxed); }

/// A member of a held handler: counts one while it exists.
struct SubscriptionTally {
    SubscriptionTally() { Detail::liveSubscriptions.fetch_add(1, std::memory_order_relaxed); }
    SubscriptionTally(const SubscriptionTally&) : SubscriptionTally() {}
    SubscriptionTally& operator=(const SubscriptionTally&) { return *this; }
    ~SubscriptionTally() { Detail::liveSubscriptions.fetch_sub(1, std::memory_order_relaxed); }
};

}  // namespace Engine
