#pragma once
// Spins its object about one of its own axes, by scaled time.
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Morwick::Utilities {

class Rotate : public Engine::Component {
public:
    float speed = 0.0f;                       ///< Degrees per second of game time.
    Engine::Vector3 axis = Engine::Math::Up;  ///< In the object's own axes.

    void Update() override;
};

}  // namespace Morwick::Utilities
