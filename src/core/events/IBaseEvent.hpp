#pragma once
// The marker every event record carries: the bus takes no other type.
#include <concepts>

namespace Morwick::Events {

/// Base of every event record. Records are classes, raised through a shared pointer that may be empty
/// ("hide"), unless they derive from `ValueEvent`.
struct IBaseEvent {};

/// Base of the few value records (the match clock, a goal): never empty, and each handler gets its own copy.
struct ValueEvent : IBaseEvent {};

template <class T>
concept EventRecord = std::derived_from<T, IBaseEvent>;

template <class T>
concept ValueRecord = EventRecord<T> && std::derived_from<T, ValueEvent> && std::copyable<T>;

}  // namespace Morwick::Events
