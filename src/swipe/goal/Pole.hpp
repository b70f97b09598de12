#pragma once
// A goal post: tells the judge that the ball touched it, rings, and stops the keeper's hands reaching.
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/Area.hpp"

namespace Morwick::Oruno {

class Pole : public Engine::Component {
public:
    Area _myPole = Area::CornerLeft;  ///< The area this post belongs to.
    /// The ball touched this post at `contact`.
    void BallTouched(Engine::Vector3 contact);
};

}  // namespace Morwick::Oruno
