#pragma once
// Base of a scene's sound component (the match audio, the interface sounds): reached through `Current`,
// it makes a fresh `AudioManager` each time it is enabled and loads its collection into it, and unloads
// it when disabled. Sounds asked for before the load has finished are not found and do not play.
//
// The collection is given at construction (`AddComponent<MatchAudio>(collection)`) or set on an inactive
// object before it is activated. A derived class that overrides `OnEnable` / `OnDisable` calls these first.
// A sound component replaces the singleton's enable step: a second one says nothing, and the first found
// stays current.
#include <memory>

#include "core/audio/AudioManager.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/log/Log.hpp"

namespace Morwick::Audio {

template <class T>
class AudioMaster : public Utilities::SceneObjectSingleton<T> {
public:
    explicit AudioMaster(Engine::AssetPtr<AudioManager::Public::AudioCollection> collection = {})
        : audioCollection(std::move(collection)) {}

    /// The collection to load.
    Engine::AssetPtr<AudioManager::Public::AudioCollection> audioCollection;
    /// Made when enabled; plays this component's sounds.
    std::unique_ptr<AudioManager::Public::AudioManager> audioManager;
    /// The collection has loaded into `audioManager`.
    bool isInitialized = false;

    void OnEnable() override {
        isInitialized = false;
        audioManager = std::make_unique<AudioManager::Public::AudioManager>();
        if (!audioCollection) {
            Engine::Log::Error("[AudioMaster] {} has no audio collection", this->Owner().Name());
            return;
        }
        // A routine: a disable stops the load along with the manager it fills.
        this->StartRoutine(Initialize(audioManager.get(), audioCollection));
    }

    void OnDisable() override {
        if (isInitialized && audioManager) audioManager->UnloadCollection();
        isInitialized = false;
    }

private:
    Engine::Task<> Initialize(AudioManager::Public::AudioManager* manager,
                              Engine::AssetPtr<AudioManager::Public::AudioCollection> collection) {
        co_await manager->LoadCollection(std::move(collection));
        isInitialized = true;
    }
};

}  // namespace Morwick::Audio
