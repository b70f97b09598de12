#pragma once
// The sound buckets one sound component needs, read from a JSON asset (assets/audio/NAME.json):
//
//     { "buckets": [ { "name": "PlayerPass", "clips": ["sounds/match/PlayerPass_1", "sounds/match/PlayerPass_2"],
//                      "playOffset": 0.2, "volume": 1.0 } ] }
//
// "playOffset" (seconds of game time, default 0.2) and "volume" (0..1, default 1) are optional. A bucket
// without a name, a clip that names no sound file, a negative offset or a volume outside 0..1 is a data
// error naming the file and the key. A bucket with no clips is accepted and warns when it is loaded.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/audio/AudioBucket.hpp"
#include "engine/assets/Assets.hpp"

namespace Engine {
class JsonNode;
}

namespace AudioManager::Public {

class AudioCollection {
public:
    /// Shared with every manager that loads the collection; the buckets keep their state with it.
    std::vector<std::shared_ptr<AudioBucket>> buckets;

    std::span<const std::shared_ptr<AudioBucket>> Buckets() const { return buckets; }
    /// The first bucket, in order, whose id is `id`, or null.
    AudioBucket* Find(std::string_view id) const;

    /// Reads a collection; null after data errors that leave nothing usable.
    static std::shared_ptr<AudioCollection> Read(const Engine::JsonNode& root);
};

}  // namespace AudioManager::Public

template <>
struct Engine::AssetReader<AudioManager::Public::AudioCollection> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<AudioManager::Public::AudioCollection> Read(const AssetFile& file);
};
