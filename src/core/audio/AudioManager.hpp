#pragma once
// Plays sounds by bucket name: loads one collection, then plays a random variant of a bucket, at most
// once per bucket's `playOffset` of game time. While the game is paused (time scale 0) game time stands
// still, so a bucket that just played stays silent until play resumes.
//
// A manager loads once; `UnloadCollection` lets its clips go, and its owner makes a new manager to load
// again. Main thread only; loads resume on the main thread.
#include <memory>
#include <string>
#include <string_view>

#include "core/audio/AudioCollection.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/math/Math.hpp"
#include "engine/task/Task.hpp"

namespace AudioManager::Public {

class AudioManager {
public:
    /// Master factor on every play, 0..1.
    inline static float Volume = 1.0f;

    /// Loads the buckets one after another, then makes the collection current. Returns at once when this
    /// manager is loading or loaded. A failed bucket load fails it and leaves the manager loading.
    Engine::Task<> LoadCollection(Engine::AssetPtr<AudioCollection> collection);
    /// Unloads every bucket of the current collection, when loaded.
    void UnloadCollection();

    /// The bucket `id` of the loaded collection. Null while nothing is loaded (silently), or when the loaded
    /// collection lacks it (with the warning "bucket ID is not found in collection.").
    AudioBucket* FindInCollection(std::string_view id) const;

    /// Plays a random variant of bucket `id` on the shared flat source at Volume x bucket volume x `volume`.
    /// Returns the variant's length in seconds, or 0 when nothing played: an unknown bucket (also warns
    /// "Bucket not found ID"), a bucket in its repeat guard, or one with nothing loaded.
    float Play(std::string_view id, float volume);
    /// The same at a point of the world (heard from the active listener), without the "Bucket not found" line.
    float Play(std::string_view id, Engine::Vector3 position, float volume);
    /// The same on a given source.
    float Play(std::string_view id, Engine::AudioSource& source, float volume);
    /// A random variant of bucket `id` under the same guard, or null.
    Engine::AssetPtr<Engine::AudioClip> GetClip(std::string_view id);

    bool isLoading() const { return loading_; }
    bool isLoaded() const { return loaded_; }
    const AudioCollection* currentCollection() const { return current_.get(); }

    /// The shared flat source: an object "source2D" that outlives scene loads, made on first use and again
    /// after it has been destroyed.
    static Engine::AudioSource& Source2D();

private:
    /// The bucket's variant to play now, or null; moves the guard on when it gives one.
    Engine::AssetPtr<Engine::AudioClip> Permit(AudioBucket* bucket);

    Engine::AssetPtr<AudioCollection> current_;
    bool loading_ = false;
    bool loaded_ = false;
};

}  // namespace AudioManager::Public
