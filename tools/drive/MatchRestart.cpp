/*
 * Puts the match under way into the moment just before a restart. A kick-off is placed directly,
 * by freezing play and setting ball and teams in position. For the other kinds the ball is put
 * half a metre inside the line it must cross, credited to the other side and given a speed
 * outwards, with play left running. The checks come first, so a refused restart changes nothing in
 * the match.
 */
#include "drive/MatchRestart.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "match/ball/Ball.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::Drive {
namespace {

using MatchEngine::Enums::MatchStatus;

/// The side's first outfield player: who last touched a ball sent out against his side.
MatchEngine::Players::PlayerBase* Toucher(MatchEngine::GameTeam& side) {
    // The list can hold null entries, which are passed over.
    for (MatchEngine::Players::PlayerBase* player : side.GamePlayers())
        if (player && !player->IsGK()) return player;
    return nullptr;
}

}  // namespace

bool MatchInPlay() {
    const MatchEngine::MatchManager* manager = MatchEngine::MatchManager::Current();
    if (!manager || !manager->ball) return false;
    return manager->MatchFlags == MatchStatus::Playing || manager->MatchFlags == MatchStatus::WaitingForKickOff;
}

bool SetUpRestart(const Restart& restart, std::string& error) {
    MatchEngine::MatchManager* manager = MatchEngine::MatchManager::Current();
    MatchEngine::Ball* ball = manager ? manager->ball.Get() : nullptr;
    if (!ball || !manager->GameTeam1 || !manager->GameTeam2) {
        error = "no match is loaded";
        return false;
    }
    const MatchStatus status = manager->MatchFlags;
    // These are the same two states that MatchInPlay accepts.
    if (status != MatchStatus::Playing && status != MatchStatus::WaitingForKickOff) {
        error = "the match is not in play";
        return false;
    }
    const float length = static_cast<float>(manager->fieldEndX);
    const float width = static_cast<float>(manager->fieldEndY);
    if (restart.kind == RestartKind::KickOff) {
        manager->MatchFlags = MatchStatus::Freeze;
        ball->ResetBall({length * 0.5f, 0.0f, width * 0.5f});
        manager->whichTeamStarted = restart.home ? 1 : 2;
        manager->PrePositionTeamsForKickOff();
        return true;
    }
    MatchEngine::GameTeam& other = restart.home ? *manager->GameTeam2 : *manager->GameTeam1;
    MatchEngine::Players::PlayerBase* toucher = Toucher(other);
    if (!toucher) {
        error = "the other side has no outfield player";
        return false;
    }
    // Half a metre inside the line, rolling over it at 6 m/s.
    const float attacked = restart.home ? length : 0.0f;  // The goal line the restarting side attacks.
    // Home attacks the goal line at x = length and away the one at x = 0, so toAttacked is the
    // sign of x towards the attacked goal.
    const float own = restart.home ? 0.0f : length;
    const float toAttacked = restart.home ? 1.0f : -1.0f;
    Engine::Vector3 from{0.0f, 0.11f, 0.0f};
    Engine::Vector3 velocity{0.0f};
    switch (restart.kind) {
        case RestartKind::ThrowIn:
            from = {length * 0.5f, 0.11f, 0.5f};
            velocity = {0.0f, 0.0f, -6.0f};
            break;
        case RestartKind::Corner:
            // For an away corner attacked is 0 and toAttacked is -1, so the ball starts at x = 0.5
            // and rolls at -6 m/s over x = 0 in about 0.08 s.
            from = {attacked - toAttacked * 0.5f, 0.11f, width * 0.15f};
            velocity = {toAttacked * 6.0f, 0.0f, 0.0f};
            break;
        case RestartKind::GoalKick:
            from = {own + toAttacked * 0.5f, 0.11f, width * 0.3f};
            velocity = {-toAttacked * 6.0f, 0.0f, 0.0f};
            break;
        // Kick-offs have returned above; the case only completes the switch.
        case RestartKind::KickOff:
            break;
    }
    // The reset comes first, so it cannot undo the toucher, state and velocity set after it.
    ball->ResetBall(from);
    ball->LastTouchedPlayer = toucher;
    manager->MatchFlags = MatchStatus::Playing;
    ball->rigidbody->SetVelocity(velocity);
    return true;
}

}  // namespace Morwick::Drive
