#include "swipe/goal/GoalDetermine.hpp"

#include "engine/animation/tween/Tweens.hpp"
#include "engine/scene/Time.hpp"
#include "swipe/flow/RunAfter.hpp"
#include "swipe/shot/ShootEvents.hpp"

namespace Morwick::Oruno {

using Engine::Vector3;

void GoalDetermine::Awake() {
    share = this;
    if (goalSuccessIcon) goalSuccessIcon->SetActive(false);
}

void GoalDetermine::Start() {
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { eventShoot(); });
}

void GoalDetermine::OnDestroy() { ShootEvents::EventShoot.Disconnect(shoot_); }

void GoalDetermine::eventShoot() {
    if (!ball) return;
    previous_ = ball->Position();
    judge_.Begin(previous_);
}

void GoalDetermine::Update() {
    if (!judge_.Judging() || !ball) return;
    const float dt = Engine::Time::DeltaTime();
    const Vector3 position = ball->Position();
    // Speed from the frame's travel: the judge must not depend on how the ball is moved.
    const Vector3 velocity = dt > 0.0f ? (position - previous_) / dt : Vector3(0.0f);
    previous_ = position;
    if (dt <= 0.0f) return;
    if (auto verdict = judge_.Step(position, Engine::Math::SqrMagnitude(velocity), dt, mouth, areas)) {
        Announce(*verdict);
    }
}

void GoalDetermine::Announce(const Verdict& verdict) {
    ++(verdict.isGoal ? goals_ : misses_);
    if (verdict.isGoal) setGoalSuccesIcon(verdict.area, verdict.iconPoint);
    EventFinishShoot(verdict.isGoal, verdict.area);
    if (!verdict.isGoal) return;
    for (auto& effect : goalVfx) {
        if (effect) effect->SetActive(true);
    }
}

void GoalDetermine::HideGoalVfx() {
    for (auto& effect : goalVfx) {
        if (effect) effect->SetActive(false);
    }
}

void GoalDetermine::setGoalSuccesIcon(Area area, Vector3 point) {
    if (goalSuccessIcon) {
        Engine::Transform& icon = goalSuccessIcon->GetTransform();
        goalSuccessIcon->SetActive(true);
        icon.SetPosition(point);
        icon.SetLocalScale({0.6f, 0.6f, 1.0f});
        Engine::Ref<Engine::GameObject> shown = goalSuccessIcon;
        Engine::Tweens::Scale(icon, {0.9f, 0.9f, 1.0f}, 1.0f).OnComplete([shown] {
            if (shown) shown->SetActive(false);
        });
        if (iconCritical) iconCritical->SetActive(IsMarkedArea(area));
    }
    flashingHighScoreAreas();
}

void GoalDetermine::flashingHighScoreAreas() {
    for (auto& highlight : highlights) {
        if (highlight) highlight->SetActive(true);
    }
    RunAfter::Run(
        this,
        [lights = highlights] {
            for (auto& highlight : lights) {
                if (highlight) highlight->SetActive(false);
            }
        },
        flashSeconds);
}

}  // namespace Morwick::Oruno
