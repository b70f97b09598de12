#pragma once
// A component that plays sounds, flat (the same everywhere) or from its object's place in the world as
// heard by the active `AudioListener`. Its sounds stop when it is disabled or destroyed.
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class AudioSource : public Component {
public:
    AssetPtr<AudioClip> clip;
    float volume = 1.0f;  ///< 0..1.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;  ///< Starts `clip` whenever the component is enabled.
    float spatialBlend = 0.0f;  ///< 0 is flat; 1 comes from the object's place. Between mixes the two.
    float minDistance = 1.0f;   ///< m. Full volume up to here.
    float maxDistance = 50.0f;  ///< m. Fades linearly to silence here.

    /// Starts `clip` from the beginning, stopping what `Play` started before.
    void Play();
    void Stop();
    /// Plays `sound` once beside whatever else plays, at `volumeScale` of this source's volume.
    void PlayOneShot(AssetPtr<AudioClip> sound, float volumeScale = 1.0f);
    /// `Play`'s clip is still sounding (one-shots do not count).
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Where sounds are heard from: the first enabled listener on an active object. Without one, positional
/// sounds are heard flat.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    static AudioListener* Active();
};

}  // namespace Engine
