#pragma once
// The kinds of action: wait, drive a float, move, rotate, scale, colour. Start values are read from the
// target when the action is made, not when its query starts.
#include <optional>
#include <string>

#include "core/animation/AnimationTargets.hpp"
#include "core/animation/BaseAction.hpp"
#include "engine/math/Curve.hpp"

namespace Morwick::Animation {

namespace Curves {
/// The identity: progress as it is.
ProgressCurve Linear();
/// A keyframe curve read as a function of progress.
ProgressCurve From(Engine::KeyframeCurve curve);
}  // namespace Curves

/// Waits `time` seconds; of 0 seconds, it is done on its first step.
class TimerAction final : public BaseAction {
public:
    explicit TimerAction(float time);
    bool Update(float deltaTime) override { return Advance(deltaTime); }
    void Finish() override { progress_ = 1.0f; }
};

/// Drives a float from `start` to `end` along `curve` (clamped to 0..1).
class DynamicFloatAction final : public BaseAction {
public:
    DynamicFloatAction(IDynamicFloat& dynamicFloat, float start, float end, float speed, ProgressCurve curve);
    bool Update(float deltaTime) override;
    void Finish() override;

private:
    ActionTarget<IDynamicFloat> target_;
    float start_;
    float end_;
    ProgressCurve curve_;
};

/// Moves to `targetPosition` along `movementCurve` (clamped); a height curve adds to y unclamped, and
/// `lookForward` turns the object along each step's movement before it moves.
class MovementAction final : public BaseAction {
public:
    MovementAction(IMovable& movable, Engine::Vector3 targetPosition, float speed, ProgressCurve movementCurve);
    MovementAction(IMovable& movable, Engine::Vector3 targetPosition, float speed, ProgressCurve movementCurve,
                   ProgressCurve heightCurve, bool lookForward);
    bool Update(float deltaTime) override;
    void Finish() override;

    bool lookForward = false;
    bool useHeightCurve = false;

private:
    ActionTarget<IMovable> target_;
    Engine::Vector3 start_;
    Engine::Vector3 end_;
    ProgressCurve movementCurve_;
    ProgressCurve heightCurve_;
};

/// Turns to `targetRotation` by spherical blending along `curve`.
class RotateAction final : public BaseAction {
public:
    RotateAction(IRotatable& rotatable, Engine::Quaternion targetRotation, float speed, ProgressCurve curve);
    bool Update(float deltaTime) override;
    void Finish() override;

private:
    ActionTarget<IRotatable> target_;
    Engine::Quaternion start_;
    Engine::Quaternion end_;
    ProgressCurve curve_;
};

/// Scales to `targetScale` along `scaleCurve` (clamped).
class ScaleAction final : public BaseAction {
public:
    ScaleAction(IScalable& scalable, Engine::Vector3 targetScale, float speed, ProgressCurve scaleCurve);
    bool Update(float deltaTime) override;
    void Finish() override;

private:
    ActionTarget<IScalable> target_;
    Engine::Vector3 start_;
    Engine::Vector3 end_;
    ProgressCurve curve_;
};

/// Sets the colour `colorName` to the gradient at the progress, rgb times `intensity`; finishing sets the
/// gradient's end without the intensity.
class ColorAction final : public BaseAction {
public:
    ColorAction(IColorable& colorable, std::string colorName, float speed, Engine::Gradient gradient, float intensity);
    bool Update(float deltaTime) override;
    void Finish() override;

private:
    ActionTarget<IColorable> target_;
    std::string colorName_;
    Engine::Gradient gradient_;
    float intensity_;
};

}  // namespace Morwick::Animation
