#pragma once
// Keeps its object at a target plus an offset each frame, optionally keeping its own height. It moves in the
// late step, once the game has moved its bodies and ball for the frame, so it never trails what it follows.
#include "engine/math/Math.hpp"
#include "engine/scene/Transform.hpp"

namespace Morwick::Utilities {

class FollowTarget : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;  ///< Nothing happens while it is empty.
    Engine::Vector3 offset{0.0f};
    bool ignoreY = false;  ///< Start from the object's own height rather than the target's.

    void SetTarget(Engine::Transform* newTarget) { target = newTarget; }
    void LateUpdate() override;
};

}  // namespace Morwick::Utilities
