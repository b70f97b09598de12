/*
 * Shows the score and the counts of a match, and leads from there back to the menu. A record fills
 * both team blocks and opens the screen; as it appears, `Initialize` reads the counts once,
 * formats each pair with `Both` and writes it with `Fill`. The final whistle makes the quit button
 * available. Closing the screen announces the match as complete, while `QuitMatch` unloads the
 * match and calls up the menu.
 */
#include "screens/panels/MatchStatisticsPanel.hpp"

#include "ads/AdManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/input/GameInput.hpp"
#include "core/joystick/InputMobile.hpp"
#include "match/manager/MatchManager.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/flow/MatchFigures.hpp"
#include "screens/flow/MatchFlow.hpp"
#include "screens/statistics/LiveFigures.hpp"
#include "widgets/gamepad/SnapLayer.hpp"

namespace Morwick::UI::MatchScreens {
using MatchEngine::MatchManager;
using Morwick::Events::EventManager;

namespace {

// Matches values to texts by index. A text that is not set is skipped, so a layout may leave out
// either side of a figure.
void Fill(const MatchStatistics::Pair& texts, const std::array<std::string, 2>& values) {
    for (size_t side = 0; side < 2; ++side)
        if (texts[side]) texts[side]->SetText(values[side]);
}

// Takes the formatter as a parameter, so one helper serves whole counts and distances alike: {3,
// 5} with `Count` gives "3" and "5".
template <class T, class Format>
std::array<std::string, 2> Both(const std::array<T, 2>& values, Format format) {
    return {format(values[0]), format(values[1])};
}

std::string Count(int value) { return std::to_string(value); }
// The sign goes in front of the number: 55 becomes "%55".
std::string Percent(int value) { return "%" + std::to_string(value); }

}  // namespace

void MatchStatisticsTeam::SetTeam(const Database::TeamEntry& team, int score) {
    for (const auto& logo : teamLogoImages)
        if (logo) ScreenKit::SetCrest(*logo, &team);
    for (const auto& name : teamNameTexts)
        if (name) name->SetText(ScreenKit::Capitals(team.TeamName));
    for (const auto& text : scoreTexts)
        if (text) text->SetText(std::to_string(score));
    const int overall = team.Overall();
    if (overallFiller) {
        // Emptied first, so the bar fills from zero each time the team is set. A rating of 80
        // fills it to 0.8.
        overallFiller->SetFloat(0.0f);
        overallFiller->FillTo(static_cast<float>(overall) / 100.0f);
    }
    if (overallText) overallText->SetText(std::to_string(overall));
}

void MatchStatistics::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe<MatchEngine::Events::FinalWhistleEvent>(this, &MatchStatistics::OnFinalWhistle);
}

void MatchStatistics::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<MatchEngine::Events::FinalWhistleEvent>(this, &MatchStatistics::OnFinalWhistle);
}

void MatchStatistics::OnFinalWhistle(const std::shared_ptr<MatchEngine::Events::FinalWhistleEvent>&) {
    if (quitMatchButton) quitMatchButton->SetActive(true);
    // The button was off when the screen's layer last registered its elements.
    if (auto* layer = Owner().GetComponent<GamepadInput::SnapLayer>()) layer->UpdateLayer();
}

void MatchStatistics::OnEventCalled(std::shared_ptr<MatchStatisticsEvent> record) {
    if (!record) {
        Disappear();
        return;
    }
    const MatchManager* match = MatchManager::Current();
    // The details and the match manager are tested separately: with details but no current
    // manager, the clubs are still shown, each with a score of 0.
    if (const auto& details = MatchManager::CurrentMatchDetails) {
        if (details->homeTeam) homeTeam.SetTeam(*details->homeTeam, match ? match->homeTeamScore : 0);
        if (details->awayTeam) awayTeam.SetTeam(*details->awayTeam, match ? match->awayTeamScore : 0);
    }
    Appear();
}

void MatchStatistics::OnAppearing() {
    EventPanel::OnAppearing();
    Initialize();
    GameInput::SwitchToUI();
}

void MatchStatistics::Initialize() {
    if (isInitialized) return;
    EventManager::Trigger<Events::LoadingEvent>(std::make_shared<Events::LoadingEvent>());
    // Gives the reference `c` something to bind to when there are no counts. Being static, it is
    // built once, the first time this line is reached, and outlives the call.
    static const MatchEngine::MatchStatistics nothing{std::span<const int>()};
    const MatchEngine::MatchStatistics* found = Flow::MatchFigures::Current();
    const MatchEngine::MatchStatistics& c = found ? *found : nothing;
    Fill(possessionText, Both(c.possesioning.TeamPositioning, Percent));
    Fill(passingCount, Both(c.passing.Passes, Count));
    Fill(succesfulPassingCountText, Both(c.passing.SuccesfulPasses, Count));
    Fill(passingPercentageText, Both(c.passing.PassingPercentage, Percent));
    Fill(attemptCountText, Both(c.shooting.Attempts, Count));
    Fill(succesfulAttemptCountText, Both(c.shooting.AttemptsOnTarget, Count));
    Fill(totalDistanceText, Both(c.runningDistance.TeamDistances, MatchThemes::LocalizedDistance));
    Fill(cornersCountText, Both(c.corners.CornerCount, Count));
    Fill(ballWinningCountText, Both(c.ballWinning.Winnings, Count));
    // Pairs with the record raised at the top of this method; an empty record is also what tells
    // this screen to hide in `OnEventCalled`.
    EventManager::Trigger<Events::LoadingEvent>(nullptr);
    // Set after the fills, so a call that did not get through them is repeated at the next
    // opening.
    isInitialized = true;
}

void MatchStatistics::OnDisappeared() {
    EventPanel::OnDisappeared();
    // Raised once the screen has fully gone, not when it starts to close.
    EventManager::Trigger<Events::MatchCompleteEvent>(std::make_shared<Events::MatchCompleteEvent>());
}

void MatchStatistics::QuitMatch() {
    // Ownerless: unloading destroys this panel half-way.
    Engine::Tasks::Start([]() -> Engine::Task<> {
        // The lambda captures nothing, so the events below can still be raised after the panel is
        // gone. They wait for the unload because the menu they call up belongs to the bundle that
        // it brings back.
        co_await Flow::MatchFlow::UnloadMatch();
        EventManager::Trigger<Events::InfoboardEvent>(nullptr);
        // Withdraws the record that `OnDisappeared` raises if the unload has closed this screen,
        // so it has to come after the wait.
        EventManager::Trigger<Events::MatchCompleteEvent>(nullptr);
        // The menu is called up between this record and the empty one below, so the big loading
        // state spans the change of screens.
        EventManager::Trigger<Events::BigLoadingEvent>(std::make_shared<Events::BigLoadingEvent>());
        EventManager::Trigger<Events::MainMenuEvent>(std::make_shared<Events::MainMenuEvent>());
        EventManager::Trigger<Events::BigLoadingEvent>(nullptr);
        // There may be no on-screen controls, hence the test. The whole owning object is
        // destroyed, not just the component.
        if (Morwick::Input::InputMobile* controls = Morwick::Input::InputMobile::instance())
            Engine::GameObject::Destroy(&controls->Owner());
        if (Ads::AdManager* ads = Ads::AdManager::Instance()) ads->ShowInterstitial();
    }());
}

}  // namespace Morwick::UI::MatchScreens
