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

void ShootAI::shoot(Direction direction, float curveLevel, float difficulty) {
    if (!_ball) return;
    EventShoot();
    _isShootByAI = true;
    const bool wallDown = Wall::share && !Wall::share->IsWall();
    path_ = CreatePath(direction, curveLevel, difficulty, _ball->Position(), _ballControlLimit, wallDown, pathSettings,
                       Engine::Random::Gameplay());
    EventChangeCurveRange(path_.curveOffset);
    _index = static_cast<int>(path_.points.size()) - 1;
}

void ShootAI::Update() {
    const bool computerKeeper = !GoalKeeperHorizontalFly::share || GoalKeeperHorizontalFly::share->IsAIControl();
    if (computerKeeper && willBeShootByUser) {
        Shoot::Update();
        return;
    }
    if (!_isShooting || !_isShootByAI || !_ball) return;
    Steer();
}

void ShootAI::Steer() {
    const Vector3 ballAt = _ball->Position();
    while (_index > 0 && ballAt.z > path_.points[static_cast<size_t>(_index)].z) --_index;
    if (ballAt.z > path_.points[static_cast<size_t>(_index)].z) --_index;
    if (_index < 0) {
        _isShootByAI = false;  // Past the last point: physics alone from here.
        return;
    }
    const Vector3 point = path_.points[static_cast<size_t>(_index)];
    const Vector3 aim = _ballParent ? _ballParent->InverseTransformDirection(point - ballAt) : point - ballAt;
    const float speedZ = _ball->Velocity().z;
    const float timeToPoint = std::abs(speedZ) > 1e-3f ? std::abs(point.z - ballAt.z) / std::abs(speedZ) : 1.0f;
    SetLocalVelocity(SteerVelocity(LocalVelocity(), aim, _zVelocity, timeToPoint));
}

}  // namespace Morwick::Oruno
