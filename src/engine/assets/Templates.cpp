/*
 * Builds objects on request by looking a key up in one process-wide map of builder functions; the
 * coroutine variant waits a frame and then takes the same path as the direct call.
 */
#include "engine/assets/Templates.hpp"

#include <map>
#include "engine/log/Log.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"

namespace Engine {
namespace {

// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

}  // namespace

void Templates::Register(std::string key, Builder builder) { Registry()[std::move(key)] = std::move(builder); }

bool Templates::Has(std::string_view key) { return Registry().contains(key); }

std::vector<std::string> Templates::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, builder] : Registry()) keys.push_back(key);
    return keys;
}

GameObject* Templates::Instantiate(std::string_view key, Transform* parent) {
    auto found = Registry().find(key);
    if (found == Registry().end()) {
        Log::Error("[Templates] no template {}", key);
        return nullptr;
    }
    return &found->second(parent);
}

Task<Ref<GameObject>> Templates::InstantiateAsync(std::string key, Ref<Transform> parent) {
    // Noted before the wait, since afterwards a parent that died and one never given both test as
    // empty.
    const bool hadParent = static_cast<bool>(parent);
    co_await NextFrame();
    if (hadParent && !parent) co_return Ref<GameObject>();  // The parent died while we waited.
    co_return Ref<GameObject>(Instantiate(key, parent.Get()));
}

}  // namespace Engine
