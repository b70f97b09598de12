#include "screens/panels/ScoreboardPanel.hpp"

#include <cmath>
#include <cstdio>

#include "core/events/EventManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "screens/common/ScreenKit.hpp"

namespace Morwick::UI {
using Morwick::Events::EventManager;

namespace {
void Set(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The strip reads as the kit: its first colour, unless that is too dark to tell from the navy board.
Engine::Color StripColor(const Database::KitEntry& kit) {
    const auto light = [](Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    return light(kit.Color1) < 0.02f && light(kit.Color2) > light(kit.Color1) ? kit.Color2 : kit.Color1;
}
}  // namespace

void ScoreboardPanel::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe<MatchEvents::GameTimeEvent>(this, &ScoreboardPanel::GameTimeUpdate);
    EventManager::Subscribe<MatchEvents::GoalScoredEvent>(this, &ScoreboardPanel::Goal);
    EventManager::Subscribe<MatchEvents::FirstWhistleEvent>(this, &ScoreboardPanel::FirstWhistle);
}

void ScoreboardPanel::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<MatchEvents::GameTimeEvent>(this, &ScoreboardPanel::GameTimeUpdate);
    EventManager::UnSubscribe<MatchEvents::GoalScoredEvent>(this, &ScoreboardPanel::Goal);
    EventManager::UnSubscribe<MatchEvents::FirstWhistleEvent>(this, &ScoreboardPanel::FirstWhistle);
}

std::string ScoreboardPanel::Clock(float gameMinutes) {
    const int seconds = static_cast<int>(gameMinutes * 60.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ScoreboardPanel::OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) {
    Set(timeCounter, "");
    if (record) Reset(*record);
}

void ScoreboardPanel::Reset(const UpcomingMatchEvent& record) {
    Set(timeCounter, "");
    if (record.details.homeTeam) Set(homeTeamName, ScreenKit::Capitals(record.details.homeTeam->TeamName));
    if (record.details.awayTeam) Set(awayTeamName, ScreenKit::Capitals(record.details.awayTeam->TeamName));
    if (homeScoreText && awayScoreText) {
        homeScore = awayScore = 0;
        // Blank until the first whistle puts "0" up, so the board never shows a score before play starts.
        Set(homeScoreText, "");
        Set(awayScoreText, "");
    }
    if (GoalImage) GoalImage->SetActive(false);
}

void ScoreboardPanel::GameTimeUpdate(MatchEvents::GameTimeEvent time) {
    if (timeCounter) timeCounter->SetText(Clock(time.GameTime));
}

void ScoreboardPanel::FirstWhistle(const std::shared_ptr<MatchEvents::FirstWhistleEvent>&) {
    Set(homeScoreText, "0");
    Set(awayScoreText, "0");
}

void ScoreboardPanel::Goal(MatchEvents::GoalScoredEvent goal) {
    int& score = goal.Side ? awayScore : homeScore;
    ++score;
    Set(goal.Side ? awayScoreText : homeScoreText, std::to_string(score));
    if (GoalImage) {
        GoalImage->SetActive(true);
        StartRoutine(HideFlash());
    }
}

Engine::Task<> ScoreboardPanel::HideFlash() {
    co_await Engine::GameTime(5.0);  // Game time: a paused match keeps the flash.
    if (GoalImage) GoalImage->SetActive(false);
}

void LiveScoreboardPanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    EventManager::Subscribe<Events::ShowScoreboardEvent>(this, &LiveScoreboardPanel::ShowScoreboard);
    EventManager::Subscribe<Events::MatchKitsEvent>(this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    EventManager::UnSubscribe<Events::ShowScoreboardEvent>(this, &LiveScoreboardPanel::ShowScoreboard);
    EventManager::UnSubscribe<Events::MatchKitsEvent>(this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::ShowScoreboard(const std::shared_ptr<Events::ShowScoreboardEvent>& record) {
    if (record) {
        Appear();
    } else {
        Disappear();
    }
}

void LiveScoreboardPanel::MatchKitsUpdate(const std::shared_ptr<Events::MatchKitsEvent>& record) {
    if (!record) return;
    if (homeTeamColors && record->HomeTeamKit) homeTeamColors->SetColor(StripColor(*record->HomeTeamKit));
    if (awayTeamColors && record->AwayTeamKit) awayTeamColors->SetColor(StripColor(*record->AwayTeamKit));
}

void BigScorePanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    EventManager::Subscribe<Events::InfoboardEvent>(this, &BigScorePanel::OnInfoBoard);
    EventManager::Subscribe<MatchEvents::KickOffEvent>(this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    EventManager::UnSubscribe<Events::InfoboardEvent>(this, &BigScorePanel::OnInfoBoard);
    EventManager::UnSubscribe<MatchEvents::KickOffEvent>(this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) {
    if (!record) return;
    Reset(*record);
    if (homeTeamLogo) ScreenKit::SetCrest(*homeTeamLogo, record->details.homeTeam.get());
    if (awayTeamLogo) ScreenKit::SetCrest(*awayTeamLogo, record->details.awayTeam.get());
    scorers_[0].clear();
    scorers_[1].clear();
    ShowRows(0);
}

void BigScorePanel::Goal(MatchEvents::GoalScoredEvent goal) {
    ScoreboardPanel::Goal(goal);
    std::vector<std::string>& side = scorers_[goal.Side ? 1 : 0];
    // The 51st goal of a side finds no row: the score counts it, the list does not.
    if (static_cast<int>(side.size()) >= MAX_GOAL_PER_TEAM) return;
    side.push_back((goal.Scorer ? goal.Scorer->Name : std::string("Own goal")) + " " + std::to_string(goal.Minute) +
                   "'");
}

void BigScorePanel::ShowRows(size_t count) {
    for (int s = 0; s < 2; ++s) {
        const auto& rows = scorers_[static_cast<size_t>(s)];
        std::string text;
        for (size_t i = 0; i < rows.size() && i < count; ++i) text += (i ? "\n" : "") + rows[i];
        Set(s == 0 ? homeScorers : awayScorers, text);
    }
}

void BigScorePanel::OnInfoBoard(const std::shared_ptr<Events::InfoboardEvent>& record) {
    if (!record) {
        ShowRows(0);
        Disappear();
        return;
    }
    ShowRows(0);
    Appear();
    StartRoutine(RevealRows());
}

Engine::Task<> BigScorePanel::RevealRows() {
    // One row of each side every 200 ms of real time, so the scorers arrive one by one.
    const size_t most = std::max(scorers_[0].size(), scorers_[1].size());
    for (size_t shown = 1; shown <= most; ++shown) {
        co_await Engine::RealTime(Engine::Milliseconds(200));
        ShowRows(shown);
    }
}

void BigScorePanel::Kickoff(const std::shared_ptr<MatchEvents::KickOffEvent>&) { StartRoutine(ShowFor3Seconds()); }

Engine::Task<> BigScorePanel::ShowFor3Seconds() {
    ShowRows(0);
    Appear();
    co_await Engine::RealTime(Engine::Milliseconds(3000));
    Disappear();
}

void FinalWhistlePanel::OnEnable() {
    EventManager::Subscribe<MatchEvents::FinalWhistleEvent>(this, &FinalWhistlePanel::OnEventCalled);
}

void FinalWhistlePanel::OnDisable() {
    EventManager::UnSubscribe<MatchEvents::FinalWhistleEvent>(this, &FinalWhistlePanel::OnEventCalled);
}

void FinalWhistlePanel::OnEventCalled(const std::shared_ptr<MatchEvents::FinalWhistleEvent>&) {
    StartRoutine([]() -> Engine::Task<> {
        EventManager::Trigger<Events::ShowScoreboardEvent>(nullptr);
        EventManager::Trigger<Events::InfoboardEvent>(std::make_shared<Events::InfoboardEvent>());
        co_await Engine::RealTime(Engine::Milliseconds(showStatisticsAfterSeconds));
        EventManager::Trigger<MatchStatisticsEvent>(std::make_shared<MatchStatisticsEvent>());
    }());
}

}  // namespace Morwick::UI
