#pragma once
// A sound read from an OGG or WAV file below assets/, decoded once into the mixer's format.
#include <memory>
#include <string>

#include "engine/assets/Assets.hpp"

namespace Engine {

class AudioClip {
public:
    struct Samples;  ///< The decoded sound, owned by the clip.

    AudioClip(std::string name, std::unique_ptr<Samples> samples, float seconds);
    ~AudioClip();

    /// Its resource path ("Sound/whistle").
    const std::string& Name() const { return name_; }
    /// Seconds; 0 when no output could be opened to decode it for.
    float Length() const { return seconds_; }
    const Samples* Data() const { return samples_.get(); }

private:
    std::string name_;
    std::unique_ptr<Samples> samples_;
    float seconds_ = 0.0f;
};

template <>
struct AssetReader<AudioClip> {
    static constexpr std::string_view extensions[] = {".ogg", ".wav"};
    static std::shared_ptr<AudioClip> Read(const AssetFile& file);
};

}  // namespace Engine
