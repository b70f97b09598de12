#pragma once
// The three referees: player objects without a side or a behaviour list, moved by the match manager after
// both sides have stepped, following the ball and the offside lines. Built with the roles.
#include "match/players/PlayerBase.hpp"

namespace Morwick::MatchEngine::Players {

class AbstractReferee : public PlayerBase {
public:
    using PlayerBase::PlayerBase;
    /// One frame: `homeAttackLine` is the line the home side's attackers respect (`offsideLine2`),
    /// `awayAttackLine` the away side's (`offsideLine1`).
    virtual void RefereeBehave(int fieldEndX, int fieldEndY, Enums::MatchStatus matchStatus, float deltaTime,
                               Engine::Vector3 homeAttackLine, Engine::Vector3 awayAttackLine, Ball& ball) = 0;
};

}  // namespace Morwick::MatchEngine::Players
