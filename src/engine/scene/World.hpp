#pragma once
// Every live scene object, the active scene and the objects kept across loads, and the frame's callbacks.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/task/Task.hpp"

namespace Engine {

class World {
public:
    /// Scenes are functions that build their objects; registered by name before they are loaded.
    using SceneBuilder = std::function<void()>;
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    /// Every registered scene's name, in name order.
    static std::vector<std::string> SceneNames();
    /// Replaces the active scene in a later frame: the old scene's objects are destroyed, those kept
    /// across loads stay, then the new scene is built. Fails when no scene has that name.
    static Task<> LoadScene(std::string name);
    /// Replaces the active scene now; for the first scene and for tests.
    static void LoadSceneNow(const std::string& name);
    static const std::string& ActiveScene();

    /// Live objects in the order they were made; with `includeInactive` also those not active.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* object : Objects()) {
            if (!object->IsAlive() || (!includeInactive && !object->ActiveInHierarchy())) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (GameObject* object : Objects()) {
            if (!object->IsAlive() || (!includeInactive && !object->ActiveInHierarchy())) continue;
            object->GetComponents(found);
        }
        return found;
    }
    static GameObject* FindWithTag(std::string_view tag);
    /// A root object of the active scene or of those kept, by name.
    static GameObject* FindRoot(std::string_view name);
    static const std::vector<GameObject*>& Objects();

    /// Tells every live component that the app went to the background or came back.
    static void BroadcastApplicationPause(bool paused);

    // Frame phases, for the frame loop.
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    /// Frees what was destroyed this frame.
    static void FreeDestroyed();
    /// Destroys every object, kept ones too, and forgets the scenes' state; for tests and shutdown.
    static void Clear();

private:
    friend class GameObject;
    friend class Component;
    static GameObject& NewObject(std::string name, Transform* parent, bool active);
    static void Register(Component& component);
    static void Bury(std::unique_ptr<GameObject> object);
};

}  // namespace Engine
