#pragma once
// Where the mode's ball is now, for parts that only need its place.
#include "engine/math/Math.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

/// The shot controller's ball, or the origin when there is none.
Engine::Vector3 BallWorldPosition();

}  // namespace Morwick::Swipe
