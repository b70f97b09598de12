#pragma once
// Engine-internal: the mixer behind `Audio`, `AudioClip` and `AudioSource`.
#include "engine/audio/AudioClip.hpp"

struct Mix_Chunk;

namespace Engine {

class AudioSource;

struct AudioClip::Samples {
    Mix_Chunk* chunk = nullptr;
    ~Samples();
};

namespace Detail {

/// Opens the mixer when it is not yet open; false when there is no output at all.
bool EnsureMixer();
float ChunkSeconds(const Mix_Chunk* chunk);

/// Starts a voice for `source`; `main` marks the one `Play` started, which `StopVoices(source, true)` ends.
void StartVoice(AudioSource& source, AssetPtr<AudioClip> clip, float volumeScale, bool loop, bool main);
void StopVoices(const AudioSource& source, bool mainOnly);
bool HasMainVoice(const AudioSource& source);
/// How loud (0..1) the active listener hears `source`, and from where: degrees clockwise from straight
/// ahead, or -1 when it is heard flat.
float Placement(const AudioSource& source, int& angle);

}  // namespace Detail
}  // namespace Engine
