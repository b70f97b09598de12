#pragma once
// A scene object: a name, a transform, a tag, a layer and components. Made by `GameObject::Create` or a
// template, destroyed by `Destroy`; the World owns it. Its memory lives until the end of the frame in
// which it was destroyed, so code that destroys its own object may finish its callback.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

class World;

class GameObject final : public Object {
public:
    /// A new object, active unless told otherwise, under `parent` or at the root of the active scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr, bool active = true);
    /// Runs the disable and destroy callbacks of it, its components and its children now; frees them at
    /// the end of the frame. Destroying what is already destroyed does nothing.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    Transform& GetTransform() const { return *transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// Sets the layer of this object and all below it.
    void SetLayerRecursively(int layer);

    /// Keeps this root object, and all below it, alive across scene loads.
    void DontDestroyOnLoad();
    bool Persistent() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::CallbacksOf<T>());
        return added;
    }

    /// The first live component of that type (or derived from it), or null. The last few answers are
    /// remembered until a component is added or destroyed: interface passes ask the same every frame.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : lookups_) {
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        }
        T* found = nullptr;
        for (const auto& component : components_) {
            if (!component->IsAlive()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found = typed;
                break;
            }
        }
        Remember(type, found);
        return found;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components_) {
            if (!component->IsAlive()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
        }
    }
    /// Searches this object, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform_->Children()) {
            if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        GetComponents(out);
        for (Transform* child : transform_->Children()) child->Owner().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* at = transform_; at; at = at->Parent()) {
            if (T* found = at->Owner().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component, uint8_t callbacks);
    void Activate();    ///< Wakes and enables what is now active in the hierarchy.
    void Deactivate();  ///< Disables what was active.
    void Kill();        ///< Destroy callbacks and handles, for this object and below.

    struct Lookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;  ///< A T* of that type, kept as void* so interfaces come back unchanged.
    };
    void Remember(const std::type_info* type, void* found) const {
        lookups_[nextLookup_] = {type, found};
        nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % lookups_.size());
    }
    void ForgetLookups() { lookups_.fill({}); }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<Lookup, 12> lookups_{};  // Room for all that one interface pass asks.
    mutable uint8_t nextLookup_ = 0;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool persistent_ = false;
    // Whether every object up the chain is active, as of `activeEpoch_`. Any change of an active flag or a
    // parent anywhere moves the epoch on, so the walk up runs once per object between changes.
    bool ChainActive() const;
    mutable uint64_t activeEpoch_ = 0;
    mutable bool chainActive_ = false;
    static inline uint64_t hierarchyEpoch_ = 1;
};

/// Named layers: 0 "Default" and 5 "UI" are built in; other names get the next free number.
namespace Layers {
int Index(std::string_view name);
int Mask(std::initializer_list<std::string_view> names);
inline constexpr int Everything = ~0;
}  // namespace Layers

}  // namespace Engine
