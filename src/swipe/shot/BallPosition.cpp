/*
 * Looks the ball up through the shared shot controller at the moment of the call, storing nothing.
 */
#include "swipe/shot/BallPosition.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "swipe/shot/Shoot.hpp"

namespace Morwick::Swipe {

Engine::Vector3 BallWorldPosition() {
    if (!Shoot::share || !Shoot::share->_ball) return Engine::Vector3(0.0f);
    return Shoot::share->_ball->Position();
}

}  // namespace Morwick::Swipe
