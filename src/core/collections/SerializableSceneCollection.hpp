#pragma once
// A keyed table of scenes, each named as it is registered. Loading replaces the loaded scenes.
#include <optional>
#include <string>
#include <vector>

#include "core/collections/KeyName.hpp"
#include "core/loaders/SceneLoader.hpp"
#include "engine/log/Log.hpp"

namespace Morwick::Utilities {

template <class Key>
struct SceneEntry {
    Key Id{};
    std::string Val;  ///< Scene name.
};

template <class Key>
class SerializableSceneCollection {
public:
    std::vector<SceneEntry<Key>> Entries;

    /// The scene of the first entry with the key, or none.
    std::optional<std::string> Find(const Key& key) const {
        for (const auto& entry : Entries) {
            if (entry.Id == key) return entry.Val;
        }
        return std::nullopt;
    }

    /// Loads the key's scene in place of the current one; the first entry's scene, after an information
    /// line, when no entry has the key. A failing load fails the task. The table must not be empty.
    Engine::Task<> Load(Key key) {
        std::optional<std::string> scene = Find(key);
        if (!scene) {
            Engine::Log::Info("[SerializableSceneCollection] Scene with {} is not found.", KeyName(key));
            scene = Entries.at(0).Val;
        }
        std::string loaded = co_await Loaders::SceneLoader::LoadScene(*scene);
        Engine::Log::Info("[AssetCollectionBase] Scene loaded {}", loaded);
    }

    /// Starts replacing the loaded scene by the default one and returns at once.
    void Unload() const { Engine::Tasks::Start(Loaders::SceneLoader::LoadDefaultScene()); }

    void Resize(const std::vector<Key>& keys) {
        Entries.resize(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) Entries[i].Id = keys[i];
    }
};

}  // namespace Morwick::Utilities
