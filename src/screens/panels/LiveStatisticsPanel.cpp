#include "screens/panels/LiveStatisticsPanel.hpp"

#include <algorithm>

#include "core/data/FormationRules.hpp"
#include "core/events/EventManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "screens/flow/MatchFigures.hpp"
#include "widgets/interactive/SquadPosition.hpp"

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
    EventManager::Subscribe<MatchEvents::UpcomingMatchEvent>(this, &LiveStatistics::Upcoming);
}

void LiveStatistics::OnDisable() {
    Panel::OnDisable();
    EventManager::UnSubscribe<Whistles::FirstWhistleEvent>(this, &LiveStatistics::FirstWhistle);
    EventManager::UnSubscribe<Whistles::FinalWhistleEvent>(this, &LiveStatistics::FinalWhistle);
    EventManager::UnSubscribe<MatchEvents::UpcomingMatchEvent>(this, &LiveStatistics::Upcoming);
}

void LiveStatistics::Upcoming(const std::shared_ptr<MatchEvents::UpcomingMatchEvent>& record) {
    watched_ = {-1, -1};
    for (size_t s = 0; s < 2; ++s) {
        squads_[s].clear();
        if (!record) continue;
        const Database::TeamPtr& team = s == 0 ? record->details.homeTeam : record->details.awayTeam;
        if (!team) continue;
        const Data::TeamFormation& formation = Data::FormationRules::GetTeamFormation(team->Formation);
        for (size_t i = 0; i < team->Players.size() && i < 11; ++i) {
            const auto& player = team->Players[i];
            if (!player) continue;
            // The match numbers the shirts by squad slot, from 1.
            const Data::Positions slot = i < formation.Positions.size() ? formation.Positions[i] : player->Position();
            squads_[s].push_back({std::to_string(i + 1) + " " + player->Name,
                                  SquadPosition::Label(Data::PositionRules::GetBasePosition(slot)), player->Overall(),
                                  player->height});
        }
    }
}

void LiveStatistics::ChoosePlayersToWatch() {
    for (size_t s = 0; s < 2; ++s) {
        const std::vector<SquadPlayer>& squad = squads_[s];
        std::vector<int> order(squad.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [&squad](int a, int b) {
            return squad[static_cast<size_t>(a)].overall > squad[static_cast<size_t>(b)].overall;
        });
        const int best = std::min(4, static_cast<int>(order.size()));
        watched_[s] = best > 0 ? order[static_cast<size_t>(Engine::Random::Cosmetic().Range(0, best))] : -1;
    }
    Engine::Log::Debug("[PlayerToWatch] HomeTeam : {}", watched_[0]);
    Engine::Log::Debug("[PlayerToWatch] AwayTeam : {}", watched_[1] < 0 ? -1 : watched_[1] + 11);
}

std::pair<std::string, int> LiveStatistics::Player(int id) const {
    if (playerById) return playerById(id);
    const size_t side = id < 11 ? 0 : 1;
    const size_t index = static_cast<size_t>(id < 11 ? id : id - 11);
    if (id < 0 || index >= squads_[side].size()) return {"", 0};
    return {squads_[side][index].name, squads_[side][index].overall};
}

std::string LiveStatistics::Position(int id) const {
    const size_t side = id < 11 ? 0 : 1;
    const size_t index = static_cast<size_t>(id < 11 ? id : id - 11);
    if (id < 0 || index >= squads_[side].size()) return "";
    return squads_[side][index].position;
}

bool LiveStatistics::OpenStatistics(StatisticsType type) {
    std::array<SideFigures, 2> figures = Flow::MatchFigures::Current();
    // The players to watch come from the squads when the match's numbers do not name them.
    for (size_t s = 0; s < 2; ++s) {
        const int chosen = watched_[s];
        if (figures[s].watchedPlayer >= 0 || chosen < 0) continue;
        figures[s].watchedPlayer = chosen + static_cast<int>(s) * 11;
        figures[s].watchedHeight = squads_[s][static_cast<size_t>(chosen)].height;
    }
    const std::optional<LivePopup> popup = PreparePopup(type, figures);
    if (!popup) return false;
    Engine::Log::Debug("Enable Statistics {}", popup->caption);
    if (infoText) infoText->SetText(popup->caption);
    for (size_t s = 0; s < 2; ++s) {
        Side& side = sides[s];
        const int id = popup->players[s];
        const bool known = id != -1 && !Player(id).first.empty();
        if (side.faceHolder) side.faceHolder->SetActive(known);
        if (known) {
            const auto [name, overall] = Player(id);
            if (side.playerName) side.playerName->SetText(name);
            if (side.overallText) side.overallText->SetText(std::to_string(overall));
            if (side.positionText) side.positionText->SetText(Position(id));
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
    ChoosePlayersToWatch();
    if (OpenStatistics(StatisticsType::PlayerToWatch)) Appear();
}

void LiveStatistics::FinalWhistle(const std::shared_ptr<Whistles::FinalWhistleEvent>&) { Disappear(); }

}  // namespace Morwick::UI::MatchThemes
