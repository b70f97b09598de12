/*
 * Maps shader property names to integer ids and stores the global values set for all shaders.
 * Setters find or add a slot by id through `GlobalSlot`; getters look it up with `FindGlobal` and
 * return the fallback, or null for a texture, when the slot is absent or holds the other kind.
 * Both stores last for the whole run and have no locking, so calls must not overlap across
 * threads.
 */
#include "engine/render/Shader.hpp"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/render/GlobalValues.hpp"

namespace Engine {

namespace {
// With `is_transparent` here and `std::equal_to<>` in the map, `find` takes a `string_view`
// without building a string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
std::unordered_map<std::string, int, NameHash, std::equal_to<>>& Ids() {
    static std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
    return ids;
}
}  // namespace

int Shader::PropertyToId(std::string_view name) {
    auto& ids = Ids();
    if (auto found = ids.find(name); found != ids.end()) return found->second;
    // Names are never removed, so the size plus one is always unused: the first name gets 1, the
    // second 2.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

namespace Detail {
std::vector<GlobalValue>& GlobalValues() {
    static std::vector<GlobalValue> values;
    return values;
}
// The pointer holds only until another global is added, as the vector may then move its elements.
const GlobalValue* FindGlobal(int id) {
    for (const auto& value : GlobalValues()) {
        if (value.id == id) return &value;
    }
    return nullptr;
}
}  // namespace Detail

namespace {
// The reference has the same short life; the setters write through it at once.
Detail::GlobalValue& GlobalSlot(std::string_view name) {
    const int id = Shader::PropertyToId(name);
    for (auto& value : Detail::GlobalValues()) {
        if (value.id == id) return value;
    }
    Detail::GlobalValues().push_back({id, Vector4(0.0f), nullptr, false});
    return Detail::GlobalValues().back();
}
}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    auto& slot = GlobalSlot(name);
    slot.value = Vector4(value, 0.0f, 0.0f, 0.0f);
    slot.isTexture = false;
}

void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
    auto& slot = GlobalSlot(name);
    slot.value = value;
    slot.isTexture = false;
}

void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    auto& slot = GlobalSlot(name);
    slot.texture = std::move(texture);
    slot.isTexture = true;
}

float Shader::GetGlobalFloat(std::string_view name, float fallback) {
    const auto* value = Detail::FindGlobal(PropertyToId(name));
    // A vector global read as a float gives its x.
    return value && !value->isTexture ? value->value.x : fallback;
}

Vector4 Shader::GetGlobalVector(std::string_view name, Vector4 fallback) {
    const auto* value = Detail::FindGlobal(PropertyToId(name));
    return value && !value->isTexture ? value->value : fallback;
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
    const auto* value = Detail::FindGlobal(PropertyToId(name));
    return value && value->isTexture ? value->texture : nullptr;
}

// True only when both the vertex and the fragment file are found.
bool Shader::Exists(std::string_view name) {
    const std::string base = "shaders/" + std::string(name);
    const std::string_view vert[] = {".vert"};
    const std::string_view frag[] = {".frag"};
    return Assets::Locate(base, vert).has_value() && Assets::Locate(base, frag).has_value();
}

}  // namespace Engine
