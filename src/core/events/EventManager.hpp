#pragma once
// The process-wide event bus: one list of handlers per record type, called in subscription order.
//
//     EventManager::Subscribe<KickOffEvent>(this, &InfoBoard::OnKickOff);     // in OnEnable
//     EventManager::UnSubscribe<KickOffEvent>(this, &InfoBoard::OnKickOff);   // in OnDisable
//     EventManager::Trigger<KickOffEvent>(MakeRecord<KickOffEvent>());
//
// A handler is a receiver and one of its methods; two handlers are equal when both are the same. The key
// is the type named at the call, never the record's run-time type. A class record arrives as a
// `std::shared_ptr<T>`, possibly empty; a value record (see `ValueEvent`) arrives as a copy of its own.
//
// During a dispatch, handlers may subscribe and unsubscribe freely: the dispatch calls the handlers that
// were subscribed when it began, including one unsubscribed meanwhile, and not one added meanwhile. A
// handler whose receiver is an `Engine::Object` is never called once that receiver is destroyed, and is
// dropped then. A handler that throws ends the dispatch; the failure reaches the caller of `Trigger`.
// Main thread only. A dispatch allocates nothing.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/events/IBaseEvent.hpp"
#include "core/events/RecordAllocator.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Subscriptions.hpp"

namespace Morwick::Events {

class EventManager {
public:
    /// What a handler of `T` receives.
    template <EventRecord T>
    using Argument = std::conditional_t<ValueRecord<T>, T, std::shared_ptr<T>>;

    /// Identity of a handler: the receiver's address, the method's type and its bytes. Two handlers made
    /// separately from the same receiver and method are equal.
    struct Handler {
        const void* receiver = nullptr;
        const std::type_info* methodType = nullptr;
        unsigned char method[sizeof(void(Handler::*)())]{};

        template <class R, class Method>
        static Handler Of(R* receiver, Method method) {
            static_assert(sizeof(Method) <= sizeof(Handler::method), "a handler is a receiver and one of its methods");
            Handler handler;
            handler.receiver = static_cast<const void*>(receiver);
            handler.methodType = &typeid(Method);
            std::memcpy(handler.method, &method, sizeof(Method));
            return handler;
        }
        bool operator==(const Handler& other) const {
            return receiver == other.receiver && *methodType == *other.methodType &&
                   std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };

    /// One entry of a type's list.
    class ICallback {
    public:
        virtual ~ICallback() = default;
        /// Delivers a record to the entry's handler; `callbackEvent` points at the `Argument<T>` of its type.
        virtual void Trigger(void* callbackEvent) = 0;
        /// Whether `callback` is the entry's handler.
        bool Compare(const Handler& callback) const { return handler_ == callback; }

    private:
        friend class EventManager;
        Handler handler_;
        Engine::Ref<Engine::Object> life_;
        bool watchesLife_ = false;
        Engine::SubscriptionTally tally_;
        uint64_t addedAfter_ = 0;             ///< Dispatches that began before it was added do not call it.
        uint64_t removedAfter_ = Subscribed;  ///< Nor do those that begin after it was removed.
        static constexpr uint64_t Subscribed = UINT64_MAX;

        bool Gone() const { return watchesLife_ && !life_; }  ///< Its receiver was destroyed.
        bool Removed() const { return removedAfter_ != Subscribed; }
    };

    /// The entry of a handler of `T`, made by `Subscribe` and never changed.
    template <EventRecord T>
    class GenericCallback final : public ICallback {
    public:
        std::function<void(Argument<T>&)> Callback;  ///< Empty for a null receiver: dispatch skips it.

        void Trigger(void* callbackEvent) override {
            if (!Callback) return;
            auto& record = *static_cast<Argument<T>*>(callbackEvent);
            if constexpr (ValueRecord<T>) {
                T copy = record;  // One handler's changes are not seen by the next.
                Callback(copy);
            } else {
                Callback(record);
            }
        }
    };

    /// Appends a handler; no duplicate check, so subscribing twice calls it twice. A null receiver makes an
    /// entry that dispatch skips.
    template <EventRecord T, class R, class Method>
    static void Subscribe(R* receiver, Method method) {
        callbacks<T>().Add(MakeCallback<T>(receiver, method));
    }

    /// Removes the first entry whose handler equals this one; nothing happens when there is none.
    template <EventRecord T, class R, class Method>
    static void UnSubscribe(R* receiver, Method method) {
        if (!callbacks<T>().created) return;
        callbacks<T>().Remove(Handler::Of(receiver, method));
    }

    /// Delivers the record to every handler of `T`, in order, before returning. A type that has never had
    /// a subscriber logs "No callbacks found for typeof NAME" at information level.
    template <EventRecord T>
    static void Trigger(Argument<T> eventObject) {
        List& list = callbacks<T>();
        if (!list.created) {
            LogNoCallbacks(typeid(T));
            return;
        }
        Dispatch dispatch(list);
        const size_t count = list.entries.size();  // Entries added meanwhile wait for the next dispatch.
        for (size_t i = 0; i < count; ++i) {
            ICallback& entry = *list.entries[i];
            if (dispatch.Calls(entry)) entry.Trigger(&eventObject);
        }
    }

    /// Live handlers of `T`, for tests and tools.
    template <EventRecord T>
    static size_t Count() {
        return callbacks<T>().LiveCount();
    }

private:
    /// A type's entries, in subscription order. Made on the first subscription and kept when emptied.
    struct List {
        bool created = false;
        int depth = 0;  ///< Dispatches running; entries are dropped only when none is.
        std::vector<std::unique_ptr<ICallback>> entries;

        void Add(std::unique_ptr<ICallback> entry);
        void Remove(const Handler& callback);
        size_t LiveCount() const;
        void Compact();
    };

    /// One running dispatch of a list: numbers it, and tidies the list when the outermost one ends.
    class Dispatch {
    public:
        explicit Dispatch(List& list);
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        bool Calls(const ICallback& entry) const;

    private:
        List& list_;
        uint64_t serial_;
    };

    /// The bus's map from record type to list, resolved when the call is compiled.
    template <class T>
    static List& callbacks() {
        static List list;
        return list;
    }

    template <EventRecord T, class R, class Method>
    static std::unique_ptr<ICallback> MakeCallback(R* receiver, Method method) {
        auto entry = std::make_unique<GenericCallback<T>>();
        entry->handler_ = Handler::Of(receiver, method);
        if (receiver) {
            entry->Callback = [receiver, method](Argument<T>& record) { std::invoke(method, receiver, record); };
        }
        if constexpr (std::is_base_of_v<Engine::Object, R>) {
            entry->life_ = Engine::Ref<Engine::Object>(static_cast<Engine::Object*>(receiver));
            entry->watchesLife_ = receiver != nullptr;
        }
        return entry;
    }

    static void LogNoCallbacks(const std::type_info& type);
    static uint64_t NextSerial();
    static uint64_t CurrentSerial();
};

}  // namespace Morwick::Events
