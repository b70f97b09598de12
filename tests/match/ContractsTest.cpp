// The shared vocabulary other match code builds on: the animator's parameters, the base behaviour list,
// the behaviour context, the computer manager's decision and the pitch helpers of a behaviour.
#include <gtest/gtest.h>

#include "match/ball/Ball.hpp"
#include "match/camera/CameraSystem.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/graphics/MatchGraphics.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/AIManagerHandler.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/behaviours/BehaviourList.hpp"
#include "match/players/behaviours/IBallChasing.hpp"
#include "match/players/behaviours/IInputBehaviour.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/players/input/InputBehaviours.hpp"
#include "match/players/referees/AbstractReferee.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "match/settings/Tags.hpp"
#include "match/statistics/StatisticsManager.hpp"

namespace {

using namespace Morwick::MatchEngine;
using Players::PlayerController::PlayerAnimatorVariable;
using Tactics::TacticPresetTypes;

// Checks the names by a round trip: each entry's text must parse back to its own value, so a
// misspelt or duplicated name shows up. The table has 33 entries, one more than the value of
// ParameterCount.
TEST(ContractsTest, TheAnimatorHasThirtyTwoNamedParameters) {
    EXPECT_EQ(static_cast<int>(PlayerAnimatorVariable::ParameterCount), 32);
    EXPECT_EQ(std::size(Morwick::Utilities::EnumNames<PlayerAnimatorVariable>::entries), 33u);
    for (const auto& entry : Morwick::Utilities::EnumNames<PlayerAnimatorVariable>::entries) {
        EXPECT_EQ(Morwick::Utilities::Parse<PlayerAnimatorVariable>(entry.name), entry.value) << entry.name;
    }
    EXPECT_EQ(Morwick::Utilities::ToString(PlayerAnimatorVariable::GKDegage_L), "GKDegage_L");
}

TEST(ContractsTest, TheBaseListStartsWithTheInputBehavioursAndEndsWithTheSafetyClearance) {
    // Spot checks at the first, sixth and thirty-first place, so inserting or removing a behaviour
    // before one of them shifts the list and fails the test.
    EXPECT_EQ(Players::Behaviours::BaseBehaviourNames[0], "InputTackleBehaviour");
    EXPECT_EQ(Players::Behaviours::BaseBehaviourNames[5], "InputBlockRestBehaviour");
    EXPECT_EQ(Players::Behaviours::BaseBehaviourNames[30], "CriticalSendBallToSafe");
    // The array is indexed by the numeric value of the level, so its order has to follow the order
    // of the enum.
    EXPECT_EQ(Players::PlayerBase::difficultySkipRate[static_cast<size_t>(Enums::AILevel::Amateur)], 80.0f);
    EXPECT_EQ(Players::PlayerBase::difficultySkipRate[static_cast<size_t>(Enums::AILevel::Legendary)], 0.0f);
}

// A behaviour that does nothing; its using declarations make helpers of the base class callable
// from the test.
class PitchProbe : public Players::Behaviours::BaseBehaviour {
public:
    bool Behave(bool) override { return false; }
    std::string_view Name() const override { return "PitchProbe"; }
    using BaseBehaviour::IsPositionInField;
    using BaseBehaviour::IsRoughValidated;
    using BaseBehaviour::KeepInField;
};

TEST(ContractsTest, ABehaviourKnowsThePitchAndTheSituationFromItsContext) {
    PitchProbe probe;
    // The two contexts differ only in the team behaviour, so that value alone must turn
    // IsRoughValidated from false to true.
    probe.SetBehaviour(nullptr, false, 3.0f, 0.016f, 85, 60, Enums::MatchStatus::Playing,
                       Tactics::TeamBehaviour::WaitingForTeamGK, 70.0f, 15.0f, nullptr, nullptr, nullptr, {}, {});
    EXPECT_FALSE(probe.IsRoughValidated());
    probe.SetBehaviour(nullptr, false, 3.0f, 0.016f, 85, 60, Enums::MatchStatus::Playing,
                       Tactics::TeamBehaviour::BallChasing, 70.0f, 15.0f, nullptr, nullptr, nullptr, {}, {});
    EXPECT_TRUE(probe.IsRoughValidated());
    // With a margin of 1 the allowed range is -1 to 86 along x and -1 to 61 along z, so both
    // values fit. Without a margin, -0.5 is already outside.
    EXPECT_TRUE(probe.IsPositionInField({-0.5f, 0, 60.5f}, 1.0f));
    EXPECT_FALSE(probe.IsPositionInField({-0.5f, 0, 30}, 0.0f));
    Engine::Vector3 out{90, 1, -3};
    probe.KeepInField(out);
    // The vector is changed in place: x comes down from 90 to 85, z goes up from -3 to 0, and the
    // height stays as it was.
    EXPECT_EQ(out, Engine::Vector3(85, 1, 0));
}

TEST(ContractsTest, TheComputerManagerTurnsItsRatingsIntoAPreset) {
    EXPECT_EQ(AIManagerHandler::Decide(50, 70, 70, 0), TacticPresetTypes::CounterAttack);
    EXPECT_EQ(AIManagerHandler::Decide(50, 45, 70, 0), TacticPresetTypes::CounterAttack) << "1.5 rounds to 2";
    // Differs from the first case only in the last argument, so the nine-goal deficit alone moves
    // the choice to HighPressure.
    EXPECT_EQ(AIManagerHandler::Decide(50, 70, 70, -9), TacticPresetTypes::HighPressure) << "trailing by nine";
    EXPECT_EQ(AIManagerHandler::Decide(50, 90, 50, 0), TacticPresetTypes::Balanced);
    EXPECT_EQ(AIManagerHandler::Decide(50, 30, 100, 0), TacticPresetTypes::Defensive);
    // Lowering the second argument from 30 to 20 is enough to go from Defensive to ParkTheBus.
    EXPECT_EQ(AIManagerHandler::Decide(50, 20, 100, 0), TacticPresetTypes::ParkTheBus);
    // Both sides of the step are pinned, here at 99 and 100 and below at 9 and 8, so a threshold
    // moved by one in either direction fails.
    EXPECT_EQ(ConsiderPossessioning::Rating(99), 0);
    EXPECT_EQ(ConsiderPossessioning::Rating(100), 1);
    EXPECT_EQ(ScoreCheck::Rating(9), 0);
    EXPECT_EQ(ScoreCheck::Rating(8), 1);
}

}  // namespace
