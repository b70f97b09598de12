/*
 * Sets up the referees and runs their frame step. Each step processes movement first, then stops
 * the body if play is not on, or else gets a place from the target functions and moves there. A
 * lineman follows one offside line, the middle referee the ball.
 */
#include <stdexcept>

#include "match/ball/Ball.hpp"
#include "match/players/referees/LinemanReferee.hpp"
#include "match/players/referees/MiddleReferee.hpp"
#include "match/players/referees/RefereeTargets.hpp"

namespace Morwick::MatchEngine::Players {

using Enums::MatchStatus;
using PlayerController::MovementType;

AbstractReferee::AbstractReferee(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer,
                                 std::shared_ptr<Engine::Material> kitMaterial)
    : PlayerBase(gameTeam, std::move(matchPlayer), std::move(kitMaterial)) {
    if (PlayerController) PlayerController->SetPhysicsEnabled(false);
}

// The empty body keeps a call made through `PlayerBase` from running the base player step.
void AbstractReferee::Behave(bool, float, float, int, int, Enums::MatchStatus, Tactics::TeamBehaviour, float, Ball&,
                             GoalNet*, GoalNet*, std::span<PlayerBase* const>, std::span<PlayerBase* const>) {}

std::span<PlayerBase::Behaviour* const> AbstractReferee::Behaviours() {
    throw std::logic_error("A referee has no behaviour list.");
}

LinemanReferee::LinemanReferee(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer,
                               std::shared_ptr<Engine::Material> kitMaterial)
    : AbstractReferee(gameTeam, std::move(matchPlayer), std::move(kitMaterial)) {
    if (PlayerController) PlayerController->SetAsLineReferee();
}

void LinemanReferee::RefereeBehave(int fieldEndX, int fieldEndY, MatchStatus matchStatus, float deltaTime,
                                   Engine::Vector3 homeTeamOffSideLine, Engine::Vector3 awayTeamOffSideLine, Ball&) {
    // Comes before the status test, so movement is also processed in frames that end in `Stop`.
    ProcessMovement(0.0f, deltaTime);
    // The status is tested as a set of flags, so others may be set beside `Playing`.
    if (!Enums::HasFlag(matchStatus, MatchStatus::Playing)) {
        Stop(deltaTime);
        return;
    }
    const float line = Side ? awayTeamOffSideLine.x : homeTeamOffSideLine.x;
    // On a pitch 100 long, a home line at x 30 is clamped to 50, so the first lineman waits at
    // halfway until the line passes it.
    const RefereeSpot spot = LinemanSpot(Side, fieldEndX, fieldEndY, line);
    LookTo(deltaTime, spot.facing);
    MoveTo(deltaTime, spot.target, false, MovementType::BestHeCanDo);
}

void MiddleReferee::RefereeBehave(int fieldEndX, int fieldEndY, MatchStatus matchStatus, float deltaTime,
                                  Engine::Vector3, Engine::Vector3, Ball& ball) {
    ProcessMovement(0.0f, deltaTime);
    if (!Enums::HasFlag(matchStatus, MatchStatus::Playing)) {
        Stop(deltaTime);
        return;
    }
    MoveTo(deltaTime, MiddleRefereeTarget(fieldEndX, fieldEndY, ball.Position()), false, MovementType::Normal);
    FocusToBall(deltaTime, ball);
}

}  // namespace Morwick::MatchEngine::Players
