/*
 * Keeps one match's counters in plain tables that are filled with zeros once, at construction, and
 * only updated afterwards. Two kinds of input drive them: `Step` turns position samples into
 * distances and possession time, while the event methods add to side and player counts. Passes and
 * shots are settled in two stages: the first event stores a pending side and player, and a later
 * control, keeper touch or goal decides whether it is credited. `PlayerRating` then reads the
 * player tables and changes nothing.
 */
#include "match/statistics/MatchStatistics.hpp"

#include <string>

#include "engine/log/Log.hpp"

namespace Morwick::MatchEngine {

namespace {

// Guards the indexing of the two-element side arrays; −1, the mark for an unknown side, fails it.
bool IsSide(int teamId) { return teamId == 0 || teamId == 1; }

template <class Map>
void Add(Map& table, int id, typename Map::mapped_type amount) {
    if (auto it = table.find(id); it != table.end()) it->second += amount;
}

// A missing id reads as zero, so a rating can be asked for any id without adding it to the table.
template <class Map>
typename Map::mapped_type Get(const Map& table, int id) {
    auto it = table.find(id);
    return it == table.end() ? typename Map::mapped_type{} : it->second;
}

/// Every id in `table`, at `start`.
template <class Map>
void InitList(Map& table, std::span<const int> ids, typename Map::mapped_type start) {
    for (int id : ids) table[id] = start;
}

// `whole` must not be zero, which both callers check first. A tie goes to the even number: 1 of 8
// is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
int Percent(float part, float whole) { return Engine::Math::RoundToInt(part / whole * 100.0f); }

}  // namespace

// The ids inserted here are the only ones that will ever count. Last positions start at the
// origin, so unless `ResetPositions` runs before the first `Step`, that step measures each
// distance from there.
MatchStatistics::MatchStatistics(std::span<const int> playerIds) {
    InitList(runningDistance.PlayerDistances, playerIds, 0.0f);
    InitList(runningDistance.lastPositions, playerIds, Engine::Vector3(0.0f));
    InitList(dribbling.PlayerDribbling, playerIds, 0.0f);
    InitList(dribbling.lastPositions, playerIds, Engine::Vector3(0.0f));
    for (PlayerCounts* table : {&passing.PlayerPassing, &passing.PlayerSuccesfulPasses, &shooting.PlayerAttempt,
                                &shooting.PlayerAttemptOnTarget, &shooting.PlayerGoal, &ballWinning.PlayerBallWinning,
                                &ballLosing.PlayerBallLosing, &saves.PlayerBallSave})
        InitList(*table, playerIds, 0);
}

void MatchStatistics::Step(std::span<const PlayerSample> players, int possessingSide, float dt) {
    for (const PlayerSample& p : players) {
        auto last = dribbling.lastPositions.find(p.id);
        if (last == dribbling.lastPositions.end()) continue;
        if (p.holdsBall && !p.untouchableKeeper)
            Add(dribbling.PlayerDribbling, p.id, Engine::Math::Distance(last->second, p.position));
        // Updated whether or not he has the ball; otherwise the first step of a carry would
        // include all the ground covered since his previous one.
        last->second = p.position;
    }
    for (const PlayerSample& p : players) {
        auto last = runningDistance.lastPositions.find(p.id);
        if (last == runningDistance.lastPositions.end()) continue;
        const float moved = Engine::Math::Distance(last->second, p.position);
        // The side total and the player's own total are separate: a listed player without a valid
        // side still gets his own metres.
        if (IsSide(p.teamId)) runningDistance.TeamDistances[p.teamId] += moved;
        Add(runningDistance.PlayerDistances, p.id, moved);
        last->second = p.position;
    }
    // With no known side the clock stands still and the last shares remain. Otherwise 30 s against
    // 10 s gives 75 and 25.
    if (!IsSide(possessingSide)) return;
    possesioning.teams[possessingSide] += dt;
    const float total = possesioning.teams[0] + possesioning.teams[1];
    if (total <= 0.0f) return;
    for (int side : {0, 1}) possesioning.TeamPositioning[side] = Percent(possesioning.teams[side], total);
}

void MatchStatistics::ResetPositions(std::span<const PlayerSample> players) {
    for (const PlayerSample& p : players) {
        if (auto it = runningDistance.lastPositions.find(p.id); it != runningDistance.lastPositions.end())
            it->second = p.position;
        if (auto it = dribbling.lastPositions.find(p.id); it != dribbling.lastPositions.end()) it->second = p.position;
    }
}

void MatchStatistics::ProcessPass(int teamId, int playerId) {
    // The pending pass is replaced before the player is checked. An earlier pass still pending
    // stays in `Passes` but can no longer be completed.
    passing.passerTeamId = teamId;
    passing.passerId = playerId;
    Engine::Log::Info("Process Pass: {}", playerId);
    if (IsSide(teamId)) ++passing.Passes[teamId];
    if (!passing.PlayerPassing.contains(playerId)) {
        Engine::Log::Error("Pass failed.");
        Engine::Log::Error("Passer id : {}", playerId);
        for (const auto& [id, count] : passing.PlayerPassing) Engine::Log::Error("{}", id);
        return;
    }
    // `operator[]` would insert a missing id; the check above rules that out.
    ++passing.PlayerPassing[playerId];
}

void MatchStatistics::OnControlBall(int teamId) {
    // `IsSide` matters when nothing is pending: an unknown side is −1 as well, so the equality
    // alone would hold and index the array with −1.
    if (teamId == passing.passerTeamId && IsSide(teamId)) {
        ++passing.SuccesfulPasses[teamId];
        if (!passing.PlayerSuccesfulPasses.contains(passing.passerId)) return;  // Leaves the pass pending, too.
        ++passing.PlayerSuccesfulPasses[passing.passerId];
    }
    // The percentages are refreshed only here, so a new pass does not lower them while it is under
    // way. With 4 passes and 3 completed the side shows 75.
    for (int side : {0, 1}) {
        const int passes = passing.Passes[side];
        passing.PassingPercentage[side] =
            passes == 0 ? 0 : Percent(static_cast<float>(passing.SuccesfulPasses[side]), static_cast<float>(passes));
    }
    passing.passerTeamId = -1;
    passing.passerId = -1;
}

void MatchStatistics::OnShoot(int teamId, int playerId) {
    shooting.shooterTeamId = teamId;
    shooting.shooterId = playerId;
    if (IsSide(teamId)) ++shooting.Attempts[teamId];
    Add(shooting.PlayerAttempt, playerId, 1);
}

// The shooter's own keeper leaves the shot pending. Clearing it after the credit keeps a second
// touch, or a goal following the touch, from counting the same shot on target twice.
void MatchStatistics::ProcessNextStep(int teamId) {
    if (shooting.shooterTeamId == -1 || teamId == shooting.shooterTeamId) return;
    if (IsSide(shooting.shooterTeamId)) ++shooting.AttemptsOnTarget[shooting.shooterTeamId];
    Add(shooting.PlayerAttemptOnTarget, shooting.shooterId, 1);
    shooting.shooterTeamId = -1;
    shooting.shooterId = -1;
}

void MatchStatistics::OnGoal(int scoringSide, int scorerId) {
    // The goal is credited before the shot is looked at, so it counts even when no shot is
    // pending, for instance after a keeper's touch has already settled it.
    if (scorerId >= 0) Add(shooting.PlayerGoal, scorerId, 1);
    if (shooting.shooterTeamId != scoringSide || !IsSide(scoringSide)) return;
    ++shooting.AttemptsOnTarget[scoringSide];
    Add(shooting.PlayerAttemptOnTarget, shooting.shooterId, 1);
    shooting.shooterTeamId = -1;
    shooting.shooterId = -1;
}

// Index 1 is the away side, so parts 0 and 1 count for it and higher parts for the home side.
void MatchStatistics::OnCorner(int part) { ++corners.CornerCount[part <= 1 ? 1 : 0]; }

void MatchStatistics::OnWin(int teamId, int playerId) {
    if (IsSide(teamId)) ++ballWinning.Winnings[teamId];
    Add(ballWinning.PlayerBallWinning, playerId, 1);
}

void MatchStatistics::OnLose(int teamId, int playerId) {
    if (IsSide(teamId)) ++ballLosing.Losing[teamId];
    Add(ballLosing.PlayerBallLosing, playerId, 1);
}

void MatchStatistics::OnSave(int teamId, int playerId) {
    if (IsSide(teamId)) ++saves.BallSaves[teamId];
    Add(saves.PlayerBallSave, playerId, 1);
}

float MatchStatistics::PlayerRating(int id) const {
    const auto passes = static_cast<float>(Get(passing.PlayerPassing, id));
    const auto completed = static_cast<float>(Get(passing.PlayerSuccesfulPasses, id));
    const auto shots = static_cast<float>(Get(shooting.PlayerAttempt, id));
    const auto onTarget = static_cast<float>(Get(shooting.PlayerAttemptOnTarget, id));
    float sum = 0.01f * Get(runningDistance.PlayerDistances, id);
    sum += 0.05f * passes;
    sum += 0.15f * completed;
    sum += 0.05f * completed + passes;
    sum += 0.1f * shots;
    sum += 0.2f * onTarget;
    sum += 0.05f * onTarget + shots;
    sum += 2.0f * static_cast<float>(Get(shooting.PlayerGoal, id));
    sum += 0.05f * Get(dribbling.PlayerDribbling, id);
    sum += 0.5f * static_cast<float>(Get(ballWinning.PlayerBallWinning, id));
    // The only term that is subtracted, and no lower limit follows: one lost ball and nothing else
    // rates −0.1.
    sum -= 0.1f * static_cast<float>(Get(ballLosing.PlayerBallLosing, id));
    sum += 2.0f * static_cast<float>(Get(saves.PlayerBallSave, id));
    // Scaling by ten keeps one decimal: 7.26 becomes 72.6, then 73, then 7.3.
    return Engine::Math::Round(sum * 10.0f) / 10.0f;
}

}  // namespace Morwick::MatchEngine
