/*
 * Gathers what the match rules need from the live ball, sides and players, and passes it as plain
 * values to `MatchRules`, which makes the decisions. The answers go back to the caller or are
 * written to the offside lines and the players. The list of all players is filled when a match is
 * created and may hold null entries, so each loop tests for them.
 */
#include "match/manager/MatchManager.hpp"

#include <limits>

#include "core/events/EventManager.hpp"
#include "engine/scene/Time.hpp"
#include "match/ball/Ball.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/manager/MatchRules.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine {
namespace {

using Players::PlayerBase;

// No value stands for nobody as well as for a player without a team, so the rules treat both
// alike.
std::optional<int> TeamOf(const PlayerBase* player) {
    if (!player || !player->Team) return std::nullopt;
    return player->Team->TeamId;
}

}  // namespace

std::span<PlayerBase* const> MatchManager::AllPlayers() { return allPlayers_; }

std::span<PlayerBase* const> MatchManager::Referees() const { return refereeViews_; }

void MatchManager::SetMinutes(float value) {
    // Stored before the event goes out, so a listener that asks the manager for the time gets the
    // new value.
    m_minutes = value;
    Morwick::Events::EventManager::Trigger<Events::GameTimeEvent>(Events::GameTimeEvent(value));
}

// Judges the ball from one team's point of view: who holds it now, whether that is a keeper who
// may not be challenged, and which team held it last. Without a ball every team is chasing.
Tactics::TeamBehaviour MatchManager::GetTeamEvent(const GameTeam& team) {
    const Ball* current = Ball::Current();
    if (!current) return Tactics::TeamBehaviour::BallChasing;
    std::optional<MatchRules::Holder> holder;
    if (const PlayerBase* player = current->HolderPlayer.Get(); player && player->Team) {
        holder = MatchRules::Holder{player->Team->TeamId, player->IsGKUntouchable};
    }
    return MatchRules::Situation(team.TeamId, holder, TeamOf(current->LastHolder.Get()));
}

bool MatchManager::CanIMove(Tactics::TeamBehaviour situation) {
    const MatchManager* manager = Current();
    return manager && MatchRules::CanIMove(manager->MatchFlags, situation);
}

// Finds whom to credit with a goal for the given team. The present holder comes before the last
// one, and `ChooseScorer` picks between him and the last player to touch the ball; if it picks
// neither, the scoring side's player nearest to the ball gets it. Null comes back without a ball,
// a side or any player.
PlayerBase* MatchManager::GoalScorer(int scorerTeamId) const {
    const Ball* current = ball.Get();
    if (!current) return nullptr;
    PlayerBase* holder = current->HolderPlayer ? current->HolderPlayer.Get() : current->LastHolder.Get();
    PlayerBase* toucher = current->LastTouchedPlayer.Get();
    switch (MatchRules::ChooseScorer(scorerTeamId, TeamOf(holder), TeamOf(toucher))) {
        case MatchRules::ScorerSource::HolderOrLastHolder:
            return holder;
        case MatchRules::ScorerSource::LastTouched:
            return toucher;
        case MatchRules::ScorerSource::NearestToBall:
            break;
    }
    const GameTeam* side = GameTeam1 && GameTeam1->TeamId == scorerTeamId ? GameTeam1.Get() : GameTeam2.Get();
    if (!side) return nullptr;
    const Engine::Vector3 ballPosition = current->Position();
    PlayerBase* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (PlayerBase* player : side->GamePlayers()) {
        if (!player) continue;
        // Squared distances order players just as true ones do: offsets (3, 0, 4) and (5, 0, 1)
        // give 25 and 26, so the first is nearer.
        const float d = Engine::Math::SqrMagnitude(player->Position() - ballPosition);
        if (d < best) {
            best = d;
            nearest = player;
        }
    }
    return nearest;
}

void MatchManager::CalculateOffsideLine(float midPointX, float ballPosX, Engine::Transform& offsideLine,
                                        const GoalNet& goalNet, std::span<PlayerBase* const> players) const {
    // At most eleven players: a fixed buffer keeps the frame free of allocation.
    std::array<float, 16> xs{};
    size_t count = 0;
    for (const PlayerBase* player : players) {
        if (player && count < xs.size()) xs[count++] = player->Position().x;
    }
    const auto line =
        MatchRules::OffsideLineX(std::span(xs.data(), count), goalNet.Position().x, midPointX, ballPosX, fieldEndX);
    // When the rules give no line, the marker keeps its last place; otherwise only x moves.
    if (!line) return;
    Engine::Vector3 position = offsideLine.Position();
    position.x = *line;
    offsideLine.SetPosition(position);
}

float MatchManager::TeamDensityX(std::span<PlayerBase* const> players, float ballX) {
    std::array<float, 16> xs{};
    size_t count = 0;
    for (const PlayerBase* player : players) {
        if (player && !player->IsGK() && count < xs.size()) xs[count++] = player->Position().x;
    }
    // The keeper's x is left out but the full player count is passed: a side of eleven gives ten
    // positions and the number 11.
    return MatchRules::DensityX(std::span(xs.data(), count), static_cast<int>(players.size()), ballX);
}

void MatchManager::DelayBehaviourSelectionByReactionSkill() {
    const auto now = static_cast<float>(Engine::Time::GameTime());
    for (PlayerBase* player : allPlayers_) {
        // Stores a moment in game time, not a duration, so each player's wait runs from now and
        // depends on his own reaction skill.
        if (player) player->NextBehaviour = MatchRules::ReactionDelay(now, player->MatchPlayer.ActualReaction);
    }
}

void MatchManager::ResetBehaviours() {
    for (PlayerBase* player : allPlayers_) {
        if (player) player->NextBehaviour = 0.0f;
    }
}

void MatchManager::ResetOffsides() {
    for (PlayerBase* player : allPlayers_) {
        if (player) player->SetCaughtInOffside(false);
    }
}

}  // namespace Morwick::MatchEngine
