#pragma once
// Keeps a marker where the ball's current straight flight line meets the goal plane: what the keeper
// dives for.
#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/Area.hpp"

namespace Engine {
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Morwick::Oruno {

class BallTarget : public Engine::Component {
public:
    static inline Engine::Ref<BallTarget> share;
    Engine::Ref<Engine::Rigidbody> _ballRigidBody;
    Engine::Ref<Engine::Transform> _ballTarget;
    Engine::Ref<Engine::Transform> _endPoint;  ///< In the goal plane; its up axis is the plane's normal.

    void Awake() override { share = this; }
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void event_shoot() { _isShoot = true; }
    void shootFinish(bool, Area) { _isShoot = false; }

    bool _isShoot = false;
    Engine::Connection shoot_ = 0, finish_ = 0;
};

}  // namespace Morwick::Oruno
