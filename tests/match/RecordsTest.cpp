// The match records: skills after the curves, scaled skills, a side's records from a team, kit choice.
#include <gtest/gtest.h>

#include "core/CoreTestSupport.hpp"
#include "core/data/FormationRules.hpp"
#include "core/database/MatchCreateRequest.hpp"
#include "match/records/MatchDetails.hpp"
#include "match/records/MatchPlayer.hpp"
#include "match/records/MatchTeam.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/PlayerSkillCurves.hpp"
#include "match/tactics/PlayableFormations.hpp"

namespace {

using namespace Morwick;
using MatchEngine::MatchPlayer;
using MatchEngine::PlayerSkillCurves;

// Skills are read on a 0 to 1 scale, so skill 50 lands exactly on the middle key and gives atHalf
// times 100. No blending between keys takes part in that result.
Engine::KeyframeCurve Through(float atHalf) { return Engine::KeyframeCurve({{0, 0}, {0.5f, atHalf}, {1, 1}}); }

// Gives the eleven skill curves one shape, so a test can then replace just the curve it is about.
// The list is written by hand: a curve added to the struct keeps its default here until it is
// listed too.
PlayerSkillCurves Curves(float atHalf) {
    PlayerSkillCurves curves;
    for (Engine::KeyframeCurve* curve :
         {&curves.SpeedCurve, &curves.PassingCurve, &curves.ShootingCurve, &curves.DribbleSpeedCurve,
          &curves.AgilityCurve, &curves.StrengthCurve, &curves.TacklingCurve, &curves.PositioningCurve,
          &curves.ReactionCurve, &curves.BallControlCurve, &curves.JumpingCurve}) {
        *curve = Through(atHalf);
    }
    return curves;
}

Database::PlayerPtr Player(int allSkills) {
    auto player = std::make_shared<Database::PlayerEntry>();
    for (int k = 0; k < Database::PlayerEntry::SkillCount; ++k) player->Skill(k) = allSkills;
    return player;
}

// The two kits and the eleven players are separate objects, so the tests can compare pointers to
// see which one was picked. Skills run from 40 in slot 0 to 50 in slot 10.
Database::TeamPtr Team(Data::Formations formation) {
    auto team = std::make_shared<Database::TeamEntry>();
    team->Formation = formation;
    team->HomeKit = std::make_shared<Database::KitEntry>();
    team->AwayKit = std::make_shared<Database::KitEntry>();
    for (int i = 0; i < 11; ++i) team->Players.push_back(Player(40 + i));
    return team;
}

TEST(MatchPlayerTest, SkillCurvesRoundHalvesToTheEvenNeighbour) {
    struct Case {
        float curveAtHalf;
        int expected;
    };
    // Eighths are exact in binary, so the first three cases are true ties: 12.5 goes to 12, 37.5
    // to 38 and 62.5 to 62. Rounding halves up would give 13 and 63, and cutting off the fraction
    // would give 37. The last two cases are no ties: 0.134 gives 13.4 and so 13.
    for (const Case c : {Case{0.125f, 12}, Case{0.375f, 38}, Case{0.625f, 62}, Case{0.5f, 50}, Case{0.134f, 13}}) {
        EXPECT_EQ(MatchPlayer::ModifySkill(50, Through(c.curveAtHalf)), c.expected) << c.curveAtHalf;
    }
    EXPECT_EQ(MatchPlayer::ModifySkill(100, Through(0.2f)), 100) << "the curve's end holds";
}

TEST(MatchPlayerTest, EachSkillReadsItsOwnDatabaseValueThroughItsSharedCurve) {
    // With 0.5 at the middle, skills 0, 50 and 100 come out unchanged, which is why the plain
    // checks below use just those values.
    PlayerSkillCurves curves = Curves(0.5f);
    curves.ShootingCurve = Engine::KeyframeCurve({{0, 0}, {1, 0.5f}});  // Halves shooting and shot power.
    curves.ReactionCurve = Engine::KeyframeCurve({{0, 1}, {1, 1}});     // Everyone reacts at 100.
    auto entry = Player(0);
    entry->shooting = 60;
    entry->shootPower = 100;
    entry->positioning = 50;
    entry->reaction = 10;
    entry->tackling = 0;
    entry->ballKeeping = 100;
    const MatchPlayer player(7, entry, Data::Positions::ST, curves);
    EXPECT_EQ(player.Number, 7);
    EXPECT_EQ(player.Position, Data::Positions::ST);
    // Skill 60 lies between two keys, so the expected value comes from ModifySkill and not from a
    // number that would fix how the curve blends. Shot power 100 sits on the last key, where 0.5
    // gives exactly 50.
    EXPECT_EQ(player.ActualShooting, MatchPlayer::ModifySkill(60, curves.ShootingCurve));
    EXPECT_EQ(player.ActualShootPower, 50);
    EXPECT_NE(player.ActualShooting, player.ActualShootPower);
    // The flat curve turns a stored 10 into 100. Read through the curve that positioning uses, the
    // same 10 would stay far below that.
    EXPECT_EQ(player.ActualReaction, 100) << "reaction has a curve of its own, not positioning's";
    EXPECT_EQ(player.ActualPositioning, 50);
    // Tackling and ball keeping are stored at opposite ends, 0 and 100, so a record that read one
    // in place of the other would fail here.
    EXPECT_EQ(player.ActualTackling, 0);
    EXPECT_EQ(player.ActualBallKeeping, 100) << "ball keeping reads its own skill through the tackling curve";
}

TEST(MatchPlayerTest, ScaledSkillsFollowTheEngineSettings) {
    auto settings = std::make_shared<MatchEngine::EngineSettings>();
    settings->TopSpeedModifier = 0.1f;
    settings->DribbleModifier = 1.0f;
    MatchEngine::EngineSettings::SetCurrent(settings);
    const MatchPlayer slow(1, Player(0), Data::Positions::CB, Curves(0.5f));
    const MatchPlayer fast(1, Player(100), Data::Positions::CB, Curves(0.5f));
    // Speed 100 times the modifier 0.1 gives 10. Dribbling does not start from zero: with a
    // modifier of 1, skill 0 still keeps 0.75 and skill 100 reaches 1.
    EXPECT_FLOAT_EQ(fast.GetTopSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(slow.GetDribbleSpeedModifier(), 0.75f);
    EXPECT_FLOAT_EQ(fast.GetDribbleSpeedModifier(), 1.0f);
    // The current settings are shared by the whole process, so they are cleared for the tests that
    // follow. A failed EXPECT does not leave the test, so this line is still reached after one.
    MatchEngine::EngineSettings::SetCurrent(nullptr);
}

TEST(MatchTeamTest, ANewRecordHasNoPresetAndARecordFromATeamFollowsItsFormation) {
    EXPECT_EQ(MatchEngine::MatchTeam().TacticPresetType, MatchEngine::Tactics::TacticPresetTypes::ParameterCount);

    const Database::TeamPtr team = Team(Data::Formations::_3_4_3);
    const auto record = MatchEngine::MatchTeam::FromTeam(team, true, MatchEngine::Enums::AILevel::WorldClass, nullptr);
    const auto& formation = Data::FormationRules::GetTeamFormation(Data::Formations::_3_4_3);
    // This has to be an ASSERT: the loop below indexes eleven slots and would read past the end of
    // a shorter list.
    ASSERT_EQ(record.Players.size(), 11u);
    for (size_t slot = 0; slot < 11; ++slot) {
        // Shirt numbers come from the slot, not from the database entry: slot 0 wears 1 and slot
        // 10 wears 11. The formation's positions and the team's players are matched by that same
        // index, so the order of both lists matters.
        EXPECT_EQ(record.Players[slot].Number, static_cast<int>(slot) + 1);
        EXPECT_EQ(record.Players[slot].Position, formation.Positions[slot]);
        EXPECT_EQ(record.Players[slot].Player, team->Players[slot]);
    }
    EXPECT_TRUE(record.Kit);
    EXPECT_EQ(record.AILevel, MatchEngine::Enums::AILevel::WorldClass);
    EXPECT_EQ(record.TacticPresetType, MatchEngine::Tactics::TacticPresetTypes::ParameterCount);

    // The count value names no formation, so building from it must throw. The change comes last
    // because the checks above need the team's real formation.
    team->Formation = Data::Formations::ParametersCount;
    EXPECT_THROW(MatchEngine::MatchTeam::FromTeam(team, false, {}, nullptr), std::logic_error);
}

TEST(MatchDetailsTest, AKitChoiceOfTrueMeansTheAwayKit) {
    const auto request =
        Shared::Responses::MatchCreateRequest(*Team(Data::Formations::_4_4_2), *Team(Data::Formations::_5_4_1));
    const auto event = std::make_shared<const MatchEngine::MatchDetails::Event>(request);
    // The two flags differ so that swapping them would show. HomeKit() is the kit the home side
    // wears, here its away kit, and not the team's kit of that name.
    const MatchEngine::MatchDetails details(event, true, false);
    EXPECT_EQ(details.homeTeam, request.homeTeam);
    EXPECT_EQ(details.awayTeam, request.awayTeam);
    EXPECT_EQ(details.HomeKit(), request.homeTeam->AwayKit);
    EXPECT_EQ(details.AwayKit(), request.awayTeam->HomeKit);
}

}  // namespace

namespace {

class MatchTeamBuildTest : public CoreTest::WorldTest {};

TEST_F(MatchTeamBuildTest, BuildingASideFindsTheTacticsOfItsFormationsFamily) {
    Morwick::MatchEngine::Tactics::PlayableFormations::SetCurrent(nullptr);
    auto task = Morwick::MatchEngine::MatchTeam::Build(Team(Morwick::Data::Formations::_5_2_3), false,
                                                       Morwick::MatchEngine::Enums::AILevel::SemiPro);
    // Build finishes over several frames. The limit of ten makes a load that never completes fail
    // at the ASSERT below instead of hanging the run, and await_resume is called only once the
    // task is done.
    for (int i = 0; i < 10 && !task.Done(); ++i) Frames(1);
    ASSERT_TRUE(task.Done());
    const auto record = task.await_resume();
    ASSERT_TRUE(record.TeamTactics);
    EXPECT_EQ(record.TeamTactics, Engine::Assets::Load<Morwick::MatchEngine::Tactics::TeamTactics>("Tactics/FiveBack"))
        << "the same loaded asset, held by the formations table";
    EXPECT_EQ(record.AILevel, Morwick::MatchEngine::Enums::AILevel::SemiPro);
    EXPECT_EQ(record.Players.size(), 11u);
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
}

}  // namespace
