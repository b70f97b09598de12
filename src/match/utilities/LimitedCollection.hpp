#pragma once
// A fixed number of slots, newest first: adding pushes every member one slot back and drops the oldest.
// For handles and pointers an empty slot is no member; for values (numbers, enumerations) every slot
// counts, so a new collection of an enumeration has `limit` members of its 0 value.
#include <type_traits>
#include <vector>

namespace Morwick::MatchEngine::Utilities {

template <class T>
class LimitedCollection {
public:
    static constexpr bool HoldsValues = std::is_arithmetic_v<T> || std::is_enum_v<T>;

    explicit LimitedCollection(int limit) : slots_(static_cast<size_t>(limit > 0 ? limit : 0)) {}

    int Limit() const { return static_cast<int>(slots_.size()); }

    void Add(T member) {
        if (slots_.empty()) return;
        for (size_t i = slots_.size() - 1; i > 0; --i) slots_[i] = std::move(slots_[i - 1]);
        slots_[0] = std::move(member);
    }

    void Clear() {
        for (T& slot : slots_) slot = T{};
    }

    /// Calls `visit(member)` newest first; allocates nothing.
    template <class F>
    void ForEachMember(F&& visit) const {
        for (const T& slot : slots_) {
            if (IsMember(slot)) visit(slot);
        }
    }

    std::vector<T> Members() const {
        std::vector<T> members;
        ForEachMember([&](const T& member) { members.push_back(member); });
        return members;
    }

private:
    static bool IsMember(const T& slot) {
        if constexpr (HoldsValues) {
            return true;
        } else {
            return static_cast<bool>(slot);
        }
    }

    std::vector<T> slots_;
};

}  // namespace Morwick::MatchEngine::Utilities
