/*
 * Prepares, shows and times a small pop-up of two-sided match figures. The upcoming match's record
 * fills the squads, the first whistle opens the player-to-watch pop-up, and after that `Update`
 * draws kinds whenever `isBusy` is clear and `nextCheck` has passed. The panel's own callbacks
 * close the circle: appearing sets `isBusy`, having appeared starts the closing timer, and having
 * disappeared clears `isBusy` and sets `nextCheck`. The squads must be in place before the first
 * whistle, because the watched players are picked from them.
 */
#include "screens/panels/LiveStatisticsPanel.hpp"

#include <algorithm>
#include <exception>

#include "core/data/FormationRules.hpp"
#include "core/events/EventManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "match/manager/MatchManager.hpp"
#include "screens/flow/MatchFigures.hpp"

namespace Morwick::UI::MatchThemes {
using Morwick::Events::EventManager;
namespace Whistles = MatchEngine::Events;

namespace {

// Having no current match counts as not being in play, so this can be asked between matches too.
bool InOpenPlay() {
    const MatchEngine::MatchManager* match = MatchEngine::MatchManager::Current();
    return match && MatchEngine::Enums::HasFlag(match->MatchFlags, MatchEngine::Enums::MatchStatus::Playing);
}

}  // namespace

LiveStatistics::LiveStatistics(std::vector<StatisticsOption> options) : choice(std::move(options)) {}

std::vector<StatisticsOption> LiveStatistics::DefaultOptions() {
    using T = StatisticsType;
    // The second number is the option's weight. The weights add up to 102, so they are shares of
    // the total and not exact percentages.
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
    // Both sides are reset before the record is looked at, so an empty record or a missing team
    // leaves that side without players and with nobody to watch, not with those of the match
    // before.
    watched_ = {-1, -1};
    for (size_t s = 0; s < 2; ++s) {
        squads_[s].clear();
        ids_[s].clear();
        if (!record) continue;
        const Database::TeamPtr& team = s == 0 ? record->details.homeTeam : record->details.awayTeam;
        if (!team) continue;
        const Data::TeamFormation& formation = Data::FormationRules::GetTeamFormation(team->Formation);
        for (size_t i = 0; i < team->Players.size() && i < 11; ++i) {
            const Database::PlayerPtr& player = team->Players[i];
            // An empty squad slot is skipped but still uses up its number: with index 3 empty, the
            // player at index 4 keeps shirt 5. `squads_` and `ids_` grow together, so they stay
            // equal in length and order.
            if (!player) continue;
            // The match numbers the shirts by squad slot, from 1, and plays each slot's position.
            const Data::Positions slot = i < formation.Positions.size() ? formation.Positions[i] : player->Position();
            squads_[s].emplace_back(static_cast<int>(i) + 1, player, slot);
            ids_[s].push_back(player->id);
        }
    }
}

// Sorts pointers and not the squad itself, so `squads_` keeps its team order, and the stable sort
// leaves players of equal rating in that order. With eleven players the index is drawn from 0 to
// 3; with three, from 0 to 2; an empty squad gives -1.
void LiveStatistics::ChoosePlayersToWatch() {
    for (size_t s = 0; s < 2; ++s) {
        std::vector<const MatchEngine::MatchPlayer*> best;
        for (const MatchEngine::MatchPlayer& player : squads_[s]) best.push_back(&player);
        std::stable_sort(best.begin(), best.end(),
                         [](const auto* a, const auto* b) { return a->Player->Overall() > b->Player->Overall(); });
        const int count = std::min(4, static_cast<int>(best.size()));
        watched_[s] =
            count > 0 ? best[static_cast<size_t>(Engine::Random::Cosmetic().Range(0, count))]->Player->id : -1;
    }
    Engine::Log::Debug("[PlayerToWatch] HomeTeam : {}", watched_[0]);
    Engine::Log::Debug("[PlayerToWatch] AwayTeam : {}", watched_[1]);
}

// Searches the home squad, then the away squad, and returns null when neither has the id. The
// pointer leads into `squads_`, so it must not be kept past the next `Upcoming`, which clears and
// refills them.
const MatchEngine::MatchPlayer* LiveStatistics::Player(int id) const {
    for (const auto& squad : squads_)
        for (const MatchEngine::MatchPlayer& player : squad)
            if (player.Player->id == id) return &player;
    return nullptr;
}

// Only prepares the contents: the caller opens the panel with `Appear` when this returns true. The
// watched players are added after the counts are read, so they are filled in even when there are
// no counts and the figures are default ones.
bool LiveStatistics::OpenStatistics(StatisticsType sType) {
    for (const auto& object : regularStatistics)
        if (object) object->SetActive(true);
    const MatchEngine::MatchStatistics* counts = Flow::MatchFigures::Current();
    std::array<SideFigures, 2> figures =
        counts ? ReadFigures(*counts, {ids_[0], ids_[1]}) : std::array<SideFigures, 2>{};
    for (size_t s = 0; s < 2; ++s) {
        const MatchEngine::MatchPlayer* watched = Player(watched_[s]);
        // An id that is not in the squads is passed on as -1 with height 0, so the id and the
        // height always describe the same player or nobody.
        figures[s].watchedPlayer = watched ? watched_[s] : -1;
        figures[s].watchedHeight = watched ? watched->Player->height : 0;
    }
    const std::optional<LivePopup> popup = PreparePopup(sType, figures);
    if (!popup) return false;
    EnableStatistics(popup->caption, popup->figures[0], popup->figures[1], popup->players[0], popup->players[1]);
    return true;
}

void LiveStatistics::EnableStatistics(std::string_view infoLocale, std::string_view homeStats,
                                      std::string_view awayStats, int homePlayerId, int awayPlayerId) {
    Engine::Log::Debug("Enable Statistics {}", infoLocale);
    if (infoText) infoText->SetText(std::string(infoLocale));
    const std::array<std::string_view, 2> texts{homeStats, awayStats};
    const std::array<int, 2> ids{homePlayerId, awayPlayerId};
    for (size_t s = 0; s < 2; ++s) {
        Team& side = sides[s];
        // An id of -1 skips the search. Without a player the block is hidden and its old texts are
        // left alone; with one, the block is filled before it is shown.
        const MatchEngine::MatchPlayer* player = ids[s] == -1 ? nullptr : Player(ids[s]);
        if (player) SetPlayer(side.generalFace, *player);
        if (side.faceHolder) side.faceHolder->SetActive(player != nullptr);
        if (side.stats) side.stats->SetText(std::string(texts[s]));
    }
}

void LiveStatistics::SetPlayer(PlayerFace& face, const MatchEngine::MatchPlayer& player) {
    if (face.overallText) face.overallText->SetText(std::to_string(player.Player->Overall()));
    if (face.playerName) face.playerName->SetText(std::to_string(player.Number) + " " + player.Player->Name);
    for (const auto& holder : face.playerHolders)
        if (holder) holder->SetActive(true);
    if (face.squadPosition) face.squadPosition->SetPosition(Data::PositionRules::GetBasePosition(player.Position));
}

// The play check and the roll come before the draw, so a frame that shows nothing leaves `choice`
// untouched. A roll of 20 passes and a roll of 21 does not, which gives a success about every five
// frames of open play.
bool LiveStatistics::CheckStatistics() {
    if (!InOpenPlay()) return false;
    if (Engine::Random::Cosmetic().Range(0, 100) > rollChancePercentage) return false;
    const std::optional<StatisticsType> type = choice.Draw(Engine::Random::Cosmetic());
    // An empty draw or a kind without figures returns false. Neither `isBusy` nor `nextCheck` has
    // changed by then, so `Update` tries again on the next frame.
    return type && OpenStatistics(*type);
}

void LiveStatistics::Update() {
    Panel::Update();
    if (isBusy || Engine::Time::GameTime() < nextCheck) return;
    try {
        if (CheckStatistics()) Appear();
    } catch (const std::exception&) {
        // A pop-up that cannot be filled stays closed; the next frame draws again.
    }
}

void LiveStatistics::OnAppearing() {
    Panel::OnAppearing();
    // Held from the start of the appearing until the pop-up has fully gone, so no new kind is
    // drawn while one is still moving in or out.
    isBusy = true;
}

void LiveStatistics::OnAppeared() {
    Panel::OnAppeared();
    // Started only now, so the time taken to appear is not taken off the pop-up's lifetime.
    StartRoutine(CloseLater());
}

Engine::Task<> LiveStatistics::CloseLater() {
    // The constant is in seconds: 5.5 * 1000.0 gives 5500 milliseconds.
    co_await Engine::RealTime(Engine::Milliseconds(statisticsLifeTime * 1000.0));
    Disappear();
}

void LiveStatistics::OnDisappeared() {
    Panel::OnDisappeared();
    isBusy = false;
    // Counted from the end of the closing: a pop-up gone at game time 100 allows the next draw
    // from 112.
    nextCheck = Engine::Time::GameTime() + timeOffsetBetweenStatisticsAsSeconds;
}

void LiveStatistics::FirstWhistle(const std::shared_ptr<Whistles::FirstWhistleEvent>&) {
    try {
        // The players must have been chosen by now, since `OpenStatistics` reads `watched_`. When
        // the pop-up opens, `isBusy` stays true and `OnDisappeared` clears it later.
        ChoosePlayersToWatch();
        // Without squads there is nobody to watch: the drawn pop-ups start at once instead.
        if (OpenStatistics(StatisticsType::PlayerToWatch))
            Appear();
        else
            isBusy = false;
    } catch (const std::exception& fault) {
        Engine::Log::Warning("[LiveStatistics] Could not run: {}", fault.what());
    }
}

void LiveStatistics::FinalWhistle(const std::shared_ptr<Whistles::FinalWhistleEvent>&) { Disappear(); }

}  // namespace Morwick::UI::MatchThemes
