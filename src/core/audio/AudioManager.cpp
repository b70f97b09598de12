/*
 * Plays sounds from one loaded collection on a shared flat source, at a point in the world or on a
 * source the caller gives. Each play finds the bucket, asks `Permit` for a clip and multiplies
 * three volumes. `GetClip` goes through the same guard but leaves the playing to the caller.
 * Lookups give null until `LoadCollection` has finished.
 */
#include "core/audio/AudioManager.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"

namespace AudioManager::Public {
namespace {

// One reference for all managers. It does not keep the source alive, so `Source2D` has to test it
// on each call.
Engine::Ref<Engine::AudioSource>& SharedSource() {
    static Engine::Ref<Engine::AudioSource> source;
    return source;
}

/// Lets a positional one-shot finish, then removes its carrier.
Engine::Task<> RemoveAfter(Engine::Ref<Engine::GameObject> carrier, double seconds) {
    // The wait runs on unscaled time, so a paused game does not prolong it: a 1.5 s clip keeps its
    // carrier for 1.6 s. The carrier may be destroyed by other means meanwhile, hence the check
    // afterwards.
    co_await Engine::UnscaledTime(seconds + 0.1);
    if (Engine::GameObject* object = carrier.Get()) Engine::GameObject::Destroy(object);
}

}  // namespace

Engine::Task<> AudioManager::LoadCollection(Engine::AssetPtr<AudioCollection> collection) {
    if (loading_ || loaded_) co_return;
    loading_ = true;
    // A null collection still ends as loaded, and every lookup then returns null.
    if (collection) {
        for (const auto& bucket : collection->Buckets()) co_await bucket->Load();
    }
    current_ = std::move(collection);
    loading_ = false;
    loaded_ = true;
}

void AudioManager::UnloadCollection() {
    if (!loaded_) return;
    if (current_) {
        for (const auto& bucket : current_->Buckets()) bucket->Unload();
    }
    // `current_` stays set; clearing `loaded_` is what makes later lookups return null.
    loaded_ = false;
}

AudioBucket* AudioManager::FindInCollection(std::string_view id) const {
    if (!loaded_ || !current_) return nullptr;
    AudioBucket* bucket = current_->Find(id);
    if (!bucket) Engine::Log::Warning("bucket {} is not found in collection.", id);
    return bucket;
}

Engine::AssetPtr<Engine::AudioClip> AudioManager::Permit(AudioBucket* bucket) {
    if (!bucket) return nullptr;
    const double now = Engine::Time::GameTime();
    if (now < bucket->nextPlay) return nullptr;
    Engine::AssetPtr<Engine::AudioClip> clip = bucket->RandomClip();
    // The guard moves only when a clip was drawn, so asking a bucket that is not loaded does not
    // delay its first real play.
    if (clip) bucket->nextPlay = now + bucket->playOffset;
    return clip;
}

float AudioManager::Play(std::string_view id, float volume) {
    AudioBucket* bucket = FindInCollection(id);
    if (!bucket) {
        Engine::Log::Warning("Bucket not found {}", id);
        return 0.0f;
    }
    const auto clip = Permit(bucket);
    if (!clip) return 0.0f;
    // Master 0.5, bucket 0.8 and call 1.0 play at 0.4.
    Source2D().PlayOneShot(clip, Volume * bucket->Volume * volume);
    return clip->Length();
}

float AudioManager::Play(std::string_view id, Engine::Vector3 position, float volume) {
    AudioBucket* bucket = FindInCollection(id);
    // An unknown bucket needs no check of its own: `Permit` turns null into a null clip, and the
    // return below comes before `bucket->Volume` is read.
    const auto clip = Permit(bucket);
    if (!clip) return 0.0f;
    // Each positional play gets its own object, so overlapping sounds keep their own places.
    Engine::GameObject& carrier = Engine::GameObject::Create("source3D");
    carrier.GetTransform().SetPosition(position);
    auto& source = carrier.AddComponent<Engine::AudioSource>();
    source.spatialBlend = 1.0f;
    source.PlayOneShot(clip, Volume * bucket->Volume * volume);
    Engine::Tasks::Start(RemoveAfter(Engine::Ref<Engine::GameObject>(&carrier), clip->Length()));
    return clip->Length();
}

float AudioManager::Play(std::string_view id, Engine::AudioSource& source, float volume) {
    AudioBucket* bucket = FindInCollection(id);
    const auto clip = Permit(bucket);
    if (!clip) return 0.0f;
    source.PlayOneShot(clip, Volume * bucket->Volume * volume);
    return clip->Length();
}

// Handing out a clip uses up the bucket's turn, even if the caller never plays it.
Engine::AssetPtr<Engine::AudioClip> AudioManager::GetClip(std::string_view id) { return Permit(FindInCollection(id)); }

Engine::AudioSource& AudioManager::Source2D() {
    Engine::Ref<Engine::AudioSource>& shared = SharedSource();
    if (Engine::AudioSource* source = shared.Get()) return *source;
    Engine::GameObject& object = Engine::GameObject::Create("source2D");
    object.DontDestroyOnLoad();
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.spatialBlend = 0.0f;
    shared = Engine::Ref<Engine::AudioSource>(&source);
    return source;
}

}  // namespace AudioManager::Public
