#pragma once
// A list of handlers called in the order they were connected.
//
// A handler connected with a receiver is skipped once that receiver is destroyed, and dropped at the next
// dispatch. Handlers may connect and disconnect others, or themselves, while the signal is being raised:
// one added during a dispatch is first called by the next one, and one removed during a dispatch is not
// called by it if it has not run yet.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>
#include "engine/scene/Object.hpp"
#include "engine/scene/Subscriptions.hpp"

namespace Engine {

/// Identifies one connection, for `Disconnect`. Zero is never used.
using Connection = uint64_t;

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// A handler that lives as long as the signal, or until disconnected.
    Connection Connect(Handler handler) { return Add(std::move(handler), {}, false); }

    /// A handler that is never called once `receiver` is destroyed.
    Connection Connect(Ref<Object> receiver, Handler handler) { return Add(std::move(handler), receiver, true); }

    void Disconnect(Connection id) {
        for (auto& slot : slots_) {
            if (slot.id == id) slot.handler = nullptr;
        }
        if (depth_ == 0) Compact();
    }

    void DisconnectAll() {
        for (auto& slot : slots_) slot.handler = nullptr;
        if (depth_ == 0) slots_.clear();
    }

    /// Calls every live handler connected before this call began.
    void operator()(Args... args) {
        const size_t count = slots_.size();
        ++depth_;
        for (size_t i = 0; i < count; ++i) {
            // Index, not iterator: handlers may append while we walk.
            if (!slots_[i].handler) continue;
            if (slots_[i].bound && !slots_[i].receiver) {
                slots_[i].handler = nullptr;
                continue;
            }
            Handler handler = slots_[i].handler;  // A copy: the handler may disconnect itself.
            handler(args...);
        }
        if (--depth_ == 0) Compact();
    }

    bool Empty() const {
        for (const auto& slot : slots_) {
            if (slot.handler && (!slot.bound || slot.receiver)) return false;
        }
        return true;
    }

private:
    struct Slot {
        Connection id;
        Handler handler;
        Ref<Object> receiver;
        bool bound;
        SubscriptionTally tally;
    };

    Connection Add(Handler handler, Ref<Object> receiver, bool bound) {
        const Connection id = ++nextId_;
        slots_.push_back(Slot{id, std::move(handler), receiver, bound, {}});
        return id;
    }

    void Compact() {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.handler || (slot.bound && !slot.receiver); });
    }

    std::vector<Slot> slots_;
    Connection nextId_ = 0;
    int depth_ = 0;
};

}  // namespace Engine
