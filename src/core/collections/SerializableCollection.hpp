#pragma once
// Small authored tables keyed by an enumeration, an integer or a string. Keys are compared by value and
// need not be unique: every lookup takes the first matching entry in table order.
#include <vector>

namespace Morwick::Utilities {

template <class Key, class Value>
struct Entry {
    Key Id{};
    Value Val{};
};

/// A table whose lookups fall back on the first entry's value.
template <class Key, class Value>
class SerializableCollection {
public:
    std::vector<Entry<Key, Value>> Entries;

    /// The value of the first entry with the key, else that of the first entry. The table must not be
    /// empty: its owners' data always has entries.
    const Value& Find(const Key& key) const {
        for (const auto& entry : Entries) {
            if (entry.Id == key) return entry.Val;
        }
        return Entries.at(0).Val;
    }
};

template <class Key, class Value>
struct EnumEntry {
    Key Id{};
    Value Val{};
};

/// A table whose lookups fall back on the value type's default (false for a switch).
template <class Key, class Value>
class SerializableEnumDictionary {
public:
    std::vector<EnumEntry<Key, Value>> Entries;

    Value Find(const Key& key) const {
        for (const auto& entry : Entries) {
            if (entry.Id == key) return entry.Val;
        }
        return Value{};
    }
};

}  // namespace Morwick::Utilities
