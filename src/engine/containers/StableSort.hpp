#pragma once
// A stable sort that never allocates: std::stable_sort asks the heap for a buffer on every call, which
// logic that sorts a side's players each frame cannot afford. Insertion sort: the same order as any stable
// sort, quadratic, so keep it to lists of a few dozen.
#include <iterator>
#include <utility>

namespace Engine {

template <class Iterator, class Less>
void StableSort(Iterator first, Iterator last, Less less) {
    if (first == last) return;
    for (Iterator i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        Iterator hole = i;
        // Moves past only what is strictly greater, so equal values keep their order.
        while (hole != first && less(value, *std::prev(hole))) {
            *hole = std::move(*std::prev(hole));
            --hole;
        }
        *hole = std::move(value);
    }
}

template <class Range, class Less>
void StableSort(Range& range, Less less) {
    StableSort(std::begin(range), std::end(range), less);
}

}  // namespace Engine
