/*
 * Checks the engine's stable sort against the standard library's on the same input, and a
 * fixed-capacity vector when it is filled, overfilled and reused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/containers/FixedVector.hpp"
#include "engine/containers/StableSort.hpp"

using namespace Engine;

namespace {

using Keyed = std::pair<int, int>;  // key, then the place it started at

// Pairs each key with its starting index. The sort compares keys only, so the index shows whether
// equal keys kept their order: 2, 1, 1 must become (1, 1), (1, 2), (2, 0).
std::vector<Keyed> Numbered(const std::vector<int>& keys) {
    std::vector<Keyed> out;
    for (size_t i = 0; i < keys.size(); ++i) out.emplace_back(keys[i], static_cast<int>(i));
    return out;
}

}  // namespace

TEST(StableSortTest, GivesTheStandardStableOrderTiesIncluded) {
    const std::vector<std::vector<int>> cases = {
        {}, {7}, {2, 1}, {1, 1, 1, 1}, {3, 1, 2, 1, 3, 2, 1}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 5, 0, 5, 0, 5, 1, 1,
                                                                                               4, 4, 2, 2, 3, 3, 0, 5,
                                                                                               2, 2, 1, 1, 4, 4, 3, 3,
                                                                                               0, 0, 5, 5, 1, 2, 3, 4}};
    const auto byKey = [](const Keyed& a, const Keyed& b) { return a.first < b.first; };
    for (const auto& keys : cases) {
        std::vector<Keyed> ours = Numbered(keys), theirs = Numbered(keys);
        StableSort(ours, byKey);
        std::stable_sort(theirs.begin(), theirs.end(), byKey);
        EXPECT_EQ(ours, theirs) << keys.size() << " keys";
    }
}

TEST(FixedVectorTest, KeepsItsOrderAndDropsWhatDoesNotFit) {
    FixedVector<int, 3> list;
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.push_back(4));
    EXPECT_TRUE(list.emplace_back(5));
    EXPECT_TRUE(list.push_back(6));
    // A push into a full list returns false and leaves the three stored values as they were.
    EXPECT_FALSE(list.push_back(7)) << "full";
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{4, 5, 6}));
    list.clear();
    // Clearing gives the whole capacity back, so a push works again and the new value is the only
    // one.
    EXPECT_TRUE(list.push_back(8));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.back(), 8);
}
