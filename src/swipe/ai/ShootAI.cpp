/*
 * Adds a computer shooter on top of Shoot. A computer shot plans its path once, then Update steers
 * the ball from point to point, walking _index down from the ball end of _ballPath to the goal end
 * at 0. The _isShootByAI flag marks that steering as active; it ends at a reset or once the ball
 * passes the last point.
 */
#include "swipe/ai/ShootAI.hpp"

#include <cmath>

#include "engine/physics/Rigidbody.hpp"
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"
#include "swipe/wall/Wall.hpp"

namespace Morwick::Oruno {

using Engine::Vector3;

void ShootAI::Awake() {
    Shoot::Awake();
    shareAI = this;
    _shootDirection = Direction::Both;
}

void ShootAI::Start() {
    Shoot::Start();
    _isShootByAI = false;
    _multiSelection = Owner().GetComponent<MyMultiSelection>();
    if (_multiSelection) _multiSelection->_gos.clear();
}

void ShootAI::goalEvent(bool isGoal, Area area) { Shoot::goalEvent(isGoal, area); }

void ShootAI::reset() {
    Shoot::reset();
    _isShootByAI = false;
}

void ShootAI::reset(float x, float z) {
    Shoot::reset(x, z);
    _isShootByAI = false;
}

void ShootAI::shoot(Direction shootDirection, float curveLevel, float difficulty) {
    if (!_ball) return;
    // Listeners hear of the shot before its path exists, so LastPath and BallPath still describe
    // the previous shot during this event.
    EventShoot();
    _isShootByAI = true;
    _ballPath.clear();
    _ballPath = createPath(shootDirection, curveLevel, difficulty, _ball->Position());
    // CreatePath always returns at least one point, so the index starts at 0 or above.
    _index = static_cast<int>(_ballPath.size()) - 1;
    if (_multiSelection) {
        _multiSelection->count = static_cast<int>(_ballPath.size());
        _multiSelection->Replace(_ballPath);
    }
}

std::vector<Vector3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty, Vector3 ballPostion) {
    // With no wall in the scene, or the wall up, the heights come from the table.
    const bool wallDown = Wall::share && !Wall::share->IsWall();
    path_ = CreatePath(direction, curveLevel, difficulty, ballPostion, _ballControlLimit, wallDown, pathSettings,
                       Engine::Random::Gameplay());
    _maxLeft = path_._maxLeft;
    _maxRight = path_._maxRight;
    _debugPath = path_.samples;
    ++pathsPlanned_;
    EventChangeCurveRange(path_.curveOffset);
    return path_.points;
}

void ShootAI::Update() {
    const bool computerKeeper = !GoalKeeperHorizontalFly::share || GoalKeeperHorizontalFly::share->IsAIControl();
    // Here the user's swipe drives the ball, so the base class does the whole update and no
    // steering runs.
    if (computerKeeper && willBeShootByUser) {
        Shoot::Update();
        return;
    }
    if (!_isShooting || !_isShootByAI || !_ball) return;
    Steer();
}

void ShootAI::Steer() {
    const Vector3 ballAt = _ball->Position();
    while (_index > 0 && ballAt.z > _ballPath[static_cast<size_t>(_index)].z) --_index;
    // The loop above stops at index 0, so only a ball already past point 0 gets to -1 here. The
    // early return below then keeps -1 from being used as an index, and clearing the flag keeps
    // Steer from running again.
    if (ballAt.z > _ballPath[static_cast<size_t>(_index)].z) --_index;
    if (_index < 0) {
        _isShootByAI = false;  // Past the last point: physics alone from here.
        return;
    }
    const Vector3 point = _ballPath[static_cast<size_t>(_index)];
    // Velocities are set in the ball parent's frame, so the direction is turned into it as well;
    // without a parent, world axes serve.
    const Vector3 aim = _ballParent ? _ballParent->InverseTransformDirection(point - ballAt) : point - ballAt;
    const float speedZ = _ball->Velocity().z;
    // A ball that has all but stopped along z takes the whole blend toward the path.
    _remainTimeToNextPointZ = std::abs(speedZ) > 1e-3f ? std::abs(point.z - ballAt.z) / std::abs(speedZ) : 1.0f;
    const Vector3 toward = Engine::Math::Normalized(aim);
    if (toward.z > 1e-4f) yVelocityTarget = _zVelocity * toward.y / toward.z;
    SetLocalVelocity(SteerVelocity(LocalVelocity(), aim, _zVelocity, _remainTimeToNextPointZ));
}

}  // namespace Morwick::Oruno
