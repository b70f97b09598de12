#include "swipe/camera/SlowMotion.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/shot/ShootEvents.hpp"

namespace Morwick::Swipe {

void SlowMotion::Awake() {
    share = this;
    GetTransform().SetPosition(Engine::Vector3(0.0f));
}

void SlowMotion::Start() {
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { eventShootStart(); });
    // Slowing a ball that is already in the net or gone wide shows nothing: only a live shot slows.
    finish_ = GoalDetermine::EventFinishShoot.Connect(this, [this](bool, Area) { clock_.Disarm(); });
}

void SlowMotion::FixedUpdate() {
    if (!ball) {
        Engine::Time::SetTimeScale(1.0f);
        return;
    }
    const float distance = Engine::Math::Distance(ball->Position(), GetTransform().Position());
    Engine::Time::SetTimeScale(clock_.Step(distance, Engine::Time::FixedDeltaTime(), settings));
}

void SlowMotion::OnDestroy() {
    ShootEvents::EventShoot.Disconnect(shoot_);
    GoalDetermine::EventFinishShoot.Disconnect(finish_);
    // Leaving the scene paused or slowed would freeze every game-time wait of the next one.
    Engine::Time::SetTimeScale(1.0f);
}

void SlowMotion::reset() {
    clock_.Reset();
    SetEnabled(true);
    Engine::Time::SetTimeScale(1.0f);
}

void SlowMotion::pause() {
    _currentTimeScale = Engine::Time::TimeScale();
    SetEnabled(false);
    Engine::Time::SetTimeScale(0.0f);
}

void SlowMotion::unPause() {
    SetEnabled(true);
    Engine::Time::SetTimeScale(_currentTimeScale);
}

}  // namespace Morwick::Swipe
