#pragma once
// The three referees: player objects without a side or a behaviour list, moved by the match manager after
// both sides have stepped, following the ball and the offside lines. Their bodies never have physics on,
// and they never touch the ball.
#include "match/players/PlayerBase.hpp"

namespace Morwick::MatchEngine::Players {

class AbstractReferee : public PlayerBase {
public:
    /// `gameTeam` is none for a referee; the body's physics is switched off at once.
    AbstractReferee(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer,
                    std::shared_ptr<Engine::Material> kitMaterial);

    /// Referees belong to no side's step: nothing happens here.
    void Behave(bool isInputControlled, float time, float deltaTime, int fieldEndX, int fieldEndY,
                Enums::MatchStatus matchStatus, Tactics::TeamBehaviour tactics, float offsideLine, Ball& ball,
                GoalNet* goalNet, GoalNet* targetGoalNet, std::span<PlayerBase* const> teammates,
                std::span<PlayerBase* const> opponents) override;
    /// A referee has no behaviour list; asking for one throws `std::logic_error`.
    std::span<Behaviour* const> Behaviours() override;

    /// One frame: `homeTeamOffSideLine` is the marker the home side's attackers respect (`offsideLine2`),
    /// `awayTeamOffSideLine` the away side's (`offsideLine1`); only their x is read.
    virtual void RefereeBehave(int fieldEndX, int fieldEndY, Enums::MatchStatus matchStatus, float deltaTime,
                               Engine::Vector3 homeTeamOffSideLine, Engine::Vector3 awayTeamOffSideLine,
                               Ball& ball) = 0;
};

}  // namespace Morwick::MatchEngine::Players
