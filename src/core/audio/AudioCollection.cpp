/*
 * Turns a JSON document into a collection of buckets and finds buckets by id. The asset reader
 * parses the file and passes its root to `AudioCollection::Read`, which builds the buckets in
 * document order through `ReadBucket`. Bad values are reported on the node that holds them. No
 * sound is loaded here; clips are kept as paths.
 */
#include "core/audio/AudioCollection.hpp"

#include "engine/assets/Json.hpp"

namespace AudioManager::Public {
namespace {

std::shared_ptr<AudioBucket> ReadBucket(const Engine::JsonNode& node) {
    auto bucket = std::make_shared<AudioBucket>();
    bucket->name = node["name"].String();
    // Only a real but empty string is reported here; a value of another type does not reach this
    // `Fail`.
    if (node["name"].IsString() && bucket->name.empty()) node["name"].Fail("expected a bucket name");
    if (node.Has("clips")) {
        for (const Engine::JsonNode& clip : node["clips"].Items()) {
            std::string path = clip.String();
            if (!clip.IsString()) continue;
            // Checks that a sound file exists under one of the clip reader's extensions. A path
            // without one is left out, and the remaining clips are still read.
            if (!Engine::Assets::Locate(path, Engine::AssetReader<Engine::AudioClip>::extensions)) {
                clip.Fail("no sound file " + path + ".ogg or .wav");
                continue;
            }
            bucket->clips.push_back(std::move(path));
        }
    }
    // The bucket's own initial value serves as the default, so a missing key leaves 0.2.
    bucket->playOffset = node.Float("playOffset", bucket->playOffset);
    if (bucket->playOffset < 0.0f) node["playOffset"].Fail("expected 0 or more seconds");
    bucket->Volume = node.Float("volume", bucket->Volume);
    if (bucket->Volume < 0.0f || bucket->Volume > 1.0f) node["volume"].Fail("expected 0 to 1");
    return bucket;
}

}  // namespace

AudioBucket* AudioCollection::Find(std::string_view id) const {
    for (const auto& bucket : buckets) {
        // The pointer is borrowed: the collection owns the bucket.
        if (bucket->Id() == id) return bucket.get();
    }
    return nullptr;
}

std::shared_ptr<AudioCollection> AudioCollection::Read(const Engine::JsonNode& root) {
    if (!root.IsObject()) {
        root.Fail("expected an object");
        return nullptr;
    }
    auto collection = std::make_shared<AudioCollection>();
    for (const Engine::JsonNode& node : root["buckets"].Items()) collection->buckets.push_back(ReadBucket(node));
    return collection;
}

}  // namespace AudioManager::Public

std::shared_ptr<AudioManager::Public::AudioCollection> Engine::AssetReader<AudioManager::Public::AudioCollection>::Read(
    const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    return document ? AudioManager::Public::AudioCollection::Read(document->Root()) : nullptr;
}
