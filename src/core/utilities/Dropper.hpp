#pragma once
// A weighted random pick among items with an integer `Rate`.
//
// The draw r runs from 0 to total - 1 and the first item whose running sum of rates reaches r wins, so
// the first item also wins r = 0: it is picked for Rate + 1 of the total draws and the last for Rate - 1.
// Rates are read again at each pick; the total is fixed when the dropper is made.
#include <span>
#include <vector>

#include "engine/math/Random.hpp"

namespace Morwick::Shared {

class IDroppable {
public:
    virtual ~IDroppable() = default;
    virtual int Rate() const = 0;  ///< Non-negative weight.
};

template <class T>
    requires std::derived_from<T, IDroppable>
class Dropper {
public:
    /// Keeps pointers to the items, in order; they must outlive the dropper.
    explicit Dropper(std::span<T* const> randomizables) : randomizables_(randomizables.begin(), randomizables.end()) {
        for (const T* item : randomizables_) total_ += item->Rate();
    }

    /// One item, or null for an empty dropper. Draws from the gameplay generator unless told otherwise.
    T* Select() { return Select(Engine::Random::Gameplay()); }
    T* Select(Engine::Random& random) {
        const int r = total_ > 0 ? random.Range(0, total_) : 0;
        return SelectAt(r);
    }
    /// The item a draw of `r` picks.
    T* SelectAt(int r) const {
        int sum = 0;
        for (T* item : randomizables_) {
            sum += item->Rate();
            if (sum >= r) return item;
        }
        return nullptr;
    }

    int Total() const { return total_; }
    int Count() const { return static_cast<int>(randomizables_.size()); }

private:
    std::vector<T*> randomizables_;
    int total_ = 0;
};

}  // namespace Morwick::Shared
