#include "screens/panels/LiveStatisticsPanel.hpp"

#include "core/events/EventManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "screens/flow/MatchFigures.hpp"

namespace Morwick::UI::MatchThemes {
using Morwick::Events::EventManager;
namespace Whistles = MatchEngine::Events;

LiveStatistics::LiveStatistics(std::vector<StatisticsOption> options) : choice_(std::move(options)) {}

std::vector<StatisticsOption> LiveStatistics::DefaultOptions() {
    using T = StatisticsType;
    return {{T::TeamPossession, 14},   {T::TeamAttempts, 10},         {T::TeamPassing, 10},
            {T::TeamRunDistance, 6},   {T::PlayerBestRunDistance, 8}, {T::PlayerBestDribblingDistance, 6},
            {T::PlayerAttemps, 8},     {T::PlayerPassing, 8},         {T::PlayerRating, 8},
            {T::PlayerBallWinning, 6}, {T::TeamBallWinning, 8},       {T::TeamBallLosing, 6},
            {T::PlayerToWatch, 4}};
}

void LiveStatistics::OnEnable() {
    Panel::OnEnable();
    EventManager::Subscribe<Whistles::FirstWhistleEvent>(this, &LiveStatistics::FirstWhistle);
    EventManager::Subscribe<Whistles::FinalWhistleEvent>(this, &LiveStatistics::FinalWhistle);
}

void LiveStatistics::OnDisable() {
    Panel::OnDisable();
    EventManager::UnSubscribe<Whistles::FirstWhistleEvent>(this, &LiveStatistics::FirstWhistle);
    EventManager::UnSubscribe<Whistles::FinalWhistleEvent>(this, &LiveStatistics::FinalWhistle);
}

bool LiveStatistics::OpenStatistics(StatisticsType type) {
    const std::optional<LivePopup> popup = PreparePopup(type, Flow::MatchFigures::Current());
    if (!popup) return false;
    Engine::Log::Debug("Enable Statistics {}", popup->caption);
    if (infoText) infoText->SetText(popup->caption);
    for (size_t s = 0; s < 2; ++s) {
        Side& side = sides[s];
        const int id = popup->players[s];
        if (side.faceHolder) side.faceHolder->SetActive(id != -1 && playerById);
        if (id != -1 && playerById) {
            const auto [name, overall] = playerById(id);
            if (side.playerName) side.playerName->SetText(name);
            if (side.overallText) side.overallText->SetText(std::to_string(overall));
        }
        if (side.stats) side.stats->SetText(popup->figures[s]);
    }
    return true;
}

bool LiveStatistics::CheckStatistics() {
    if (!isPlaying || !isPlaying()) return false;
    if (Engine::Random::Cosmetic().Range(0, 100) > rollChancePercentage) return false;
    const std::optional<StatisticsType> type = choice_.Draw(Engine::Random::Cosmetic());
    return type && OpenStatistics(*type);
}

void LiveStatistics::Update() {
    Panel::Update();
    if (isBusy_ || Engine::Time::GameTime() < nextCheck_) return;
    if (CheckStatistics()) Appear();
}

void LiveStatistics::OnAppearing() {
    Panel::OnAppearing();
    isBusy_ = true;
}

void LiveStatistics::OnAppeared() {
    Panel::OnAppeared();
    StartRoutine(CloseLater());
}

Engine::Task<> LiveStatistics::CloseLater() {
    co_await Engine::RealTime(Engine::Milliseconds(statisticsLifeTime * 1000.0));
    Disappear();
}

void LiveStatistics::OnDisappeared() {
    Panel::OnDisappeared();
    isBusy_ = false;
    nextCheck_ = Engine::Time::GameTime() + timeOffsetBetweenStatisticsAsSeconds;
}

void LiveStatistics::FirstWhistle(const std::shared_ptr<Whistles::FirstWhistleEvent>&) {
    if (OpenStatistics(StatisticsType::PlayerToWatch)) Appear();
}

void LiveStatistics::FinalWhistle(const std::shared_ptr<Whistles::FinalWhistleEvent>&) { Disappear(); }

}  // namespace Morwick::UI::MatchThemes
