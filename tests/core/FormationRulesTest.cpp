/*
 * Checks the fixed tables that say which position each slot of a formation has, and how a position
 * maps to its base position and its group. Lookups are plain static calls without shared state, so
 * the tests need no world and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/data/FormationRules.hpp"

using namespace Morwick::Data;

namespace {

TEST(FormationRulesTest, SlotsFollowTheirFormationsOwnOrder) {
    using P = Positions;
    const std::array<P, 11> expected{P::GK, P::LB, P::CB_L, P::CB_R, P::RB, P::LMF, P::CM, P::RMF, P::LW, P::RW, P::ST};
    EXPECT_EQ(FormationRules::GetTeamFormation(Formations::_4_3_3).Positions, expected);
    EXPECT_EQ(FormationRules::GetTeamFormation(Formations::_4_1_3_2).Positions[7], P::RMF);
    EXPECT_EQ(FormationRules::GetTeamFormation(Formations::_2_3_5).Positions[10], P::RW);
    // The count marker ends the loop, so a formation added before it is covered without a change
    // here. This needs the enum values to run from 0 without gaps.
    for (int f = 0; f < static_cast<int>(Formations::ParametersCount); ++f) {
        const auto& slots = FormationRules::GetTeamFormation(static_cast<Formations>(f)).Positions;
        EXPECT_EQ(slots[0], P::GK);
        EXPECT_EQ(std::count(slots.begin(), slots.end(), P::GK), 1) << "formation " << f;
    }
}

TEST(FormationRulesTest, AValueWithoutARowFailsByName) {
    try {
        (void)FormationRules::GetTeamFormation(Formations::ParametersCount);
        // Reached only if the lookup returned. An exception of another type is not caught below
        // and fails the test too.
        FAIL() << "no row for the count marker";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Formation is not implemented: ParametersCount");
    }
}

TEST(FormationRulesTest, BasePositionsAndGroups) {
    using P = Positions;
    // A side variant such as CM_L resolves to its base CM but has no group, while CM itself is its
    // own base and does have one.
    struct Case {
        P position, base, group;
    };
    const Case cases[] = {
        {P::GK, P::GK, P::GK},
        {P::DMF_R, P::DMF, P::None},
        {P::CM_L, P::CM, P::None},
        {P::CM, P::CM, static_cast<P>(7168)},
        {P::ST, P::ST, static_cast<P>(7340032)},
        {P::CB | P::CM, P::CB | P::CM, P::None},  // Bits of two groups: given back as they are.
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PositionRules::GetBasePosition(c.position), c.base) << static_cast<uint32_t>(c.position);
        EXPECT_EQ(PositionRules::GetPositions(c.position), c.group) << static_cast<uint32_t>(c.position);
    }
    EXPECT_EQ(PositionRules::GetAllPositions().size(), 12u);
}

}  // namespace
