/*
 * Plays the kick sounds when the shot signal fires, connected from OnEnable until OnDisable. Awake
 * uses the object's audio source or adds one.
 */
#include "shell/components/KickSoundOnShoot.hpp"

#include "engine/scene/GameObject.hpp"

namespace Morwick::Shell {

void KickSoundOnShoot::Awake() {
    Engine::AudioSource* source = Owner().GetComponent<Engine::AudioSource>();
    audioSource = source ? source : &Owner().AddComponent<Engine::AudioSource>();
}

void KickSoundOnShoot::OnEnable() {
    if (shotEvent) connection_ = shotEvent->Connect(Engine::Ref<Engine::Object>(this), [this] { PlayKickSound(); });
}

void KickSoundOnShoot::OnDisable() {
    if (shotEvent && connection_) shotEvent->Disconnect(connection_);
    // Zero means not connected, so a second disable does nothing.
    connection_ = 0;
}

void KickSoundOnShoot::PlayKickSound() {
    if (audioSource && kickSound) audioSource->PlayOneShot(kickSound);
    if (SwipeAudioSource) {
        // Stopping first makes a quick second shot start the swipe from its beginning.
        SwipeAudioSource->Stop();
        SwipeAudioSource->Play();
    }
}

}  // namespace Morwick::Shell
