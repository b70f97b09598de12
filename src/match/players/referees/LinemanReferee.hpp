#pragma once
// A lineman: runs his touchline level with one side's offside line, facing the pitch.
#include "match/players/referees/AbstractReferee.hpp"

namespace Morwick::MatchEngine::Players {

class LinemanReferee : public AbstractReferee {
public:
    /// Dresses and animates the body as a line referee.
    LinemanReferee(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer,
                   std::shared_ptr<Engine::Material> kitMaterial);

    /// False: the first lineman (follows the home attack line); true: the second (the away one).
    bool Side = false;

    void RefereeBehave(int fieldEndX, int fieldEndY, Enums::MatchStatus matchStatus, float deltaTime,
                       Engine::Vector3 homeTeamOffSideLine, Engine::Vector3 awayTeamOffSideLine, Ball& ball) override;
};

}  // namespace Morwick::MatchEngine::Players
