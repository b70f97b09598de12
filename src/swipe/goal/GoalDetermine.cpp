/*
 * Runs one shot at a time: the kick event starts the judge, Update feeds it positions and a speed
 * worked out from them, and Announce takes the verdict it returns. Announce updates the tally and
 * icon, then raises the event, then lights the goal effects. The icon and highlights play out in
 * tweens whose callbacks check a Ref to this component before using it. The effects in goalVfx
 * stay on until HideGoalVfx is called.
 */
#include "swipe/goal/GoalDetermine.hpp"

#include "engine/animation/tween/Tweens.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Time.hpp"
#include "swipe/shot/ShootEvents.hpp"

namespace Morwick::Oruno {

using Engine::Vector3;

void GoalDetermine::Awake() {
    share = this;
    if (_goalSuccessIcon) _goalSuccessIcon->SetActive(false);
}

void GoalDetermine::Start() {
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { eventShoot(); });
}

void GoalDetermine::OnDestroy() { ShootEvents::EventShoot.Disconnect(shoot_); }

void GoalDetermine::eventShoot() {
    if (!_ball) return;
    // Without this the first frame's speed would be measured from a position left over from before
    // the kick.
    previous_ = _ball->Position();
    judge_.Begin(previous_);
}

void GoalDetermine::Update() {
    if (!judge_.Judging() || !_ball) return;
    const float dt = Engine::Time::DeltaTime();
    const Vector3 position = _ball->Position();
    // Speed from the frame's travel: the judge must not depend on how the ball is moved.
    const Vector3 velocity = dt > 0.0f ? (position - previous_) / dt : Vector3(0.0f);
    // Moves on even when the frame has no length, so travel in such a frame is not added to the
    // next frame's speed.
    previous_ = position;
    if (dt <= 0.0f) return;
    if (auto verdict = judge_.Step(position, Engine::Math::SqrMagnitude(velocity), dt, mouth, areas)) {
        Announce(*verdict);
    }
}

void GoalDetermine::Announce(const Verdict& verdict) {
    // Counted before the event, so a handler that reads Goals or Misses finds this shot included.
    ++(verdict.isGoal ? goals_ : misses_);
    if (verdict.isGoal) setGoalSuccesIcon(verdict.area, verdict.iconPoint);
    EventFinishShoot(verdict.isGoal, verdict.area);
    if (!verdict.isGoal) return;
    // Lit after the event is raised, so a handler that calls HideGoalVfx does not put out this
    // goal's effects.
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
    if (_goalSuccessIcon) {
        Engine::Transform& icon = _goalSuccessIcon->GetTransform();
        _goalSuccessIcon->SetActive(true);
        icon.SetPosition(point);
        if (_matCenter) {
            const bool plain = area == Area::None || area == Area::Normal;
            _matCenter->SetMainTexture(plain ? _centerNormal : _centerCritical);
        }
        icon.SetLocalScale({0.6f, 0.6f, 1.0f});
        Engine::Ref<GoalDetermine> self = this;
        Engine::Tweens::Scale(icon, {0.9f, 0.9f, 1.0f}, 1.0f).OnComplete([self] {
            if (self) self->animationFinished();
        });
        // Sets the starting alpha at once, as an earlier goal's fade leaves the material at 0. The
        // alpha then rises for 0.5 s and complete1 lowers it for 0.5 s, matching the 1 s growth
        // after which the icon is hidden.
        onUpdateColor(0.5f);
        Engine::Tweens::Float(0.5f, 1.0f, 0.5f,
                              [self](float alpha) {
                                  if (self) self->onUpdateColor(alpha);
                              })
            .SetEase(Engine::Ease::InCubic)
            .SetTarget(self)
            .OnComplete([self] {
                if (self) self->complete1();
            });
    }
    flashingHighScoreAreas();
}

void GoalDetermine::onUpdateColor(float alpha) {
    if (!_matCenter) return;
    Engine::Color color = _matCenter->GetColor();
    color.a = alpha;
    _matCenter->SetColor(color);
}

void GoalDetermine::complete1() {
    Engine::Ref<GoalDetermine> self = this;
    Engine::Tweens::Float(1.0f, 0.0f, 0.5f,
                          [self](float alpha) {
                              if (self) self->onUpdateColor(alpha);
                          })
        .SetEase(Engine::Ease::OutCubic)
        .SetTarget(self);
}

void GoalDetermine::animationFinished() {
    if (_goalSuccessIcon) _goalSuccessIcon->SetActive(false);
}

namespace {
constexpr float kFlashAlpha = 50.0f / 255.0f;

void SetAlpha(const Engine::Ref<Engine::Renderer>& renderer, float alpha) {
    if (!renderer || !renderer->SharedMaterial()) return;
    // Writes to the shared material, so one call changes whatever renderers use it; the flash
    // therefore sets one renderer per material.
    Engine::Material& material = *renderer->SharedMaterial();
    Engine::Color color = material.GetColor();
    color.a = alpha;
    material.SetColor(color);
}
}  // namespace

void GoalDetermine::SetEffectsActive(bool active) {
    for (const auto* effect : {&_effectTop, &_effectLeft, &_effectCornerLeft, &_effectCornerRight, &_effectRight}) {
        if (*effect) (*effect)->Owner().SetActive(active);
    }
}

void GoalDetermine::flashingHighScoreAreas() {
    SetEffectsActive(true);
    SetAlpha(_effectTop, kFlashAlpha);
    SetAlpha(_effectCornerLeft, kFlashAlpha);
    Engine::Ref<GoalDetermine> self = this;
    // Holds for 0.5 s and fades for 1.5 s, so the highlights go off 2 s after the goal.
    Engine::Tweens::Float(kFlashAlpha, 0.0f, 1.5f,
                          [self](float alpha) {
                              if (self) self->onUpdateFlashing(alpha);
                          })
        .SetDelay(0.5f)
        .SetTarget(self)
        .OnComplete([self] {
            if (self) self->completeFlashing();
        });
}

void GoalDetermine::onUpdateFlashing(float alpha) {
    SetAlpha(_effectTop, alpha);
    SetAlpha(_effectCornerLeft, kFlashAlpha);
}

void GoalDetermine::completeFlashing() { SetEffectsActive(false); }

}  // namespace Morwick::Oruno
