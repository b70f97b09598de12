#pragma once
// Sound output: the mixer, the global volume and mute, and a list of the sounds played.
//
// The mixer opens on first use. Without a sound device the dummy driver stands in, so every sound still
// "plays" (with its real length) and nothing is heard; this costs one warning. Playing state is kept on
// the game's unscaled clock, not the device's, so a run without a window plays the same sounds as one
// with a window.
#include <string>
#include <vector>

namespace Engine {

struct AudioSettings {
    int frequency = 44100;    ///< Hz.
    int voices = 32;          ///< Sounds that can play at once; the oldest one-shot gives way to a new sound.
    int bufferFrames = 1024;  ///< Device buffer, in sample frames. Smaller answers sooner and costs more wakeups.
};

class Audio {
public:
    /// Opens the mixer now; false when no output at all could be had (sounds are then only listed).
    static bool Open(const AudioSettings& settings = {});
    static void Close();
    static bool IsOpen();

    /// 0..1, applied on top of every source's volume.
    static void SetVolume(float volume);
    static float Volume();
    static void SetMuted(bool muted);
    static bool Muted();

    /// Resource paths of the clips played since the last call, oldest first (at most the last 256).
    static std::vector<std::string> TakePlayedSounds();
    /// Sounds playing now.
    static int PlayingCount();
};

}  // namespace Engine
