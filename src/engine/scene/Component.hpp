#pragma once
// A component: behaviour attached to a scene object, driven by the frame loop through its callbacks.
//
// Order for one component: Awake when its object is first active in the hierarchy (so a template can set
// fields on an inactive object before it wakes), OnEnable whenever it becomes active and enabled, Start once
// before its first Update, then FixedUpdate per physics step, Update and LateUpdate per frame; OnDisable
// when it stops being active and enabled; OnDestroy last. Only callbacks a class overrides are ever called.
#include <type_traits>

#include "engine/scene/Object.hpp"
#include "engine/task/Task.hpp"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, alive and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Runs a routine that ends when this component is disabled or destroyed.
    void StartRoutine(Task<> routine);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Contacts of this object's rigid body, reported once per physics step after the step.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// Another collider overlapping one of this object's triggers (or this object's collider entering one).
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}

    /// Which callbacks a class overrides, found when it is added.
    enum Callback : uint8_t { UpdateCallback = 1, FixedUpdateCallback = 2, LateUpdateCallback = 4 };
    template <class T>
    static constexpr uint8_t CallbacksOf() {
        uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) mask |= UpdateCallback;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
            mask |= FixedUpdateCallback;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
            mask |= LateUpdateCallback;
        return mask;
    }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  ///< OnEnable ran and OnDisable has not yet.
    uint8_t callbacks_ = 0;
};

}  // namespace Engine
