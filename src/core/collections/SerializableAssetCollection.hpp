#pragma once
// A keyed table of assets loaded on demand. An entry's `Val` is a resource path for `FindAsync` (an asset
// of type `Value`, loadable through `Engine::Assets`) or a template key for `Instantiate`.
//
// A load made by `FindAsync` stays held by the table until `Release` or `ReleaseAll` gives it back; each
// call holds one of its own. A key that no entry has gives none; an entry whose asset or template cannot be
// made fails the awaited operation, so the caller's flow ends. The table must outlive its running operations (it is
// data of its owner, and an owner's tasks end with it).
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Task.hpp"

namespace Morwick::Utilities {

template <class Key, class Value>
struct AssetEntry {
    Key Id{};
    std::string Val;  ///< Resource path, or template key.
};

template <class Key, class Value>
class SerializableAssetCollection {
public:
    std::vector<AssetEntry<Key, Value>> Entries;
    Key lastLoadedKey{};  ///< The key of the latest `FindAsync` or `Instantiate`.

    /// The asset of the first entry with the key, held until released; null when no entry has it.
    Engine::Task<Engine::AssetPtr<Value>> FindAsync(Key key) {
        lastLoadedKey = key;
        const int index = IndexOf(key);
        if (index < 0) co_return nullptr;
        const std::string path = Entries[static_cast<size_t>(index)].Val;
        Engine::AssetPtr<Value> asset = co_await Engine::Assets::LoadAsync<Value>(path);
        if (!asset) throw std::runtime_error("[SerializableAssetCollection] cannot load " + path);
        held_.emplace_back(index, asset);
        co_return asset;
    }

    /// Builds the first entry's template under `holder`; an empty handle when no entry has the key.
    Engine::Task<Engine::Ref<Engine::GameObject>> Instantiate(Key key, Engine::Ref<Engine::Transform> holder) {
        lastLoadedKey = key;
        const int index = IndexOf(key);
        if (index < 0) co_return Engine::Ref<Engine::GameObject>();
        const std::string templateKey = Entries[static_cast<size_t>(index)].Val;
        Engine::Ref<Engine::GameObject> instance = co_await Engine::Templates::InstantiateAsync(templateKey, holder);
        if (!instance) throw std::runtime_error("[SerializableAssetCollection] cannot build " + templateKey);
        instances_.emplace_back(static_cast<size_t>(index), instance);
        co_return instance;
    }

    /// Gives back what `FindAsync` loaded through any entry of `lastLoadedKey`.
    void Release() {
        std::erase_if(held_, [this](const auto& load) { return Entries[load.first].Id == lastLoadedKey; });
    }
    void ReleaseAll() { held_.clear(); }

    /// Destroys an instance that `Instantiate` made for the key; anything else is left alone.
    void ReleaseInstantiated(const Key& key, Engine::GameObject* instance) {
        std::erase_if(instances_, [&](const auto& made) {
            if (!made.second) return true;
            if (made.second.Get() != instance || Entries[made.first].Id != key) return false;
            Engine::GameObject::Destroy(instance);
            return true;
        });
    }

    /// Authoring aid: exactly one entry per key, in order, keeping what the first entries held.
    void Resize(const std::vector<Key>& keys) {
        Entries.resize(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) Entries[i].Id = keys[i];
    }

    /// Loads the table holds, for tests and tools.
    size_t HeldCount() const { return held_.size(); }

private:
    int IndexOf(const Key& key) const {
        for (size_t i = 0; i < Entries.size(); ++i) {
            if (Entries[i].Id == key) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<std::pair<size_t, Engine::AssetPtr<Value>>> held_;
    std::vector<std::pair<size_t, Engine::Ref<Engine::GameObject>>> instances_;
};

}  // namespace Morwick::Utilities
