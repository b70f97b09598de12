#pragma once
// What an animation query can drive. Whatever implements these is the caller's: a fill bar, a canvas
// group's opacity, a camera blend, a transform.
#include <stdexcept>
#include <string_view>

#include "engine/math/Math.hpp"
#include "engine/scene/Transform.hpp"

namespace Morwick::Animation {

class IDynamicFloat {
public:
    virtual ~IDynamicFloat() = default;
    virtual float GetFloat() const = 0;
    virtual void SetFloat(float value) = 0;
};

class IRotatable {
public:
    virtual ~IRotatable() = default;
    virtual Engine::Quaternion GetRotation() const = 0;
    virtual void SetRotation(Engine::Quaternion rotation) = 0;
};

/// Every movable can also be turned, so a move can face where it goes.
class IMovable : public IRotatable {
public:
    virtual Engine::Vector3 GetPosition() const = 0;
    virtual void SetPosition(Engine::Vector3 position) = 0;
};

class IScalable {
public:
    virtual ~IScalable() = default;
    virtual Engine::Vector3 GetScale() const = 0;
    virtual void SetScale(Engine::Vector3 scale) = 0;
};

class IColorable {
public:
    virtual ~IColorable() = default;
    virtual void SetColor(std::string_view colorName, Engine::Color color) = 0;
};

/// Moves, turns and scales a transform in world space; its actions end quietly once the transform is gone.
class TransformTarget final : public IMovable, public IScalable {
public:
    explicit TransformTarget(Engine::Transform& transform) : transform_(&transform) {}

    Engine::Vector3 GetPosition() const override { return Live().Position(); }
    void SetPosition(Engine::Vector3 position) override { Live().SetPosition(position); }
    Engine::Quaternion GetRotation() const override { return Live().Rotation(); }
    void SetRotation(Engine::Quaternion rotation) override { Live().SetRotation(rotation); }
    Engine::Vector3 GetScale() const override { return Live().LocalScale(); }
    void SetScale(Engine::Vector3 scale) override { Live().SetLocalScale(scale); }

private:
    Engine::Transform& Live() const {
        Engine::Transform* transform = transform_.Get();
        if (!transform) throw std::runtime_error("[TransformTarget] the transform is gone");
        return *transform;
    }
    Engine::Ref<Engine::Transform> transform_;  ///< Using it once it is gone throws, which ends the query.
};

}  // namespace Morwick::Animation
