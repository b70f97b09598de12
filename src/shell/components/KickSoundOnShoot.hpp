#pragma once
// The kick of the swipe-shot mode: listens to the mode's shot signal while enabled, plays the kick once
// and restarts the swipe sound.
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"

namespace Morwick::Shell {

class KickSoundOnShoot : public Engine::Component {
public:
    /// The shot signal to hear; the mode's own `EventShoot`. Not owned; it outlives every scene.
    Engine::Signal<>* shotEvent = nullptr;
    Engine::AssetPtr<Engine::AudioClip> kickSound;
    Engine::Ref<Engine::AudioSource> SwipeAudioSource;  ///< Optional.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayKickSound();

private:
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Connection connection_ = 0;
};

}  // namespace Morwick::Shell
