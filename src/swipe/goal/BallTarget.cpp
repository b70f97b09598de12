/*
 * Between a kick and its verdict, each physics step projects the ball's present velocity onto the
 * goal plane and moves the marker there; the two event connections switch this on and off.
 */
#include "swipe/goal/BallTarget.hpp"

#include "engine/math/Plane.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/Transform.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/shot/ShootEvents.hpp"

namespace Morwick::Oruno {

using Engine::Vector3;

void BallTarget::Start() {
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { event_shoot(); });
    finish_ =
        GoalDetermine::EventFinishShoot.Connect(this, [this](bool isGoal, Area area) { shootFinish(isGoal, area); });
}

void BallTarget::OnDestroy() {
    ShootEvents::EventShoot.Disconnect(shoot_);
    GoalDetermine::EventFinishShoot.Disconnect(finish_);
}

void BallTarget::FixedUpdate() {
    if (!_isShoot || !_ballRigidBody || !_ballTarget || !_endPoint) return;
    const Vector3 velocity = _ballRigidBody->Velocity();
    const Vector3 at = _ballRigidBody->Position();
    // A nearly still ball has no usable direction, so the marker goes to the world origin.
    if (Engine::Math::SqrMagnitude(velocity) <= 0.001f) {
        _ballTarget->SetPosition(Vector3(0.0f));
        return;
    }
    const Engine::Plane plane(_endPoint->Up(), _endPoint->Position());
    const Engine::LineHit hit = Engine::IntersectLine(plane, at, velocity);
    if (hit.kind == Engine::LineHit::Kind::Point) {
        // Limits x and y only: a hit at x 7, y -0.4 puts the marker at x 5, y 0.
        _ballTarget->SetPosition(
            {Engine::Math::Clamp(hit.point.x, -5.0f, 5.0f), Engine::Math::Clamp(hit.point.y, 0.0f, 3.0f), hit.point.z});
    } else {
        // No single crossing point, so use the ball's x and y at the goal's depth.
        _ballTarget->SetPosition({at.x, at.y, _endPoint->Position().z});
    }
}

}  // namespace Morwick::Oruno
