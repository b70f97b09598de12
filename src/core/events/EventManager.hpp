#pragma once
// The process-wide event bus: one list of handlers per record type, called in subscription order.
//
//     EventManager::Subscribe<KickOffEvent>(this, &InfoBoard::OnKickOff);     // in OnEnable
//     EventManager::UnSubscribe<KickOffEvent>(this, &InfoBoard::OnKickOff);   // in OnDisable
//     EventManager::Trigger<KickOffEvent>(std::make_shared<KickOffEvent>());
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
#include "engine/scene/Object.hpp"

namespace Morwick::Events {

class EventManager {
public:
    /// What a handler of `T` receives.
    template <EventRecord T>
    using Argument = std::conditional_t<ValueRecord<T>, T, std::shared_ptr<T>>;

    /// Appends a handler; no duplicate check, so subscribing twice calls it twice. A null receiver makes an
    /// entry that dispatch skips.
    template <EventRecord T, class R, class Method>
    static void Subscribe(R* receiver, Method method) {
        Table<T>().Add(MakeEntry<T>(receiver, method));
    }

    /// Removes the first entry whose handler equals this one; nothing happens when there is none.
    template <EventRecord T, class R, class Method>
    static void UnSubscribe(R* receiver, Method method) {
        if (!Table<T>().created) return;
        Table<T>().Remove(Key::Of(receiver, method));
    }

    /// Delivers the record to every handler of `T`, in order, before returning. A type that has never had
    /// a subscriber logs "No callbacks found for typeof NAME" at information level.
    template <EventRecord T>
    static void Trigger(Argument<T> record) {
        List& list = Table<T>();
        if (!list.created) {
            LogNoCallbacks(typeid(T));
            return;
        }
        Dispatch guard(list);
        const size_t count = list.entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry* entry = list.entries[i].get();
            if (!guard.Calls(*entry)) continue;
            if constexpr (ValueRecord<T>) {
                T copy = record;  // One handler's changes are not seen by the next.
                entry->call(&copy);
            } else {
                entry->call(&record);
            }
        }
    }

    /// Live handlers of `T`, for tests and tools.
    template <EventRecord T>
    static size_t Count() {
        return Table<T>().LiveCount();
    }

private:
    /// Identity of a handler: the receiver's address, the method's type and its bytes.
    struct Key {
        const void* receiver = nullptr;
        const std::type_info* methodType = nullptr;
        unsigned char method[sizeof(void(Key::*)())]{};

        template <class R, class Method>
        static Key Of(R* receiver, Method method) {
            static_assert(sizeof(Method) <= sizeof(Key::method), "a handler is a receiver and one of its methods");
            Key key;
            key.receiver = static_cast<const void*>(receiver);
            key.methodType = &typeid(Method);
            std::memcpy(key.method, &method, sizeof(Method));
            return key;
        }
        bool operator==(const Key& other) const {
            return receiver == other.receiver && *methodType == *other.methodType &&
                   std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };

    struct Entry {
        Key key;
        std::function<void(void*)> call;  ///< Takes a pointer to the `Argument<T>`.
        Engine::Ref<Engine::Object> life;
        bool watchesLife = false;
        uint64_t addedAfter = 0;             ///< Dispatches that began before it was added do not call it.
        uint64_t removedAfter = Subscribed;  ///< Nor do those that begin after it was removed.
        static constexpr uint64_t Subscribed = UINT64_MAX;
    };

    struct List {
        bool created = false;
        int depth = 0;
        std::vector<std::unique_ptr<Entry>> entries;

        void Add(std::unique_ptr<Entry> entry);
        void Remove(const Key& key);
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
        bool Calls(Entry& entry) const;

    private:
        List& list_;
        uint64_t serial_;
    };

    template <class T>
    static List& Table() {
        static List list;
        return list;
    }

    template <EventRecord T, class R, class Method>
    static std::unique_ptr<Entry> MakeEntry(R* receiver, Method method) {
        auto entry = std::make_unique<Entry>();
        entry->key = Key::Of(receiver, method);
        if (receiver) {
            entry->call = [receiver, method](void* argument) {
                std::invoke(method, receiver, *static_cast<Argument<T>*>(argument));
            };
        }
        if constexpr (std::is_base_of_v<Engine::Object, R>) {
            entry->life = Engine::Ref<Engine::Object>(static_cast<Engine::Object*>(receiver));
            entry->watchesLife = receiver != nullptr;
        }
        return entry;
    }

    static void LogNoCallbacks(const std::type_info& type);
    static uint64_t NextSerial();
    static uint64_t CurrentSerial();
};

}  // namespace Morwick::Events
