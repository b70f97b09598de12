/*
 * Moves a value from a start to an end over time, for floats, positions, rotations, scales and
 * colours. Each Update first advances the shared progress from the base, shapes it with an
 * optional curve or gradient, writes the result to the target and returns true once progress
 * reaches 1. Finish skips the remaining time and writes a final value directly, without touching
 * progress.
 */
#include "core/animation/Actions.hpp"

#include <limits>

namespace Morwick::Animation {

namespace Curves {
ProgressCurve Linear() {
    return [](float progress) { return progress; };
}
ProgressCurve From(Engine::KeyframeCurve curve) {
    return [curve = std::move(curve)](float progress) { return curve.Evaluate(progress); };
}
}  // namespace Curves

namespace {
// An empty curve counts as linear, so callers may leave it out.
float Apply(const ProgressCurve& curve, float progress) { return curve ? curve(progress) : progress; }
}  // namespace

// Speed is the share of the whole run covered per second: at 0.5, a step of 0.1 s adds 0.05, and
// the run takes about 2 s. The cap keeps a long frame from pushing progress past 1.
bool BaseAction::Advance(float deltaTime) {
    progress_ = std::min(progress_ + deltaTime * speed_, 1.0f);
    return progress_ >= 1.0f;
}

// A time of 4 gives a speed of 0.25. Zero or less gives infinite speed, so the first step with any
// time in it completes the timer, with no division by zero.
TimerAction::TimerAction(float time) : BaseAction(time > 0.0f ? 1.0f / time : std::numeric_limits<float>::infinity()) {}

DynamicFloatAction::DynamicFloatAction(IDynamicFloat& dynamicFloat, float start, float end, float speed,
                                       ProgressCurve curve)
    : BaseAction(speed), target_(dynamicFloat), start_(start), end_(end), curve_(std::move(curve)) {}

bool DynamicFloatAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    // The clamp holds a curve that overshoots: from 10 to 20, a curve value of 1.2 still writes
    // 20.
    target_->SetFloat(start_ + (end_ - start_) * Engine::Math::Clamp01(Apply(curve_, progress_)));
    return done;
}

// Lands on the end value whatever the curve gives at 1.
void DynamicFloatAction::Finish() { target_->SetFloat(end_); }

MovementAction::MovementAction(IMovable& movable, Engine::Vector3 targetPosition, float speed,
                               ProgressCurve movementCurve)
    : BaseAction(speed),
      target_(movable),
      start_(movable.GetPosition()),
      end_(targetPosition),
      movementCurve_(std::move(movementCurve)) {}

MovementAction::MovementAction(IMovable& movable, Engine::Vector3 targetPosition, float speed,
                               ProgressCurve movementCurve, ProgressCurve heightCurve, bool lookForwardFlag)
    : MovementAction(movable, targetPosition, speed, std::move(movementCurve)) {
    lookForward = lookForwardFlag;
    // Has to be read before the next line moves the curve away.
    useHeightCurve = static_cast<bool>(heightCurve);
    heightCurve_ = std::move(heightCurve);
}

bool MovementAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    const float t = Engine::Math::Clamp01(Apply(movementCurve_, progress_));
    Engine::Vector3 position = start_ + (end_ - start_) * t;
    // Height follows the raw progress, not the shaped t, so the arc keeps its own timing when the
    // movement curve eases.
    if (useHeightCurve) position.y += heightCurve_(progress_);
    if (lookForward) {
        // The heading runs from the target's present position to the new one, so it must be taken
        // before SetPosition below. A step too short to give a direction leaves the rotation as it
        // was.
        const Engine::Vector3 heading = position - target_->GetPosition();
        if (Engine::Math::Magnitude(heading) > Engine::Math::NormalizeEpsilon) {
            target_->SetRotation(Engine::Math::LookRotation(heading));
        }
    }
    target_->SetPosition(position);
    return done;
}

void MovementAction::Finish() { target_->SetPosition(end_); }

RotateAction::RotateAction(IRotatable& rotatable, Engine::Quaternion targetRotation, float speed, ProgressCurve curve)
    : BaseAction(speed),
      target_(rotatable),
      start_(rotatable.GetRotation()),
      end_(targetRotation),
      curve_(std::move(curve)) {}

bool RotateAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    // Unlike the other actions, the curve's value is passed on here without a clamp.
    target_->SetRotation(Engine::Math::Slerp(start_, end_, Apply(curve_, progress_)));
    return done;
}

void RotateAction::Finish() { target_->SetRotation(end_); }

ScaleAction::ScaleAction(IScalable& scalable, Engine::Vector3 targetScale, float speed, ProgressCurve scaleCurve)
    : BaseAction(speed),
      target_(scalable),
      start_(scalable.GetScale()),
      end_(targetScale),
      curve_(std::move(scaleCurve)) {}

bool ScaleAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    target_->SetScale(start_ + (end_ - start_) * Engine::Math::Clamp01(Apply(curve_, progress_)));
    return done;
}

void ScaleAction::Finish() { target_->SetScale(end_); }

ColorAction::ColorAction(IColorable& colorable, std::string colorName, float speed, Engine::Gradient gradient,
                         float intensity)
    : BaseAction(speed),
      target_(colorable),
      colorName_(std::move(colorName)),
      gradient_(std::move(gradient)),
      intensity_(intensity) {}

bool ColorAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    const Engine::Color c = gradient_.Evaluate(progress_);
    // Intensity scales the colour channels but not alpha: at 2, a red of 0.4 becomes 0.8 and the
    // opacity stays.
    target_->SetColor(colorName_, {c.r * intensity_, c.g * intensity_, c.b * intensity_, c.a});
    return done;
}

void ColorAction::Finish() { target_->SetColor(colorName_, gradient_.Evaluate(1.0f)); }

}  // namespace Morwick::Animation
