/*
 * Decodes a sound asset through SDL_mixer and ties the decoded chunk's lifetime to the clip's
 * samples.
 */
#include "engine/audio/AudioClip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioMixer.hpp"
#include "engine/log/Log.hpp"

namespace Engine {

AudioClip::AudioClip(std::string name, std::unique_ptr<Samples> samples, float seconds)
    : name_(std::move(name)), samples_(std::move(samples)), seconds_(seconds) {}

// Defined here, where `Samples` is a complete type; `unique_ptr` could not delete it from the
// header.
AudioClip::~AudioClip() = default;

AudioClip::Samples::~Samples() {
    if (chunk) Mix_FreeChunk(chunk);
}

std::shared_ptr<AudioClip> AssetReader<AudioClip>::Read(const AssetFile& file) {
    // Without an output the clip still loads, silent and zero seconds long.
    if (!Detail::EnsureMixer()) return std::make_shared<AudioClip>(file.resourcePath, nullptr, 0.0f);
    SDL_RWops* stream = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // The 1 makes the loader close `stream`, even on failure.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        Log::Error("[Audio] {}: not a sound we can read ({})", file.path.string(), Mix_GetError());
        return nullptr;
    }
    auto samples = std::make_unique<AudioClip::Samples>();
    samples->chunk = chunk;
    return std::make_shared<AudioClip>(file.resourcePath, std::move(samples), Detail::ChunkSeconds(chunk));
}

}  // namespace Engine
