// The behaviour lists of the roles and the common slots, and where the referees stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/players/behaviours/BehaviourList.hpp"
#include "match/players/referees/RefereeTargets.hpp"
#include "match/players/roles/Roles.hpp"

namespace {

using namespace Morwick::MatchEngine::Players;
using namespace Morwick::MatchEngine::Players::Behaviours;
using Morwick::Data::Positions;

// Turns slots into names, so that roles can be compared by content and order whatever kind of slot
// each entry holds.
std::vector<std::string> Names(std::span<const BehaviourSlot> slots) {
    std::vector<std::string> names;
    for (const BehaviourSlot& slot : slots) names.emplace_back(SlotName(slot));
    return names;
}

bool Has(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(RolesTest, CommonSlotsMatchTheirNamesAndArguments) {
    const auto slots = BaseBehaviourSlots();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(slots.size(), BaseBehaviourNames.size());
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(SlotName(slots[i]), BaseBehaviourNames[i]) << i;
    // The index is part of the check: std::get throws if slot 14 holds another kind of slot.
    // Inserting a common slot earlier in the list therefore breaks the numbered lookups below as
    // well as the name comparison.
    const auto& careful = std::get<RunSlot>(slots[14]);
    EXPECT_EQ(careful.bewareMod, BewareMod::SuperCareful);
    EXPECT_FLOAT_EQ(careful.maxBallProgress, 0.4f);
    EXPECT_EQ(careful.movementType, Morwick::MatchEngine::Players::PlayerController::MovementType::Normal);
    EXPECT_FLOAT_EQ(std::get<RunSlot>(slots[15]).minBallHeight, 0.5f);
    EXPECT_FLOAT_EQ(std::get<CrossSlot>(slots[27]).chanceMultiplier, 10.0f);
    const auto& front = std::get<PassSlot>(slots[24]);
    EXPECT_TRUE(front.onlyIfFrontOfUs);
    EXPECT_FLOAT_EQ(front.frontXThreshold, 5.0f);
}

TEST(RolesTest, EachRoleHasItsOwnLengthAndCharacter) {
    struct Case {
        Role role;
        std::size_t length;
        const char* last;
    };
    // Each row fixes a role's list length and its closing entry. Adding or removing a behaviour
    // means changing the length here, and possibly the numbered lookups at the end of this test.
    const Case cases[] = {
        {Role::Defender, 19, "DefensiveTacticalPositioningBehaviour"},
        {Role::Back, 18, "DefensiveTacticalPositioningBehaviour"},
        {Role::DefensiveMidfielder, 19, "TacticalPositioningBehaviour"},
        {Role::Midfielder, 17, "TacticalPositioningBehaviour"},
        {Role::Wing, 21, "TacticalPositioningBehaviour"},
        {Role::AttackingMidfielder, 20, "TacticalPositioningBehaviour"},
        {Role::AttackingWing, 21, "TacticalPositioningBehaviour"},
        {Role::Scorer, 19, "TacticalPositioningBehaviour"},
    };
    for (const Case& c : cases) {
        const auto names = Names(RoleBehaviourSlots(c.role));
        EXPECT_EQ(names.size(), c.length) << static_cast<int>(c.role);
        EXPECT_EQ(names.back(), c.last) << static_cast<int>(c.role);
        const bool defensive = c.role == Role::Defender || c.role == Role::Back;
        // Four of the eight roles offer themselves for a pass: midfielder, wing, attacking
        // midfielder and attacking wing. Has is compared with a condition, so a behaviour that
        // turns up in a wrong role fails just as a missing one does.
        EXPECT_EQ(Has(names, "BecomeAPassOptionBehaviour"),
                  !defensive && c.role != Role::DefensiveMidfielder && c.role != Role::Scorer);
        EXPECT_EQ(Has(names, "RunBehindDefenseLineBehaviour"), c.role == Role::Scorer);
        EXPECT_EQ(Has(names, "PassAndRunBehaviour"), c.role != Role::Midfielder);
    }
    // A midfielder passes before anything else; a scorer's first run needs ball progress 0.75.
    EXPECT_EQ(Names(RoleBehaviourSlots(Role::Midfielder)).front(), "PassingBehaviour");
    EXPECT_FLOAT_EQ(std::get<RunSlot>(RoleBehaviourSlots(Role::Scorer)[0]).minBallProgress, 0.75f);
    // Only the wing joins the attack toward the goal; a back joins with power 8 up to the line itself.
    const auto& wingJoin = std::get<JoinSlot>(RoleBehaviourSlots(Role::Wing)[18]);
    // Slot 18 of the wing's 21 and slot 15 of the back's 18 are both third from the end. A
    // behaviour inserted before them shifts the index, and std::get then throws or reads a
    // different join.
    EXPECT_EQ(wingJoin.curve, Morwick::MatchEngine::JoinTheAttackCurve::GoalFocused);
    const auto& backJoin = std::get<JoinSlot>(RoleBehaviourSlots(Role::Back)[15]);
    EXPECT_FLOAT_EQ(backJoin.ballToOffsideLinePercentage, 1.0f);
    EXPECT_FLOAT_EQ(backJoin.joinPower, 8.0f);
}

TEST(RolesTest, PositionsPickTheirRoles) {
    EXPECT_EQ(RoleOfPosition(Positions::CB_L), Role::Defender);
    EXPECT_EQ(RoleOfPosition(Positions::LB), Role::Back);
    EXPECT_EQ(RoleOfPosition(Positions::CM_R), Role::Midfielder);
    EXPECT_EQ(RoleOfPosition(Positions::LMF), Role::Wing);
    EXPECT_EQ(RoleOfPosition(Positions::RW), Role::AttackingWing);
    EXPECT_EQ(RoleOfPosition(Positions::ST_L), Role::Scorer);
    // The result is optional: a goalkeeper has no outfield role and comes back empty. Positions
    // combine as flags, and a value with two of them set, such as CB with ST, is also empty and
    // does not pick one of the two.
    EXPECT_FALSE(RoleOfPosition(Positions::GK));
    EXPECT_FALSE(RoleOfPosition(Positions::CB | Positions::ST));
}

TEST(RefereesTest, LinemenRunTheirTouchlinesLevelWithTheLine) {
    // The line at x = 10 is in the other half, so the first lineman is held at halfway. The second
    // follows it to 10, but for a line at 70 on an 85 m pitch he is held at 42. Both stand half a
    // metre outside the pitch, at z = -0.5 and 68 + 0.5, and face inward.
    const RefereeSpot first = LinemanSpot(false, 105, 68, 10.0f);
    EXPECT_FLOAT_EQ(first.target.x, 52.0f);  // Half of 105 in whole metres.
    EXPECT_FLOAT_EQ(first.target.z, -0.5f);
    EXPECT_FLOAT_EQ(first.facing.z, 1.0f);
    const RefereeSpot second = LinemanSpot(true, 105, 68, 10.0f);
    EXPECT_FLOAT_EQ(second.target.x, 10.0f);
    EXPECT_FLOAT_EQ(second.target.z, 68.5f);
    EXPECT_FLOAT_EQ(second.facing.z, -1.0f);
    EXPECT_FLOAT_EQ(LinemanSpot(true, 85, 60, 70.0f).target.x, 42.0f);
}

TEST(RefereesTest, MiddleRefereeKeepsDistanceTowardTheCentre) {
    // The ball is exactly on the centre, (52, 34) in whole metres, so there is no direction to
    // move along and only the 10 m sideways step is left. A ball level with the centre in z takes
    // that step toward high z: 34 + 10 = 44.
    const Engine::Vector3 onSpot = MiddleRefereeTarget(105, 68, {52.0f, 0.0f, 34.0f});
    EXPECT_FLOAT_EQ(onSpot.x, 52.0f);
    EXPECT_FLOAT_EQ(onSpot.z, 44.0f);
    // Ball 30 m short of the centre on its axis, low z: 20 m toward the centre, 10 m further toward low z.
    const Engine::Vector3 t = MiddleRefereeTarget(85, 60, {12.0f, 0.0f, 20.0f});
    const Engine::Vector3 toCentre =
        Engine::Math::Normalized(Engine::Vector3{42.0f, 0.0f, 30.0f} - Engine::Vector3{12.0f, 0.0f, 20.0f});
    // The way to the centre is (30, 10), about 31.6 m long, or (0.949, 0.316) as a unit vector.
    // The referee ends near x = 12 + 19.0 = 31.0 and z = 20 + 6.3 - 10 = 16.3.
    EXPECT_NEAR(t.x, 12.0f + 20.0f * toCentre.x, 1e-4f);
    EXPECT_NEAR(t.z, 20.0f + 20.0f * toCentre.z - 10.0f, 1e-4f);
}

}  // namespace
