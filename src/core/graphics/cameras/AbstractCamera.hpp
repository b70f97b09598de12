#pragma once
// Code's way to the two cameras of a scene: `MainCamera::Current()->Camera` is the 3D match camera,
// `UICamera::Current()->Camera` the interface camera. Each sits on the camera's own object.
#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Graphics::Cameras {

template <class T>
class AbstractCamera : public Utilities::SceneObjectSingleton<T> {
public:
    /// The camera component of the same object; empty when the object has none.
    Engine::Ref<Engine::Camera> Camera;

    void Awake() override { Validate(); }

    /// Finds the camera of its own object again: call after adding the camera later.
    virtual void Validate() {
        Camera = Engine::Ref<Engine::Camera>(this->Owner().template GetComponent<Engine::Camera>());
    }
};

class MainCamera final : public AbstractCamera<MainCamera> {};
class UICamera final : public AbstractCamera<UICamera> {};

}  // namespace Morwick::Graphics::Cameras
