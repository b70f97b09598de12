/*
 * Loads a bucket's variants one by one, hands out a random one and spaces plays by game time.
 * `Load` fills `loadedClips_` slot by slot and sets `loaded_` last, and `RandomClip` gives nothing
 * before that. The guard works on `nextPlay` alone and takes no notice of what is loaded.
 */
#include "core/audio/AudioBucket.hpp"

#include <stdexcept>

#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/scene/Time.hpp"

namespace AudioManager::Public {

Engine::Task<> AudioBucket::Load() {
    if (loaded_) co_return;
    if (clips.empty()) {
        Engine::Log::Warning("[AudioAsset] has no clips.");
        co_return;
    }
    if (loading_) co_return;
    loading_ = true;
    // A load dropped half-way must not leave the bucket loading for ever; a failed one does (see header).
    struct Abandon {
        // Runs when the coroutine's frame goes, whether `Load` returned, threw or was dropped.
        // After success `loaded_` is already true, so it changes nothing.
        AudioBucket& bucket;
        bool keep = false;
        ~Abandon() {
            if (!keep && !bucket.loaded_) bucket.loading_ = false;
        }
    } abandon{*this};
    loadedClips_.assign(clips.size(), nullptr);
    for (size_t i = 0; i < clips.size(); ++i) {
        Engine::AssetPtr<Engine::AudioClip> clip = co_await Engine::Assets::LoadAsync<Engine::AudioClip>(clips[i]);
        if (!clip) {
            abandon.keep = true;
            throw std::runtime_error("[AudioAsset] " + name + ": could not load " + clips[i]);
        }
        loadedClips_[i] = std::move(clip);
    }
    loading_ = false;
    loaded_ = true;
}

void AudioBucket::Unload() {
    // Until `loaded_` is set this does nothing, so a load under way keeps the slots it is filling.
    if (!loaded_) return;
    loadedClips_.clear();
    loaded_ = false;
}

Engine::AssetPtr<Engine::AudioClip> AudioBucket::RandomClip() const {
    if (!loaded_ || loadedClips_.empty()) return nullptr;
    const int count = static_cast<int>(loadedClips_.size());
    return loadedClips_[static_cast<size_t>(Engine::Random::Cosmetic().Range(0, count))];
}

bool AudioBucket::GetPlayPermission() {
    // With `playOffset` 0.5, a yes at 10.0 s moves `nextPlay` to 10.5: 10.4 is refused, 10.5
    // allowed.
    const double now = Engine::Time::GameTime();
    if (now < nextPlay) return false;
    nextPlay = now + playOffset;
    return true;
}

}  // namespace AudioManager::Public
