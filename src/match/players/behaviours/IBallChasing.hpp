#pragma once
// A behaviour that goes for the ball: how far it will chase and for whom it is chasing now.
namespace Morwick::MatchEngine::Players {
class PlayerBase;
}

namespace Morwick::Players::Behaviours {

class IBallChasing {
public:
    virtual ~IBallChasing() = default;
    virtual float ChasingDistance() const = 0;  ///< Metres.
    virtual MatchEngine::Players::PlayerBase* ActivePlayer() const = 0;
};

}  // namespace Morwick::Players::Behaviours
