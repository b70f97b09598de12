// The screens of both bundles open on their records and close on empty ones, and the pre-match screen's
// kit choice follows its record.
#include <algorithm>
#include <functional>

#include "ScreensFixture.hpp"
#include "core/data/FormationRules.hpp"
#include "core/events/UIEvents.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "screens/flow/MatchFigures.hpp"
#include "screens/flow/MatchFlow.hpp"
#include "screens/panels/LiveStatisticsPanel.hpp"
#include "screens/panels/MainMenuPanel.hpp"
#include "screens/panels/MatchStatisticsPanel.hpp"
#include "screens/panels/ScoreboardPanel.hpp"
#include "screens/panels/TacticBanner.hpp"
#include "screens/panels/UpcomingMatchPanel.hpp"
#include "widgets/interactive/SquadPosition.hpp"
#include "widgets/panels/CancelCloses.hpp"

using namespace ScreensTest;
namespace UiEvents = Morwick::UI::Events;
namespace MatchEvents = Morwick::MatchEngine::Events;
using Morwick::UI::MatchThemes::UpcomingMatchPanel;

namespace {

// Builds both bundles anew for each test, so panels, pools and listeners never carry over from one
// test to the next.
class PanelsTest : public ::testing::Test {
protected:
    // The world is emptied before the bundles are built into it; the two frames after that let the
    // new objects start before a test raises its first event.
    void SetUp() override {
        Engine::World::Clear();
        Engine::Time::Reset();
        bundles.Build();
        Frames(2);
    }
    void TearDown() override {
        Engine::World::Clear();
        Morwick::UI::Input::UiInput::SetBackend({}, {});
    }
    Bundles bundles;
};

// Runs one table of cases against seven screens. Each must be closed at first, open within the
// very call that raises its record, and be closed again some time after an empty one.
TEST_F(PanelsTest, EachScreenOpensOnItsRecordAndClosesOnAnEmptyOne) {
    struct Case {
        const char* screen;
        std::function<void(bool)> raise;  ///< True: a record; false: an empty one.
    };
    // Returns the lambda it is given unchanged; it only makes the table entries read alike.
    const auto by = [](auto make) { return make; };
    // Every entry hides its event's type behind a function of one bool, so a single loop can drive
    // events of different types. An empty record is a null shared pointer of the event's type.
    const Case cases[] = {
        {"MainMenu", by([](bool on) {
             Raise<UiEvents::MainMenuEvent>(on ? std::make_shared<UiEvents::MainMenuEvent>() : nullptr);
         })},
        {"LiveScoreboard", by([](bool on) {
             Raise<UiEvents::ShowScoreboardEvent>(on ? std::make_shared<UiEvents::ShowScoreboardEvent>() : nullptr);
         })},
        {"InfoBoard", by([](bool on) {
             Raise<UiEvents::InfoboardEvent>(on ? std::make_shared<UiEvents::InfoboardEvent>() : nullptr);
         })},
        {"Pause", by([](bool on) {
             Raise<MatchEvents::MatchPauseEvent>(on ? std::make_shared<MatchEvents::MatchPauseEvent>() : nullptr);
         })},
        {"MatchStatistics", by([](bool on) {
             Raise<Morwick::UI::MatchStatisticsEvent>(on ? std::make_shared<Morwick::UI::MatchStatisticsEvent>()
                                                         : nullptr);
         })},
        {"BigLoading", by([](bool on) {
             Raise<UiEvents::BigLoadingEvent>(on ? std::make_shared<UiEvents::BigLoadingEvent>() : nullptr);
         })},
        {"Loading", by([](bool on) {
             Raise<UiEvents::LoadingEvent>(on ? std::make_shared<UiEvents::LoadingEvent>("PREPARING_MATCH") : nullptr);
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Morwick::UI::Panel* panel = bundles.Find(c.screen);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->IsActive());
        c.raise(true);
        EXPECT_TRUE(panel->IsActive());
        Frames(3);
        c.raise(false);
        // Frames are a sixtieth of a second, so 90 of them last 1.5 s and outlive the cover's
        // extra second as well as the fades.
        Frames(90);  // The big cover stays 1000 ms of real time after its empty record.
        EXPECT_FALSE(panel->IsActive());
    }
}

// The pop-ups share one canvas group, so the pause hides them through its alpha without closing
// any of them. The test checks that the info board and the live statistics really sit under that
// group, then closes two screens through their cancel component.
TEST_F(PanelsTest, PauseHidesThePopupsUnderItAndCancelsOnEscapeOrItsButton) {
    Raise<UiEvents::InfoboardEvent>(std::make_shared<UiEvents::InfoboardEvent>());
    Frames(2);
    Engine::Transform* popups = bundles.match->GetTransform().FindDeep("Popups");
    ASSERT_NE(popups, nullptr);
    auto* group = popups->Owner().GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_NE(popups->FindDeep("InfoBoard"), nullptr);
    ASSERT_NE(popups->FindDeep("LiveStatistics"), nullptr);
    Morwick::UI::Panel* pause = bundles.Find("Pause");
    auto* cancel = bundles.match->GetTransform().FindDeep("Pause")->Owner().GetComponent<Morwick::UI::CancelCloses>();
    ASSERT_NE(cancel, nullptr);

    Raise<MatchEvents::MatchPauseEvent>(std::make_shared<MatchEvents::MatchPauseEvent>());
    // Checked before any frame runs: the group is hidden at once, not faded.
    EXPECT_EQ(group->alpha, 0.0f);
    Frames(2);
    // Cancel returns true when it has closed something, and the panel is inactive right after the
    // call.
    EXPECT_TRUE(cancel->Cancel());
    EXPECT_FALSE(pause->IsActive());
    EXPECT_EQ(group->alpha, 1.0f) << "the info board is back once the pause closes";

    Morwick::UI::Panel* settings = bundles.Find("MatchSettings");
    settings->Appear();
    Frames(2);
    auto* settingsCancel =
        bundles.general->GetTransform().FindDeep("MatchSettings")->Owner().GetComponent<Morwick::UI::CancelCloses>();
    ASSERT_NE(settingsCancel, nullptr);
    EXPECT_TRUE(settingsCancel->Cancel());
    EXPECT_FALSE(settings->IsActive());
}

// Reads the player back from the texts on the pop-up, because the pick among the four best is not
// fixed, and then checks every other figure against that player.
TEST_F(PanelsTest, TheFirstWhistleShowsAPlayerToWatchOfEachSideFromItsFourBest) {
    auto* stats = bundles.Get<Morwick::UI::MatchThemes::LiveStatistics>("LiveStatistics");
    ASSERT_NE(stats, nullptr);
    const auto record = LongestNamesMatch();
    Raise(record);
    Frames(2);
    Raise(std::make_shared<MatchEvents::FirstWhistleEvent>());
    EXPECT_TRUE(stats->IsActive());
    for (size_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const auto& team = s == 0 ? record->details.homeTeam : record->details.awayTeam;
        std::vector<int> overalls;
        for (size_t i = 0; i < 11; ++i) overalls.push_back(team->Players[i]->Overall());
        // Sorting through the reverse iterators puts the highest first, so overalls[3] is the
        // fourth best. With 84, 80, 78, 75, 75 the bound is 75, and the fifth man passes as well
        // because he ties with the fourth.
        std::sort(overalls.rbegin(), overalls.rend());
        const std::string shown = stats->sides[s].generalFace.playerName->GetText();
        // Shown with his shirt number, which is his squad slot from 1.
        int number = 0;
        // The predicate counts as it goes, which works because find_if visits the players in order
        // and stops at the match. The third man of the squad is compared as "3 " and his name.
        // Only the first eleven are searched.
        const auto chosen = std::find_if(team->Players.begin(), team->Players.begin() + 11, [&](const auto& p) {
            return std::to_string(++number) + " " + p->Name == shown;
        });
        // Must stop the test here: without a match, `chosen` points past the eleven and the lines
        // below would read the wrong player.
        ASSERT_NE(chosen, team->Players.begin() + 11) << shown;
        EXPECT_GE((*chosen)->Overall(), overalls[3]) << "one of the four best";
        EXPECT_EQ(stats->sides[s].stats->GetText(), std::to_string((*chosen)->height) + " cm");
        EXPECT_EQ(stats->sides[s].generalFace.overallText->GetText(), std::to_string((*chosen)->Overall()));
        // The player's index among the eleven is also his index in the formation, so the label
        // expected is the base position of that slot and not the player's own.
        const auto& slots = Morwick::Data::FormationRules::GetTeamFormation(team->Formation).Positions;
        EXPECT_EQ(stats->sides[s].generalFace.squadPosition->positionText->GetText(),
                  Morwick::UI::SquadPosition::Label(Morwick::Data::PositionRules::GetBasePosition(
                      slots[static_cast<size_t>(chosen - team->Players.begin())])));
    }
}

// Walks through three phases: the pop-up of the first whistle, the next one in open play, and a
// freeze during which none may come. Time is measured in game seconds from the moment the panel is
// no longer busy.
TEST_F(PanelsTest, LivePopupsComeOnlyInOpenPlayAndTwelveGameSecondsAfterTheLastClosed) {
    using Morwick::MatchEngine::Enums::MatchStatus;
    auto* stats = bundles.Get<Morwick::UI::MatchThemes::LiveStatistics>("LiveStatistics");
    ASSERT_NE(stats, nullptr);
    auto& match = Engine::GameObject::Create("Match").AddComponent<Morwick::MatchEngine::MatchManager>();
    // The status has to be set before the first whistle, as the pop-ups depend on what the current
    // match reports.
    match.MatchFlags = MatchStatus::Playing;
    match.SetEnabled(false);  // Only its status is read here: it steps no statistics of its own.
    ASSERT_EQ(Morwick::MatchEngine::MatchManager::Current(), &match);
    std::vector<int> ids(22);
    for (int i = 0; i < 22; ++i) ids[static_cast<size_t>(i)] = i;
    Morwick::MatchEngine::MatchStatistics counts(ids);
    // The source hands out the address of the local `counts`, so it is emptied again at the end of
    // the test, before `counts` goes away.
    Morwick::UI::Flow::MatchFigures::source = [&counts] { return &counts; };
    Raise(LongestNamesMatch());
    Raise(std::make_shared<MatchEvents::FirstWhistleEvent>());
    ASSERT_TRUE(stats->IsActive());
    while (stats->isBusy) Frames(1);
    // Taken when the panel has finished closing, which is where the wait starts. The loop below
    // gives up after 20 game seconds, so a pop-up that never comes fails the test and doesn't hang
    // it.
    const double closed = Engine::Time::GameTime();
    while (!stats->IsActive() && Engine::Time::GameTime() < closed + 20.0) Frames(1);
    EXPECT_TRUE(stats->IsActive()) << "possession, distance and rating always have something to say";
    EXPECT_GE(Engine::Time::GameTime(),
              closed + Morwick::UI::MatchThemes::LiveStatistics::timeOffsetBetweenStatisticsAsSeconds);

    while (stats->isBusy) Frames(1);
    match.MatchFlags = MatchStatus::Freeze;  // A set piece: no pop-up until play goes on.
    // 1200 frames are 20 s, longer than the twelve-second wait, so only the frozen status can be
    // holding the pop-up back.
    Frames(60 * 20);
    EXPECT_FALSE(stats->IsActive());
    match.MatchFlags = MatchStatus::Playing;
    Frames(300);  // A 21 % roll a frame, and about two kinds in three skipped with no counts yet.
    EXPECT_TRUE(stats->IsActive());
    Morwick::UI::Flow::MatchFigures::source = {};
}

// The names the squad list shows, top to bottom.
std::vector<std::string> SquadNames(const Morwick::UI::MatchThemes::TeamVisual& visual) {
    // The pool's order says nothing about the place on screen, so rows are sorted by height.
    // Interface y grows upwards, hence the minus: a row at -40 gets key 40 and comes before one at
    // -80 with key 80.
    std::vector<std::pair<float, std::string>> rows;
    for (const auto& row : visual.squadPresentation->Rows()->Members()) {
        // Pooled rows that are not in use keep their old text and must not be counted.
        if (!row->IsActive()) continue;
        rows.emplace_back(-row->Owner().GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
                          row->nameText->GetText());
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> names;
    for (const auto& [y, name] : rows) names.push_back(name);
    return names;
}

// Raises the same record twice, switches kits back and forth, and ends with an empty record. Kits
// are compared as the record's own objects, so the screen has to hand back exactly the club's kit.
TEST_F(PanelsTest, PreMatchScreenShowsTheRecordAndResetsTheKits) {
    auto* upcoming = bundles.Get<UpcomingMatchPanel>("UpcomingMatch");
    ASSERT_NE(upcoming, nullptr);
    EXPECT_EQ(upcoming->GetHomeTeamSelectedKit(), nullptr);  // No record yet.

    const auto record = LongestNamesMatch();
    for (int round = 0; round < 2; ++round) {  // The second fills rows the pool hands out in turn, not in order.
        Raise(record);
        EXPECT_TRUE(upcoming->IsActive());  // The rows are there already: the screen opens at once.
        EXPECT_EQ(upcoming->teams[0].nameText->GetText(), "THORNFIELD SPORTING");
        for (size_t side = 0; side < 2; ++side) {
            const auto& team = record->details.GetTeam(side == 1);
            std::vector<std::string> expected;
            for (const auto& player : team->Players) expected.push_back(player->Name);
            EXPECT_EQ(SquadNames(upcoming->teams[side]), expected) << "round " << round << ", side " << side;
            // Still 11 after the second round: rows are given back and used again, not added.
            EXPECT_EQ(upcoming->teams[side].squadPresentation->Rows()->Members().size(), 11u);
        }
    }
    // By default the home club wears its home kit and the away club its away kit.
    EXPECT_EQ(upcoming->GetHomeTeamSelectedKit(), record->details.homeTeam->HomeKit);
    EXPECT_EQ(upcoming->GetAwayTeamSelectedKit(), record->details.awayTeam->AwayKit);
    // The count so far is the baseline, since raising the records has already painted shirts.
    const int painted = upcoming->teams[0].KitSolver->Paintings();

    // The argument is the side, 0 for home and 1 for away. Two switches lead back to the first
    // kit, so there are just two to step through.
    upcoming->SwitchKit(0);
    EXPECT_EQ(upcoming->GetHomeTeamSelectedKit(), record->details.homeTeam->AwayKit);
    EXPECT_EQ(upcoming->teams[0].kitText->GetText(), "AWAY KIT");
    upcoming->SwitchKit(0);
    EXPECT_EQ(upcoming->GetHomeTeamSelectedKit(), record->details.homeTeam->HomeKit);
    EXPECT_EQ(upcoming->teams[0].KitSolver->Paintings(), painted + 2);  // Each switch paints the shirt anew.
    // Leaves the away club in the other kit, so that the reset by the next record has something to
    // undo.
    upcoming->SwitchKit(1);
    Raise(record);  // A new record puts both clubs back in their own kits.
    Frames(2);
    EXPECT_EQ(upcoming->GetAwayTeamSelectedKit(), record->details.awayTeam->AwayKit);

    Raise<Morwick::UI::MatchThemes::UpcomingMatchEvent>(nullptr);
    EXPECT_FALSE(upcoming->IsActive());
    // After an empty record no kit is selected, the same answer as before the first record.
    EXPECT_EQ(upcoming->GetAwayTeamSelectedKit(), nullptr);
}

// Calls the conversion from players to list rows directly, with no panel or bundle.
TEST(SquadMembersTest, SlotsPastTheFormationTakeThePlayersOwnBasePosition) {
    using Morwick::UI::MatchThemes::TeamPresentation::TeamSquadPresentation;
    namespace Data = Morwick::Data;
    // This test has no fixture to set the assets' root, and it may run alone or first; a root that
    // is already set is kept.
    if (Engine::Assets::Root().empty()) Engine::Assets::SetRoot(MORWICK_ASSETS);
    const auto record = LongestNamesMatch();
    const auto& team = record->details.homeTeam;
    // A copy, so the extra man is not added to the club's own squad.
    std::vector<Morwick::Database::PlayerPtr> players = team->Players;
    players.push_back(team->Players[9]);  // A twelfth man, a forward.
    const auto members = TeamSquadPresentation::PlayersToSquadMembers(players, team->Formation, team.get(), true);
    const auto& slots = Data::FormationRules::GetTeamFormation(team->Formation).Positions;
    ASSERT_EQ(members.size(), 12u);
    // The first eleven take the formation's slots, whatever position each player has in the
    // database.
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(members[i]->position, slots[i]);
    EXPECT_EQ(members[11]->position, Data::PositionRules::GetBasePosition(players[11]->Position()));
    // The last argument chooses the kit: true gives the club's away kit.
    EXPECT_EQ(members[0]->kit, team->AwayKit);
    EXPECT_FALSE(members[0]->IsSame(*TeamSquadPresentation::PlayersToSquadMembers(players, team.get(), true)[0]));
    // A null team is allowed and gives rows without a kit.
    EXPECT_EQ(TeamSquadPresentation::PlayersToSquadMembers(players, nullptr, false)[0]->kit, nullptr);
}

// The rows of one side that show now, as "minute name".
std::vector<std::string> ShownScorers(const Morwick::UI::BigScorePanel& board, bool away) {
    std::vector<std::string> shown;
    for (const auto& row : board.Scorers(away)->Members()) {
        // Asks for activity in the hierarchy, so a row that is itself switched on but sits under a
        // hidden parent counts as not shown. Empty entries of the pool are passed over.
        if (row && row->Owner().ActiveInHierarchy())
            shown.push_back(row->minuteText->GetText() + " " + row->scorerNameText->GetText());
    }
    return shown;
}

// Raises a goal for one side. The scorer may be null, which the board shows as an own goal.
void Goal(bool away, const Morwick::Database::PlayerPtr& scorer, int minute) {
    Morwick::Events::EventManager::Trigger<MatchEvents::GoalScoredEvent>(
        MatchEvents::GoalScoredEvent(away, scorer, minute));
}

// Follows the board from a new match to the next one: blank scores, zeros at the whistle, rows
// built over several frames, goals counted while it is hidden, the timed reveal, and the rows
// freed again.
TEST_F(PanelsTest, ScoreboardCountsGoalsAndRevealsTheScorerRowsOneByOne) {
    auto* board = bundles.Get<Morwick::UI::BigScorePanel>("InfoBoard");
    ASSERT_NE(board, nullptr);
    Raise(LongestNamesMatch());
    EXPECT_NE(board->homeTeamLogo->GetTexture(), nullptr);  // The crest's own picture, not the empty well.
    // A new match blanks the score until its first whistle.
    for (auto* text : {board->homeScoreText.Get(), board->awayScoreText.Get()}) EXPECT_EQ(text->GetText(), "");
    Raise(std::make_shared<MatchEvents::FirstWhistleEvent>());
    for (auto* text : {board->homeScoreText.Get(), board->awayScoreText.Get()}) EXPECT_EQ(text->GetText(), "0");
    // Enough frames for the rows of both sides at one a frame, with two to spare. Goals are raised
    // only after this, once the board reports itself initialized.
    Frames(2 * Morwick::UI::BigScorePanel::MAX_GOAL_PER_TEAM + 2);  // The rows are made one a frame.
    ASSERT_TRUE(board->IsInitialized());
    EXPECT_EQ(board->Scorers(false)->Members().size(), 50u);

    auto player = std::make_shared<Morwick::Database::PlayerEntry>();
    player->Name = "Marko Kovalec-Bilić";
    for (int minute : {12, 37, 80}) Goal(false, player, minute);
    Goal(true, nullptr, 90);
    // The score changes at once, although the board has not been raised yet.
    EXPECT_EQ(board->homeScoreText->GetText(), "3");
    EXPECT_EQ(board->awayScoreText->GetText(), "1");
    EXPECT_TRUE(ShownScorers(*board, false).empty());  // Filled, but shown only when the board is raised.

    Raise(std::make_shared<UiEvents::InfoboardEvent>());
    EXPECT_TRUE(board->IsActive());
    // One row of each side every 200 ms of real time (12 frames), the first after 200 ms.
    const std::vector<std::pair<int, size_t>> reveal = {{11, 0}, {1, 1}, {12, 2}, {12, 3}, {12, 3}};
    // The frames add up: 11, 12, 24, 36, 48. At a sixtieth of a second each, frame 12 is the 200
    // ms mark, so the home rows go 0, 1, 2, 3 and then stay at 3. The away side has a single goal
    // and stays at 1 from the first step on.
    for (const auto& [frames, home] : reveal) {
        Frames(frames);
        EXPECT_EQ(ShownScorers(*board, false).size(), home) << "after " << frames << " more frames";
        EXPECT_EQ(ShownScorers(*board, true).size(), home ? 1u : 0u);
    }
    // Rows keep the order of the goals, so index 1 is the second goal, in minute 37.
    EXPECT_EQ(ShownScorers(*board, false)[1], "37' Marko Kovalec-Bilić");
    EXPECT_EQ(ShownScorers(*board, true)[0], "90' Own goal");

    Raise<UiEvents::InfoboardEvent>(nullptr);  // Hidden, still in use: the final whistle shows them again.
    Frames(30);
    EXPECT_TRUE(ShownScorers(*board, false).empty());
    Raise(LongestNamesMatch());  // A new match frees them all.
    // Checks each row's own state here, not the hierarchy's: freed rows must be off themselves,
    // not merely under a hidden board.
    for (const auto& row : board->Scorers(false)->Members()) EXPECT_FALSE(row->IsActive());
}

// The first round lets the kick-off's timer close the board. In the second, an info board record
// arrives after one second, and the old timer must then leave the board open.
TEST_F(PanelsTest, TheInfoBoardShowsThreeSecondsAtAKickOffUnlessTheFinalWhistleRaisesItMeanwhile) {
    auto* board = bundles.Get<Morwick::UI::BigScorePanel>("InfoBoard");
    ASSERT_NE(board, nullptr);
    Raise(LongestNamesMatch());
    for (const bool whistle : {false, true}) {
        Raise(std::make_shared<MatchEvents::KickOffEvent>());
        EXPECT_TRUE(board->IsActive());
        Frames(60);
        if (whistle) Raise(std::make_shared<UiEvents::InfoboardEvent>());
        // Together with the 60 frames before it this makes 190 frames, about 3.17 s, just past the
        // three seconds.
        Frames(2 * 60 + 10);  // Past the kick-off's 3 s of real time.
        EXPECT_EQ(board->IsActive(), whistle);
    }
}

// Overlaps two goals two seconds apart, to pin down which goal's timer switches off the picture
// and the effects they share.
TEST_F(PanelsTest, EachGoalHidesTheFlashAfterFiveGameSecondsAndTheEffectsFourLater) {
    auto* board = bundles.Get<Morwick::UI::LiveScoreboardPanel>("LiveScoreboard");
    ASSERT_NE(board, nullptr);
    Raise(LongestNamesMatch());
    // Steps to an absolute game time, so small overshoots don't add up from one check to the next.
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    const auto at = [&](double seconds) {
        while (Engine::Time::GameTime() < seconds - 1e-6) Frames(1);
    };
    const double start = Engine::Time::GameTime();
    Goal(false, nullptr, 10);
    EXPECT_TRUE(board->GoalImage->ActiveSelf());
    EXPECT_TRUE(board->HomeTeamGoal_Vfx->ActiveSelf());
    EXPECT_FALSE(board->AwayTeamGoal_Vfx->ActiveSelf());
    at(start + 2.0);
    Goal(true, nullptr, 10);
    EXPECT_TRUE(board->AwayTeamGoal_Vfx->ActiveSelf());
    at(start + 5.1);  // The first goal's step hides the picture, although the second goal is younger.
    EXPECT_FALSE(board->GoalImage->ActiveSelf());
    // The first goal's effects end at 5 + 4 = 9 s. That step clears both sides, so the away effect
    // goes too, only about seven seconds after its own goal.
    at(start + 9.1);
    EXPECT_FALSE(board->HomeTeamGoal_Vfx->ActiveSelf());
    EXPECT_FALSE(board->AwayTeamGoal_Vfx->ActiveSelf());
    // The clock takes minutes with a fraction and cuts the seconds off: 0.999 of a minute is 59.94
    // s and shows 59, not a rounded 60. Half a minute shows 30.
    EXPECT_EQ(Morwick::UI::ScoreboardPanel::Clock(12.999f), "12:59");
    EXPECT_EQ(Morwick::UI::ScoreboardPanel::Clock(45.5f), "45:30");
}

// Checks the marker's place, the fill and the order of slides when changes arrive close together,
// first while the banner is still appearing and then while it is open.
TEST_F(PanelsTest, TacticBannerSlidesToEachChangeInTurnAndClosesFourSecondsAfterTheLast) {
    using Morwick::MatchEngine::Tactics::TacticPresetTypes;
    using Morwick::UI::MatchScreens::TacticPresenter;
    Raise(std::make_shared<MatchEvents::MatchInitializationCompletedEvent>());
    // Without a match no side is the home side: the changes go to the away banner.
    auto* away = bundles.Get<TacticPresenter>("AwayTactic");
    ASSERT_NE(away, nullptr);
    // The change carries a null team, which is enough because only the preset and the side matter
    // here.
    const auto change = [](TacticPresetTypes preset) {
        Raise(std::make_shared<MatchEvents::TeamChangedTactic>(nullptr, preset));
    };
    const auto markerX = [&] { return away->GetPosition().x; };

    change(TacticPresetTypes::Defensive);
    change(TacticPresetTypes::Offensive);  // While the banner fades in: its one slide goes to the last.
    EXPECT_TRUE(away->IsActive());
    EXPECT_EQ(away->tacticText->GetText(), "Offensive");
    Frames(60);
    // The marker stands at the point of the preset shown, and the fill is that point's index plus
    // one, over six: index 5 gives 6/6 = 1, and index 3 further down gives 4/6.
    EXPECT_FLOAT_EQ(markerX(), away->xPoints[5]);
    EXPECT_FLOAT_EQ(away->GetFloat(), 1.0f);

    change(TacticPresetTypes::ParkTheBus);
    change(TacticPresetTypes::Balanced);  // Waits for the slide before it.
    // Taken right after the last change, since the four seconds until closing count from there.
    const double last = Engine::Time::GameTime();
    Frames(1);
    EXPECT_TRUE(away->IsSliding());
    EXPECT_LT(markerX(), away->xPoints[5]);
    // Tracks the leftmost point reached. The marker goes from point 5 to point 0 and back to point
    // 3; had the second change cut the first slide short, it would never have touched point 0.
    float lowest = markerX();
    for (int i = 0; i < 60; ++i, Frames(1)) lowest = std::min(lowest, markerX());
    EXPECT_FLOAT_EQ(lowest, away->xPoints[0]) << "the first slide ends where it was going";
    EXPECT_FLOAT_EQ(markerX(), away->xPoints[3]);
    EXPECT_FLOAT_EQ(away->GetFloat(), 4.0f / 6.0f);

    while (Engine::Time::GameTime() < last + 3.9) Frames(1);
    EXPECT_TRUE(away->IsActive());
    // 12 frames are 0.2 s, so the check falls at about 4.1 s, just after the banner is due to
    // close.
    Frames(12);
    EXPECT_FALSE(away->IsActive());
}

// Covers the quit button, which is hidden until the final whistle, and then the texts filled in
// from the match's counts when the screen opens.
TEST_F(PanelsTest, FinalStatisticsOfferTheWayBackFromTheWhistleAndShowTheMatchsCounts) {
    auto* stats = bundles.Get<Morwick::UI::MatchScreens::MatchStatistics>("MatchStatistics");
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(stats->quitMatchButton->ActiveSelf());
    Raise(std::make_shared<MatchEvents::FinalWhistleEvent>(nullptr, nullptr));
    EXPECT_TRUE(stats->quitMatchButton->ActiveSelf());

    std::vector<int> ids(22);
    for (int i = 0; i < 22; ++i) ids[static_cast<size_t>(i)] = i;
    Morwick::MatchEngine::MatchStatistics counts(ids);
    counts.possesioning.TeamPositioning = {55, 45};
    counts.passing.Passes = {8, 3};
    counts.passing.PassingPercentage = {38, 100};
    counts.runningDistance.TeamDistances = {250.0f, 55.55f};
    counts.corners.CornerCount = {0, 4};
    // The source is set only around the raise: the screen reads the figures during that call, and
    // the pointer to the local `counts` must not outlive the test.
    Morwick::UI::Flow::MatchFigures::source = [&counts] { return &counts; };
    Raise(std::make_shared<Morwick::UI::MatchStatisticsEvent>());
    Morwick::UI::Flow::MatchFigures::source = {};
    ASSERT_TRUE(stats->IsActive());
    const auto texts = [](const auto& pair) {
        return std::array<std::string, 2>{pair[0]->GetText(), pair[1]->GetText()};
    };
    EXPECT_EQ(texts(stats->possessionText), (std::array<std::string, 2>{"%55", "%45"}));
    EXPECT_EQ(texts(stats->passingCount), (std::array<std::string, 2>{"8", "3"}));
    EXPECT_EQ(texts(stats->passingPercentageText), (std::array<std::string, 2>{"%38", "%100"}));
    // From 100 up, distances are divided by 100 and shown in kilometres; below that they are
    // multiplied by 10 and rounded to metres. So 250 reads 2.5 KM and 55.55 reads 556 METERS.
    EXPECT_EQ(texts(stats->totalDistanceText), (std::array<std::string, 2>{"2.5 KM", "556 METERS"}));
    EXPECT_EQ(texts(stats->cornersCountText), (std::array<std::string, 2>{"0", "4"}));

    // Filled once: a second opening keeps the figures of the first.
    counts.corners.CornerCount = {9, 9};
    Raise<Morwick::UI::MatchStatisticsEvent>(nullptr);
    // Lets the screen finish closing, so the next record really opens it a second time.
    Frames(30);
    Morwick::UI::Flow::MatchFigures::source = [&counts] { return &counts; };
    Raise(std::make_shared<Morwick::UI::MatchStatisticsEvent>());
    Morwick::UI::Flow::MatchFigures::source = {};
    EXPECT_EQ(texts(stats->cornersCountText), (std::array<std::string, 2>{"0", "4"}));
}

}  // namespace

namespace {

// The entry scene boots into the menu; "Play" leads to the line-ups and "Back" returns, with no match loader.
TEST(EntrySceneTest, BootsIntoTheMenuAndPlayOpensTheLineUps) {
    // A plain test without a fixture, so it does the set-up itself and clears the world and the
    // input backend at its end.
    Engine::World::Clear();
    Engine::Time::Reset();
    if (Engine::Assets::Root().empty()) Engine::Assets::SetRoot(MORWICK_ASSETS);
    Morwick::UI::Input::UiInput::SetBackend([](const std::string&, int) { return std::make_unique<NoListener>(); },
                                            [] { return std::string("Touch"); });
    Morwick::UI::Theme::Apply();
    Morwick::UI::Screens::Register();
    Engine::World::LoadSceneNow(std::string(Morwick::UI::Screens::EntrySceneName));
    Frames(20);
    auto* menu = Engine::World::FindObjectOfType<Morwick::UI::Panels::MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive());
    ASSERT_TRUE(menu->homeTeam && menu->homeTeam->SelectedTeam);

    // Copied as a string, because the menu and what it holds are gone once Play has swapped the
    // bundles.
    const std::string home = menu->homeTeam->SelectedTeam->TeamName;
    menu->Play();
    Frames(5);
    auto* upcoming = Engine::World::FindObjectOfType<UpcomingMatchPanel>();
    ASSERT_NE(upcoming, nullptr);
    EXPECT_EQ(Engine::World::FindObjectOfType<Morwick::UI::Panels::MainMenuPanel>(), nullptr);  // Swapped out.
    EXPECT_TRUE(upcoming->IsActive());
    // The club picked in the menu has to arrive in the line-ups' record.
    EXPECT_EQ(upcoming->eventObject->details.homeTeam->TeamName, home);

    // Back from the line-ups: the menus return and the menu opens again.
    Engine::Tasks::Start([]() -> Engine::Task<> {
        // The menu's record may only be raised after the unloading has finished, as the menu panel
        // doesn't exist before that. The lambda captures nothing, so the coroutine can safely
        // outlive the temporary it was started from.
        co_await Morwick::UI::Flow::MatchFlow::UnloadMatch();
        Raise(std::make_shared<UiEvents::MainMenuEvent>());
    }());
    Frames(10);
    // Looked up again: the pointer from before belonged to the menu that was swapped out.
    menu = Engine::World::FindObjectOfType<Morwick::UI::Panels::MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(Engine::World::FindObjectOfType<UpcomingMatchPanel>(), nullptr);
    Engine::World::Clear();
    Morwick::UI::Input::UiInput::SetBackend({}, {});
}

}  // namespace
