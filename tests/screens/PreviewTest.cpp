// Draws every screen of the match mode offscreen into PNG files, with the clubs and players of the longest
// names, to look at them as a player would. Runs only when MORWICK_SCREENS_PREVIEW names an output folder;
// MORWICK_SCREENS_PREVIEW_SIZE=WxH picks the screen (one size per run).
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ScreensFixture.hpp"
#include "core/events/UIEvents.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiSystem.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "screens/flow/MatchFigures.hpp"
#include "screens/panels/LiveStatisticsPanel.hpp"
#include "screens/panels/MainMenuPanel.hpp"
#include "screens/panels/MatchPausePanel.hpp"
#include "screens/panels/ScoreboardPanel.hpp"
#include "screens/panels/TacticBanner.hpp"

using namespace ScreensTest;
namespace Ui = Engine::Ui;
namespace UiEvents = Morwick::UI::Events;
namespace MatchEvents = Morwick::MatchEngine::Events;

namespace {

// Lets thirty frames pass so that whatever the last event started has time to play out, then runs
// one frame with true, unlike the frames before it, and saves straight after. EXPECT rather than
// ASSERT lets the run go on after a failed save, so the remaining pictures are still attempted.
void Shot(const std::filesystem::path& file) {
    Frames(30);
    Engine::Runtime::RunFrame(true);
    EXPECT_TRUE(Engine::Graphics::SaveScreenshot(file.string()));
}

// The twenty frames after the event give the panels time to leave before the next screen is
// raised; without them the old and new screens could share a picture.
void HideAll() {
    Raise(std::make_shared<UiEvents::CloseAllPanelsEvent>());
    Frames(20);
}

// All pictures come from one world and one pair of bundles, so each step starts from what the
// previous ones left behind. Keep the order when adding a screen, and close it with HideAll if the
// next picture should not show it.
void DrawScreens(int width, int height, const std::filesystem::path& out) {
    Engine::World::Clear();
    Engine::Time::Reset();
    Engine::RawInput::Reset();
    Engine::EventSystem::Reset();
    // The third argument is the height measured in units of 390, so 780 gives 2.0 and 1170 gives
    // 3.0. The width plays no part in it.
    Engine::Screen::Set(width, height, static_cast<float>(height) / 390.0f);
    Engine::UiSystem::Install();
    Bundles bundles;
    bundles.Build();
    Frames(3);

    Raise(std::make_shared<UiEvents::MainMenuEvent>());
    // This one record serves the whole run: its clubs fill the menu, then supply the kits, the
    // scorer and the final whistle.
    const auto match = LongestNamesMatch();
    Frames(3);  // The club choice wakes with the menu and draws its own clubs first.
    // Get returns null when the panel is missing or of another type; the menu is then drawn with
    // the clubs it chose itself.
    if (auto* menu = bundles.Get<Morwick::UI::Panels::MainMenuPanel>("MainMenu")) {
        menu->homeTeam->SetTeam(match->details.homeTeam);
        menu->awayTeam->SetTeam(match->details.awayTeam);
    }
    Shot(out / "menu.png");
    bundles.Find("MatchSettings")->Appear();
    Shot(out / "settings.png");
    HideAll();

    Raise(match);
    Raise(std::make_shared<UiEvents::LoadingEvent>("PREPARING_MATCH"));
    Shot(out / "loading.png");
    // A null record has no type to deduce from, so the event type is spelled out. No other event
    // is raised before the lineups picture, which rests on the match raised ahead of the loading
    // text.
    Raise<UiEvents::LoadingEvent>(nullptr);
    Shot(out / "lineups.png");
    HideAll();
    Raise(std::make_shared<UiEvents::BigLoadingEvent>());
    Shot(out / "cover.png");
    HideAll();

    // In play: a pitch under the overlays, and the on-screen controls over them.
    Ui::Node pitch = Ui::Canvas("Pitch");
    pitch.Add(Ui::Box("Grass").Stretch().Background(Ui::Hex(0x2f7d32)));
    Morwick::Input::InputMobile::RegisterTemplate();
    Morwick::Input::InputMobile::Load()->ShowCanvas();
    // Ids 0 to 21 stand for the twenty-two players of both sides, each id equal to its index.
    std::vector<int> ids(22);
    for (int i = 0; i < 22; ++i) ids[static_cast<size_t>(i)] = i;
    Morwick::MatchEngine::MatchStatistics counts(ids);
    counts.possesioning.TeamPositioning = {55, 45};
    // The lambda hands out the address of a local, so the source must be emptied before this
    // function returns, as its last line does.
    Morwick::UI::Flow::MatchFigures::source = [&counts] { return &counts; };
    Raise(
        std::make_shared<UiEvents::MatchKitsEvent>(match->details.homeTeam->HomeKit, match->details.awayTeam->AwayKit));
    Raise(std::make_shared<UiEvents::ShowScoreboardEvent>());
    // This record and the goal below go by value, so they call Trigger directly; Raise only passes
    // shared pointers. The clock at 37.5 agrees with a goal in minute 37.
    Morwick::Events::EventManager::Trigger<MatchEvents::GameTimeEvent>(MatchEvents::GameTimeEvent(37.5f));
    // Index 9 is the tenth player, so the home club needs at least ten in its list.
    Morwick::Events::EventManager::Trigger<MatchEvents::GoalScoredEvent>(
        MatchEvents::GoalScoredEvent(false, match->details.homeTeam->Players[9], 37));
    Shot(out / "scoreboard_goal.png");
    auto* stats = bundles.Get<Morwick::UI::MatchThemes::LiveStatistics>("LiveStatistics");
    stats->OpenStatistics(Morwick::UI::MatchThemes::StatisticsType::TeamPossession);
    stats->Appear();
    Raise(std::make_shared<MatchEvents::MatchInitializationCompletedEvent>());
    Raise(std::make_shared<MatchEvents::TeamChangedTactic>(
        nullptr, Morwick::MatchEngine::Tactics::TacticPresetTypes::HighPressure));
    Raise(std::make_shared<UiEvents::InfoboardEvent>());
    Shot(out / "overlays.png");
    Raise<UiEvents::InfoboardEvent>(nullptr);
    Raise(std::make_shared<MatchEvents::MatchPauseEvent>());
    Shot(out / "pause.png");
    HideAll();
    // The final statistics name the clubs of the match and offer the way back from the final whistle on.
    using Morwick::MatchEngine::MatchManager;
    // Static state, set before the whistle and the statistics event so that it is in place when
    // they are handled, and reset after the picture so that it does not reach a later test.
    MatchManager::CurrentMatchDetails = std::make_shared<const Morwick::MatchEngine::MatchDetails>(match, false, true);
    Raise(std::make_shared<MatchEvents::FinalWhistleEvent>(match->details.homeTeam, match->details.awayTeam));
    Raise(std::make_shared<Morwick::UI::MatchStatisticsEvent>());
    Shot(out / "statistics.png");
    MatchManager::CurrentMatchDetails.reset();
    Morwick::UI::Flow::MatchFigures::source = {};
}

TEST(ScreensPreview, DrawEveryScreen) {
    const char* folder = std::getenv("MORWICK_SCREENS_PREVIEW");
    // The skip returns from the test, so the folder is not null below, and an ordinary test run
    // opens no window.
    if (!folder) GTEST_SKIP() << "set MORWICK_SCREENS_PREVIEW to a folder to draw the screens";
    if (Engine::Assets::Root().empty()) Engine::Assets::SetRoot(MORWICK_ASSETS);
    int width = 1688, height = 780;
    // Only the numbers that parse are replaced: "1170x540" sets both, "1200" changes the width
    // alone, and unreadable text leaves 1688 by 780.
    if (const char* size = std::getenv("MORWICK_SCREENS_PREVIEW_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    Engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    // The window has to live in this variable until the test ends. A machine that cannot open one
    // skips the test instead of failing it.
    auto window = Engine::Window::Open(settings);
    if (!window) GTEST_SKIP() << "no window: " << Engine::Window::LastError();
    Engine::Graphics::Install();
    // Each size gets its own subfolder, such as 1688x780, so runs at different sizes do not mix
    // their pictures.
    const std::filesystem::path out =
        std::filesystem::path(folder) / (std::to_string(width) + "x" + std::to_string(height));
    std::filesystem::create_directories(out);
    DrawScreens(width, height, out);
    // Empties the world while the window is still open, since the window closes only when the test
    // returns.
    Engine::World::Clear();
}

}  // namespace
