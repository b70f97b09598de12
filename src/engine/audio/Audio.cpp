/*
 * Plays clips through SDL_mixer while keeping its own list of voices, whose end times on the
 * unscaled clock decide what counts as playing. Sources start and stop voices through the Detail
 * functions; the first start opens the mixer, and a successful open registers a frame hook that
 * refreshes volume and direction and drops ended voices. The voices, the ring of played names and
 * the enabled listeners live in the one state behind S(). A voice that gets no channel is still
 * listed, with channel -1.
 */
#include "engine/audio/Audio.hpp"

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {
namespace {

constexpr size_t MaxListed = 256;
constexpr size_t NameRoom = 64;   ///< Characters of a clip's name kept in each slot of the played list.
constexpr size_t MaxVoices = 64;  ///< Voices held without growing: more than a match ever plays at once.

// One started sound. It leaves the list when its source is gone or its end time passes; an
// `endsAt` of 0 marks it for removal, and infinity keeps a loop going.
struct Voice {
    Ref<AudioSource> source;
    AssetPtr<AudioClip> clip;  // Keeps the samples alive while the mixer may read them.
    int channel = -1;          // -1 when nothing is heard (no output, or no free channel).
    double endsAt = 0.0;       // Unscaled seconds.
    float volumeScale = 1.0f;
    bool main = false;
    int angle = -1;  // Last direction given to the mixer, degrees.
};

struct State {
    bool tried = false;
    bool open = false;
    int hook = 0;
    AudioSettings settings;
    float volume = 1.0f;
    bool muted = false;
    std::vector<Voice> voices;
    // The names played since they were last taken, oldest at `firstPlayed`: a ring whose strings are
    // given room for a clip's name up front, so that playing a sound allocates nothing.
    std::vector<std::string> played = std::vector<std::string>(MaxListed);
    size_t firstPlayed = 0;
    size_t playedCount = 0;
    std::vector<Ref<AudioListener>> listeners;

    State() {
        voices.reserve(MaxVoices);
        for (std::string& name : played) name.reserve(NameRoom);
    }
};

State& S() {
    static State state;
    return state;
}

void UpdateVoices();

// Opens signed 16-bit stereo output. A failed open shuts the subsystem down again, so the caller
// can change the driver hint and call a second time.
bool OpenDevice(const AudioSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(settings.frequency, AUDIO_S16SYS, 2, settings.bufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Whether this machine could have a sound server or card at all. Without one, trying ALSA only fills the
// terminal with its own complaints before failing, so the dummy driver is taken straight away.
bool MaySound() {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;
    // With an error code, exists() reports a failed check as false instead of throwing.
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    const std::filesystem::path folder(runtime);
    return std::filesystem::exists(folder / "pulse" / "native", error) ||
           std::filesystem::exists(folder / "pipewire-0", error);
}

bool OpenMixer(const AudioSettings& settings) {
    // Set before anything can fail, so that Open() returns the stored result from then on instead
    // of trying the device again for each sound.
    S().tried = true;
    S().settings = settings;
    // The device is not tried in this case, so the warning's reason is put into SDL's error by
    // hand.
    if (!MaySound()) SDL_SetError("no sound card or sound server");
    if (!MaySound() || !OpenDevice(settings)) {
        // Copied now because the second attempt may overwrite SDL's error text.
        const std::string why = SDL_GetError();
        // No sound device: the dummy driver keeps every clip and length real, and silent.
        // Overriding, because a driver named in the environment would otherwise win again.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice(settings)) {
            Log::Warning("[Audio] no sound output ({}); sounds are only listed", why);
            return false;
        }
        Log::Warning("[Audio] no sound device ({}); playing silently", why);
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(settings.voices);
    S().open = true;
    if (S().hook == 0) S().hook = Runtime::AddHook(FrameHook::AfterLate, UpdateVoices);
    return true;
}

// A channel whose sound has ended can be given to another clip, so the number alone is not enough:
// the chunk on it must also be this voice's.
bool Ours(const Voice& voice) {
    return voice.channel >= 0 && voice.clip && voice.clip->Data() &&
           Mix_GetChunk(voice.channel) == voice.clip->Data()->chunk;
}

void Silence(Voice& voice) {
    if (S().open && Ours(voice)) Mix_HaltChannel(voice.channel);
    voice.channel = -1;
}

// Pushes the current volume, mute and placement to the voice's channel. Setters only store their
// values; a playing voice picks them up here on the next frame.
void Apply(Voice& voice) {
    const AudioSource* source = voice.source.Get();
    if (!source || !S().open || voice.channel < 0) return;
    int angle = -1;
    const float place = Detail::Placement(*source, angle);
    const bool silent = S().muted || source->mute;
    const float gain = silent ? 0.0f : S().volume * source->volume * voice.volumeScale * place;
    // With global volume 0.5, source volume 0.5 and the other factors 1, the gain is 0.25, which
    // gives 32 of the mixer's 128.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // The mixer's effect is touched only when the direction changes. Distance is passed as 0
    // because the fade is already part of the gain.
    if (angle != voice.angle) {
        if (angle < 0)
            Mix_SetPanning(voice.channel, 255, 255);
        else
            Mix_SetPosition(voice.channel, static_cast<Sint16>(angle), 0);
        voice.angle = angle;
    }
}

void UpdateVoices() {
    const double now = Time::UnscaledTime();
    for (Voice& voice : S().voices) {
        if (!voice.source || now >= voice.endsAt)
            Silence(voice);
        else
            Apply(voice);
    }
    // Uses the same `now` as the loop above, so a voice is silenced before it is erased.
    std::erase_if(S().voices, [now](const Voice& voice) { return !voice.source || now >= voice.endsAt; });
}

// Returns the channel the chunk was started on, or -1. Voices are kept in starting order, so the
// first one-shot found is the oldest; main voices are never displaced.
int FreeChannel(const Mix_Chunk* chunk, int loops) {
    int channel = Mix_PlayChannel(-1, const_cast<Mix_Chunk*>(chunk), loops);
    if (channel >= 0) return channel;
    // Every channel is busy: the oldest one-shot gives way.
    for (Voice& voice : S().voices) {
        if (!voice.main && voice.channel >= 0) {
            Silence(voice);
            // Only marked here; the entry is erased by the next sweep or StopVoices call.
            voice.endsAt = 0.0;
            return Mix_PlayChannel(-1, const_cast<Mix_Chunk*>(chunk), loops);
        }
    }
    return -1;
}

}  // namespace

bool Audio::Open(const AudioSettings& settings) {
    if (S().tried) return S().open;
    return OpenMixer(settings);
}

void Audio::Close() {
    // Channels are halted before the voices are cleared, because the voices hold the clips whose
    // samples the mixer reads.
    for (Voice& voice : S().voices) Silence(voice);
    S().voices.clear();
    if (S().hook != 0) Runtime::RemoveHook(S().hook);
    if (S().open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Forgets the attempt too, so a later Open() tries again; volume and mute return to their
    // defaults.
    S() = State();
}

bool Audio::IsOpen() { return S().open; }
void Audio::SetVolume(float volume) { S().volume = std::clamp(volume, 0.0f, 1.0f); }
float Audio::Volume() { return S().volume; }
void Audio::SetMuted(bool muted) { S().muted = muted; }
bool Audio::Muted() { return S().muted; }

std::vector<std::string> Audio::TakePlayedSounds() {
    State& s = S();
    std::vector<std::string> played;
    played.reserve(s.playedCount);
    for (size_t i = 0; i < s.playedCount; ++i) played.push_back(s.played[(s.firstPlayed + i) % MaxListed]);
    // `firstPlayed` can stay where it is: with a count of 0, the next name goes into that slot and
    // becomes the oldest.
    s.playedCount = 0;
    return played;
}

int Audio::PlayingCount() {
    const double now = Time::UnscaledTime();
    return static_cast<int>(std::count_if(S().voices.begin(), S().voices.end(),
                                          [now](const Voice& voice) { return voice.source && now < voice.endsAt; }));
}

// A linear fade between the distances; the angle is what the mixer pans by (0 ahead, 90 right).
float Detail::Placement(const AudioSource& source, int& angle) {
    // An angle of -1 means no direction. It stays so for sounds without spatial blend, without a
    // listener, or practically on top of the listener, where a direction has no meaning.
    angle = -1;
    const AudioListener* listener = AudioListener::Active();
    if (source.spatialBlend <= 0.0f || !listener) return 1.0f;
    const Vector3 local = listener->GetTransform().InverseTransformPoint(source.GetTransform().Position());
    const float distance = glm::length(local);
    // The lower bound avoids a division by zero when both distances are equal.
    const float span = std::max(source.maxDistance - source.minDistance, 1e-3f);
    const float fade = 1.0f - std::clamp((distance - source.minDistance) / span, 0.0f, 1.0f);
    if (distance > 1e-3f) {
        const float degrees = glm::degrees(std::atan2(local.x, local.z));
        // Brings the angle into 0..359. A source directly to the left gives -90, so 270 at full
        // blend; at blend 0.5 it is -45, so 315.
        angle = (static_cast<int>(std::lround(degrees * source.spatialBlend)) + 360) % 360;
    }
    // Blends between full volume and the fade: with distances 1 and 11, a source at 6 fades to
    // 0.5, and a blend of 0.5 then gives 0.75.
    return 1.0f - source.spatialBlend + source.spatialBlend * fade;
}

bool Detail::EnsureMixer() { return Audio::Open(); }

// Converts bytes to seconds in the format the device was really opened with: at 44100 Hz, 16-bit
// stereo, 176400 bytes last one second. Gives 0 while the mixer is closed.
float Detail::ChunkSeconds(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0.0f;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytesPerSample);
}

void Detail::StartVoice(AudioSource& source, AssetPtr<AudioClip> clip, float volumeScale, bool loop, bool main) {
    if (!clip) return;
    EnsureMixer();
    State& s = S();
    // Listed whether or not there is output. When the ring is full this slot holds the oldest
    // name, so the start moves on by one below; assign() reuses the string's room.
    s.played[(s.firstPlayed + s.playedCount) % MaxListed].assign(clip->Name());
    if (s.playedCount < MaxListed) {
        ++s.playedCount;
    } else {
        s.firstPlayed = (s.firstPlayed + 1) % MaxListed;
    }

    Voice voice;
    voice.source = Ref<AudioSource>(&source);
    voice.volumeScale = volumeScale;
    voice.main = main;
    voice.endsAt = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledTime() + clip->Length();
    if (S().open && clip->Data() && clip->Data()->chunk) {
        voice.channel = FreeChannel(clip->Data()->chunk, loop ? -1 : 0);
        if (voice.channel >= 0) {
            // Clears panning left by the channel's previous sound, matching the new voice's
            // `angle` of -1; otherwise Apply() would see no change and keep the old direction.
            Mix_UnregisterAllEffects(voice.channel);
            Mix_Volume(voice.channel, 0);  // Set properly below, before the mixer reaches it.
        }
    }
    voice.clip = std::move(clip);
    Apply(voice);
    S().voices.push_back(std::move(voice));
}

// Halts and removes the source's voices, or just its main one when `mainOnly` is set, leaving
// one-shots to finish.
void Detail::StopVoices(const AudioSource& source, bool mainOnly) {
    for (Voice& voice : S().voices) {
        if (voice.source.Get() != &source || (mainOnly && !voice.main)) continue;
        Silence(voice);
        voice.endsAt = 0.0;
    }
    std::erase_if(S().voices, [](const Voice& voice) { return voice.endsAt == 0.0; });
}

// Asks the clock, not the channel, so a main voice counts as playing even when it has no channel.
bool Detail::HasMainVoice(const AudioSource& source) {
    const double now = Time::UnscaledTime();
    return std::any_of(S().voices.begin(), S().voices.end(), [&](const Voice& voice) {
        return voice.main && voice.source.Get() == &source && now < voice.endsAt;
    });
}

void AudioSource::Play() {
    // Comes before the active check, so calling Play() on a disabled source still ends its main
    // voice. One-shots play on.
    Detail::StopVoices(*this, true);
    if (!IsActiveAndEnabled()) return;
    Detail::StartVoice(*this, clip, 1.0f, loop, true);
}

void AudioSource::Stop() { Detail::StopVoices(*this, true); }

void AudioSource::PlayOneShot(AssetPtr<AudioClip> sound, float volumeScale) {
    if (IsActiveAndEnabled()) Detail::StartVoice(*this, std::move(sound), volumeScale, false, false);
}

bool AudioSource::IsPlaying() const { return Detail::HasMainVoice(*this); }

void AudioSource::OnEnable() {
    if (playOnEnable && clip) Play();
}

// Unlike Stop(), this ends one-shots as well.
void AudioSource::OnDisable() { Detail::StopVoices(*this, false); }
void AudioSource::OnDestroy() { Detail::StopVoices(*this, false); }

void AudioListener::OnEnable() { S().listeners.push_back(Ref<AudioListener>(this)); }

void AudioListener::OnDisable() {
    // Also drops references to listeners that no longer exist.
    std::erase_if(S().listeners, [this](const auto& listener) { return !listener || listener.Get() == this; });
}

// The listener enabled earliest among those still alive wins; null when there is none.
AudioListener* AudioListener::Active() {
    for (const Ref<AudioListener>& listener : S().listeners) {
        if (AudioListener* live = listener.Get()) return live;
    }
    return nullptr;
}

}  // namespace Engine
