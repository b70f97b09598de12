#include "screens/panels/MatchStatisticsPanel.hpp"

#include "ads/AdManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/input/GameInput.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/math/Math.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/flow/MatchFigures.hpp"
#include "screens/flow/MatchFlow.hpp"

namespace Morwick::UI::MatchScreens {
using Morwick::Events::EventManager;

void MatchStatisticsTeam::SetTeam(const Database::TeamEntry& team, int score) {
    if (teamLogoImage) ScreenKit::SetCrest(*teamLogoImage, &team);
    if (teamNameText) teamNameText->SetText(ScreenKit::Capitals(team.TeamName));
    if (scoreText) scoreText->SetText(std::to_string(score));
    const int overall = team.Overall();
    if (overallFiller) {
        overallFiller->SetFloat(0.0f);
        overallFiller->FillTo(static_cast<float>(overall) / 100.0f);
    }
    if (overallText) overallText->SetText(std::to_string(overall));
}

std::array<std::string, MatchStatistics::RowCount> MatchStatistics::Figures(const MatchThemes::SideFigures& s,
                                                                            int cornerCount) {
    // Rounded as the match's own percentages are, halves to the even neighbour.
    const int accuracy =
        s.passes > 0 ? Engine::Math::RoundToInt(static_cast<float>(s.successfulPasses) / s.passes * 100.0f) : 0;
    return {"%" + std::to_string(s.possession),
            std::to_string(s.passes),
            std::to_string(s.successfulPasses),
            "%" + std::to_string(accuracy),
            std::to_string(s.attempts),
            std::to_string(s.attemptsOnTarget),
            MatchThemes::LocalizedDistance(s.distance),
            std::to_string(cornerCount),
            std::to_string(s.winnings)};
}

void MatchStatistics::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe<UpcomingMatchEvent>(this, &MatchStatistics::Upcoming);
}

void MatchStatistics::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<UpcomingMatchEvent>(this, &MatchStatistics::Upcoming);
}

void MatchStatistics::Upcoming(const std::shared_ptr<UpcomingMatchEvent>& record) {
    if (!record) return;
    home = record->details.homeTeam;
    away = record->details.awayTeam;
    isInitialized_ = false;
}

void MatchStatistics::OnEventCalled(std::shared_ptr<MatchStatisticsEvent> record) {
    if (!record) {
        Disappear();
        return;
    }
    const int homeScore = board ? board->homeScore : 0;
    const int awayScore = board ? board->awayScore : 0;
    if (home) homeTeam.SetTeam(*home, homeScore);
    if (away) awayTeam.SetTeam(*away, awayScore);
    if (quitMatchButton) quitMatchButton->SetActive(true);
    Appear();
}

void MatchStatistics::OnAppearing() {
    EventPanel::OnAppearing();
    Initialize();
    GameInput::SwitchToUI();
}

void MatchStatistics::Initialize() {
    if (isInitialized_) return;
    const auto sides = Flow::MatchFigures::Current();
    const std::array<int, 2> cornerCounts = corners ? corners() : std::array<int, 2>{0, 0};
    for (size_t side = 0; side < 2; ++side) {
        const auto figures = Figures(sides[side], cornerCounts[side]);
        for (size_t row = 0; row < RowCount; ++row)
            if (rows[row][side]) rows[row][side]->SetText(figures[row]);
    }
    isInitialized_ = true;
}

void MatchStatistics::QuitMatch() {
    Engine::Tasks::Start([]() -> Engine::Task<> {
        co_await Flow::MatchFlow::UnloadMatch();
        EventManager::Trigger<Events::InfoboardEvent>(nullptr);
        EventManager::Trigger<MatchStatisticsEvent>(nullptr);
        EventManager::Trigger<Events::CloseAllPanelsEvent>(std::make_shared<Events::CloseAllPanelsEvent>());
        EventManager::Trigger<Events::BigLoadingEvent>(std::make_shared<Events::BigLoadingEvent>());
        EventManager::Trigger<Events::MainMenuEvent>(std::make_shared<Events::MainMenuEvent>());
        EventManager::Trigger<Events::BigLoadingEvent>(nullptr);
        if (Morwick::Input::InputMobile* controls = Morwick::Input::InputMobile::instance())
            Engine::GameObject::Destroy(&controls->Owner());
        if (Ads::AdManager* ads = Ads::AdManager::Instance()) ads->ShowInterstitial();
    }());
}

}  // namespace Morwick::UI::MatchScreens
