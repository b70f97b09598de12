#pragma once
// An input behaviour armed by the user's side: the human listener triggers it with a direction, and the
// player's next behaviour run carries it out.
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine::Players::InputBehaviours {

class IInputBehaviour {
public:
    virtual ~IInputBehaviour() = default;
    virtual bool IsTriggered() const = 0;
    virtual void SetTriggered(bool triggered) = 0;
    /// Pitch direction of the stick (length 0..1) when the action was given.
    virtual Engine::Vector3 InputDirection() const = 0;
    virtual void SetInputDirection(Engine::Vector3 direction) = 0;
};

}  // namespace Morwick::MatchEngine::Players::InputBehaviours
