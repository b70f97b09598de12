#pragma once
// The referee in the middle: keeps his distance from the ball on the side of the centre spot.
#include "match/players/referees/AbstractReferee.hpp"

namespace Morwick::MatchEngine::Players {

class MiddleReferee : public AbstractReferee {
public:
    using AbstractReferee::AbstractReferee;

    void RefereeBehave(int fieldEndX, int fieldEndY, Enums::MatchStatus matchStatus, float deltaTime,
                       Engine::Vector3 homeTeamOffSideLine, Engine::Vector3 awayTeamOffSideLine, Ball& ball) override;
};

}  // namespace Morwick::MatchEngine::Players
