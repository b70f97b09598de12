#pragma once
// One named sound with its variants (several kicks, several whistles), loaded on demand, with a guard
// that keeps it from repeating too fast.
//
// A bucket belongs to an `AudioCollection` asset and keeps its state (loaded clips, the guard's next
// play time) for as long as that asset is held, across the managers that use it.
//
// States: not loaded -> loading -> loaded, and `Unload` back to not loaded. A failed clip load fails the
// awaited `Load` and leaves the bucket marked loading for good, so nothing of it plays. A load that is
// dropped half-way (its owner was disabled) leaves it not loaded, to be loaded again next time.
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/task/Task.hpp"

namespace AudioManager::Public {

class AudioBucket {
public:
    std::string name;                ///< The bucket's id, by which sounds are played.
    std::vector<std::string> clips;  ///< Resource paths of the variants ("sounds/match/PlayerPass_1").
    float playOffset = 0.2f;         ///< Seconds of game time between two plays. Higher thins out repeats.
    float Volume = 1.0f;             ///< Factor on every play of this bucket, 0..1.
    double nextPlay = 0.0;           ///< Game time (s) from which the bucket may play again.

    const std::string& Id() const { return name; }

    /// Loads every variant, one after another in order, each a frame or more. Returns at once when loaded,
    /// when a load is already under way, or (with the warning "[AudioAsset] has no clips.") without clips.
    /// Fails when a clip cannot be loaded.
    Engine::Task<> Load();
    /// Lets the variants go; a later `Load` loads them again.
    void Unload();

    bool IsLoaded() const { return loaded_; }
    bool isLoading() const { return loading_; }
    /// The loaded variants in the order of `clips`; empty unless loaded.
    std::span<const Engine::AssetPtr<Engine::AudioClip>> LoadedClips() const { return loadedClips_; }

    /// A uniformly drawn loaded variant (cosmetic draw), or null when none is loaded.
    Engine::AssetPtr<Engine::AudioClip> RandomClip() const;

    /// The repeat guard alone: true, moving `nextPlay` on by `playOffset`, once game time has reached it.
    bool GetPlayPermission();

private:
    std::vector<Engine::AssetPtr<Engine::AudioClip>> loadedClips_;
    bool loading_ = false;
    bool loaded_ = false;
};

}  // namespace AudioManager::Public
