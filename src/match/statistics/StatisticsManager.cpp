/*
 * Connects the running match to `MatchStatistics`. Bus events are reduced to a side and a player
 * id and passed on, while `Update` samples the players' positions and names the side in possession
 * for each physics step. Missing players or teams become −1, which the counters skip, so the
 * handlers need few checks of their own. The bus holds `this` from construction until `Dispose`,
 * so the object must stay at one address and unsubscribe before it dies.
 */
#include "match/statistics/StatisticsManager.hpp"

#include "core/events/EventManager.hpp"
#include "engine/log/Log.hpp"
#include "match/ball/Ball.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine {

using Morwick::Events::EventManager;
using namespace Events;

namespace {

// The defaults mean "unknown"; they match neither a side nor, in the goal handler's use of −1, a
// scorer.
struct Who {
    int teamId = -1;
    int id = -1;
};

// Works for any event with a `Player` handle. The answer is whole or empty: a player lacking
// either his team or his record gives −1 for both values, never a side without an id.
template <class T>
Who WhoOf(const std::shared_ptr<T>& e) {
    if (!e) return {};
    const Players::PlayerBase* player = e->Player.Get();
    if (!player || !player->Team || !player->MatchPlayer.Player) return {};
    return {player->Team->TeamId, player->MatchPlayer.Player->id};
}

int SideOf(const Players::PlayerBase* player) { return player && player->Team ? player->Team->TeamId : -1; }

}  // namespace

StatisticsManager::StatisticsManager(std::span<const int> playerIds, Ball& ball) : counts_(playerIds), ball_(&ball) {
    if (HasInstance) Engine::Log::Error("The last one is not disposed.");
    // Makes room for every listed player up front; `Sample` stops at the capacity, so the vector
    // never reallocates during play.
    samples_.reserve(playerIds.size());
    Subscribe(true);
    HasInstance = true;
}

StatisticsManager::~StatisticsManager() { Dispose(); }

void StatisticsManager::Dispose() {
    // Besides making a second call harmless, this protects a successor: if this object was
    // disposed and a new one built, its later destructor must not clear the `HasInstance` the new
    // one has set.
    if (!subscribed_) return;
    Subscribe(false);
    HasInstance = false;
}

void StatisticsManager::Subscribe(bool on) {
    subscribed_ = on;
    // One list serves both directions, so a handler added below is also removed on `Dispose`. The
    // event type cannot be deduced from the arguments, hence the explicit `operator()` calls.
    auto bind = [this, on]<class T, class Method>(Method method) {
        if (on)
            EventManager::Subscribe<T>(this, method);
        else
            EventManager::UnSubscribe<T>(this, method);
    };
    bind.operator()<PlayerPassEvent>(&StatisticsManager::OnPass);
    bind.operator()<PlayerCrossEvent>(&StatisticsManager::OnCross);
    bind.operator()<PlayerControlBallEvent>(&StatisticsManager::OnControlBall);
    bind.operator()<PlayerShootEvent>(&StatisticsManager::OnShoot);
    bind.operator()<KeeperSavesTheBallEvent>(&StatisticsManager::OnKeeperSaves);
    bind.operator()<KeeperHitTheBallButCouldNotControlEvent>(&StatisticsManager::OnKeeperHit);
    bind.operator()<GoalEvent>(&StatisticsManager::OnGoal);
    bind.operator()<CornerEvent>(&StatisticsManager::OnCorner);
    bind.operator()<PlayerWinTheBallEvent>(&StatisticsManager::OnWin);
    bind.operator()<PlayerLossTheBallEvent>(&StatisticsManager::OnLose);
}

void StatisticsManager::Sample() {
    samples_.clear();
    for (const Players::PlayerBase* player : MatchManager::AllPlayers()) {
        // Players without a record have no id to count under and are left out.
        if (!player || !player->MatchPlayer.Player || samples_.size() == samples_.capacity()) continue;
        samples_.push_back({player->MatchPlayer.Player->id, SideOf(player), player->Position(), player->IsHoldingBall,
                            player->IsGKUntouchable});
    }
}

void StatisticsManager::Update(float fixedDeltaTime) {
    Sample();
    const Players::PlayerBase* holder = ball_->HolderPlayer.Get();
    // While the ball is loose, as during a pass, time goes on counting for the side that last held
    // it. Without a last holder the side is −1 and no time is added.
    if (!holder) holder = ball_->LastHolder.Get();
    counts_.Step(samples_, SideOf(holder), fixedDeltaTime);
}

void StatisticsManager::ResetPositions() {
    // Takes fresh samples, because those of the last `Update` still hold the places from before
    // the teleport.
    Sample();
    counts_.ResetPositions(samples_);
}

// An unresolved passer arrives as −1 and −1, which also leaves no pass pending.
void StatisticsManager::OnPass(const std::shared_ptr<PlayerPassEvent>& e) {
    const Who who = WhoOf(e);
    counts_.ProcessPass(who.teamId, who.id);
}
void StatisticsManager::OnCross(const std::shared_ptr<PlayerCrossEvent>& e) {
    const Who who = WhoOf(e);
    counts_.ProcessPass(who.teamId, who.id);
}
void StatisticsManager::OnControlBall(const std::shared_ptr<PlayerControlBallEvent>& e) {
    // Only the side is needed: a completed pass is credited to the stored passer, not to the
    // receiver.
    counts_.OnControlBall(WhoOf(e).teamId);
}
void StatisticsManager::OnShoot(const std::shared_ptr<PlayerShootEvent>& e) {
    const Who who = WhoOf(e);
    counts_.OnShoot(who.teamId, who.id);
}
// Both keeper events are a save and, for a shot of the other side, a shot on target.
void StatisticsManager::OnKeeperSaves(const std::shared_ptr<KeeperSavesTheBallEvent>& e) {
    const Who who = WhoOf(e);
    counts_.ProcessNextStep(who.teamId);
    // The save counts even when no shot is pending or the ball came from the keeper's own side;
    // only the shot on target depends on the pending shot.
    counts_.OnSave(who.teamId, who.id);
}
void StatisticsManager::OnKeeperHit(const std::shared_ptr<KeeperHitTheBallButCouldNotControlEvent>& e) {
    const Who who = WhoOf(e);
    counts_.ProcessNextStep(who.teamId);
    counts_.OnSave(who.teamId, who.id);
}
void StatisticsManager::OnGoal(const std::shared_ptr<GoalEvent>& e) {
    if (!e) return;
    const int side = e->HomeOrAway ? 1 : 0;
    const MatchManager* manager = MatchManager::Current();
    // The scorer comes from the match manager, not from the event. Without a manager, scorer or
    // record the id is −1: no player gets the goal, but a pending shot of that side still counts
    // as on target.
    const Players::PlayerBase* scorer = manager ? manager->GoalScorer(side) : nullptr;
    counts_.OnGoal(side, scorer && scorer->MatchPlayer.Player ? scorer->MatchPlayer.Player->id : -1);
}
void StatisticsManager::OnCorner(const std::shared_ptr<CornerEvent>& e) {
    if (e) counts_.OnCorner(e->Part);
}
void StatisticsManager::OnWin(const std::shared_ptr<PlayerWinTheBallEvent>& e) {
    const Who who = WhoOf(e);
    counts_.OnWin(who.teamId, who.id);
}
void StatisticsManager::OnLose(const std::shared_ptr<PlayerLossTheBallEvent>& e) {
    const Who who = WhoOf(e);
    counts_.OnLose(who.teamId, who.id);
}

}  // namespace Morwick::MatchEngine
