#pragma once
// Adapters that let animation queries drive interface objects: a canvas group's opacity and a rectangle's
// anchored position, rotation and scale. Each holds a checked handle; once its object is gone, using it
// throws, which ends the query quietly.
#include "core/animation/AnimationTargets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Morwick::UI::Animators {

class UIAlphaAnimation final : public Animation::IDynamicFloat {
public:
    explicit UIAlphaAnimation(Engine::CanvasGroup& group) : group_(&group) {}
    float GetFloat() const override;
    void SetFloat(float value) override;

private:
    Engine::Ref<Engine::CanvasGroup> group_;
};

/// Position is (anchored x, anchored y, 0); a z given is ignored.
class UIRectMovementAnimation final : public Animation::IMovable {
public:
    explicit UIRectMovementAnimation(Engine::RectTransform& rect) : rect_(&rect) {}
    Engine::Vector3 GetPosition() const override;
    void SetPosition(Engine::Vector3 position) override;
    Engine::Quaternion GetRotation() const override;
    void SetRotation(Engine::Quaternion rotation) override;

private:
    Engine::Ref<Engine::RectTransform> rect_;
};

class UIRectRotateAnimation final : public Animation::IRotatable {
public:
    explicit UIRectRotateAnimation(Engine::RectTransform& rect) : rect_(&rect) {}
    Engine::Quaternion GetRotation() const override;
    void SetRotation(Engine::Quaternion rotation) override;

private:
    Engine::Ref<Engine::RectTransform> rect_;
};

class UIRectScaleAnimation final : public Animation::IScalable {
public:
    explicit UIRectScaleAnimation(Engine::RectTransform& rect) : rect_(&rect) {}
    Engine::Vector3 GetScale() const override;
    void SetScale(Engine::Vector3 scale) override;

private:
    Engine::Ref<Engine::RectTransform> rect_;
};

}  // namespace Morwick::UI::Animators
