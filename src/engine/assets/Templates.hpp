#pragma once
// Templates: objects built by C++ functions registered under a key, in place of prefab files.
//
// A key is usually the resource path that the game asks for ("InputMobile", "UI/InputPointer"). The
// builder makes the object under `parent`, fully wired, and returns it; the object is active unless the
// builder deactivates it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/scene/GameObject.hpp"
#include "engine/task/Task.hpp"

namespace Engine {

class Templates {
public:
    using Builder = std::function<GameObject&(Transform* parent)>;

    /// Registering a key twice replaces the builder (tests use this to stub one).
    static void Register(std::string key, Builder builder);
    static bool Has(std::string_view key);
    /// Keys in name order.
    static std::vector<std::string> Keys();

    /// Builds the template, or logs an error and returns null when the key is unknown.
    static GameObject* Instantiate(std::string_view key, Transform* parent = nullptr);
    /// Builds it in a later frame, as a streamed load would. Empty when the key is unknown.
    static Task<Ref<GameObject>> InstantiateAsync(std::string key, Ref<Transform> parent = {});
};

}  // namespace Engine
