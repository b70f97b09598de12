/*
 * Plays effects and background music through child objects, made on first use and kept by sound
 * name in one table for each kind. Both play methods look the object up with Find(), fall back to
 * Make(), and end in recheckAllSound(), which brings the mute state of the sources in line with
 * the two switches. Going to the background saves the switches and turns them off; coming back
 * restores them.
 */
#include "swipe/sound/SoundManager.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/log/Log.hpp"

namespace Morwick::Swipe {

using Engine::AudioSource;
using Engine::GameObject;

void SoundManager::Awake() {
    share = this;
    soundBG.clear();
    soundSFX.clear();
    currentThemeSound = SOUND_NAME::None;
    _backUpStateSFX = _backUpStateBG = true;
}

void SoundManager::Start() {
    // Gives recoverSoundState() the real settings even if turnOffSoundTemporary() has not run yet.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
}

void SoundManager::SetSFXOn(bool on) {
    isSFXOn = on;
    recheckAllSound();
}

void SoundManager::SetBGMusicOn(bool on) {
    isBGMusicOn = on;
    recheckAllSound();
}

void SoundManager::recheckAllSound() {
    EventRecheckAllSound(isBGMusicOn, isSFXOn);
    auto apply = [](auto& table, bool on) {
        for (auto& [type, object] : table) {
            if (!object) continue;
            // Sources are muted, not stopped, so switching sound back on needs no new Play().
            if (auto* source = object->template GetComponent<AudioSource>()) source->mute = !on;
        }
    };
    apply(soundBG, isBGMusicOn);
    apply(soundSFX, isSFXOn);
}

GameObject* SoundManager::Find(std::map<SOUND_NAME, Engine::Ref<GameObject>>& table, SOUND_NAME type) {
    auto found = table.find(type);
    if (found == table.end()) return nullptr;
    if (!found->second) {
        // The object has been destroyed elsewhere. Dropping its entry makes the caller build a new
        // one.
        table.erase(found);
        return nullptr;
    }
    return found->second.Get();
}

GameObject& SoundManager::Make(SOUND_NAME type, bool loop) {
    GameObject& object = GameObject::Create(std::string(SoundLabel(type)), &GetTransform());
    auto& source = object.AddComponent<AudioSource>();
    source.clip = getSound(type);
    source.loop = loop;
    source.spatialBlend = 0.0f;
    source.volume = 1.0f;
    return object;
}

Engine::AssetPtr<Engine::AudioClip> SoundManager::getSound(SOUND_NAME type) const {
    const std::string_view path = SoundPath(type);
    // A sound without a path gets a null clip; its object is still made, and the play methods skip
    // Play().
    return path.empty() ? nullptr : Engine::Assets::Load<Engine::AudioClip>(path);
}

GameObject* SoundManager::playSoundSFX(SOUND_NAME type) {
    GameObject* object = Find(soundSFX, type);
    if (!object) {
        object = &Make(type, false);
        soundSFX[type] = object;
    }
    if (auto* source = object->GetComponent<AudioSource>(); source && source->clip) source->Play();
    // A new source knows nothing of the switches, so they are applied here; with effects off the
    // sound runs muted.
    recheckAllSound();
    return object;
}

GameObject* SoundManager::playSoundBackGround(SOUND_NAME type) {
    // Asking for the current theme again does not restart it, and the caller gets null, not the
    // playing object.
    if (type == currentThemeSound) return nullptr;
    GameObject* object = Find(soundBG, type);
    if (!object) {
        object = &Make(type, true);
        soundBG[type] = object;
    }
    if (auto* source = object->GetComponent<AudioSource>(); source && source->clip) {
        source->volume = 1.0f;
        source->Play();
    }
    // currentThemeSound must still name the old theme here; setting it earlier would stop the one
    // just started.
    if (GameObject* previous = Find(soundBG, currentThemeSound)) {
        if (auto* source = previous->GetComponent<AudioSource>()) source->Stop();
    }
    currentThemeSound = type;
    recheckAllSound();
    return object;
}

void SoundManager::turnOffSoundTemporary() {
    // Saved before the setters below overwrite both switches.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    SetSFXOn(false);
    SetBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
    SetSFXOn(_backUpStateSFX);
    SetBGMusicOn(_backUpStateBG);
}

void SoundManager::OnApplicationPause(bool paused) {
    Engine::Log::Info("Pause : {}", paused ? "True" : "False");
    // A second trip to the background must not save the muted state over the player's own settings.
    if (paused == inBackground_) return;
    inBackground_ = paused;
    if (paused) {
        turnOffSoundTemporary();
    } else {
        recoverSoundState();
    }
}

void SoundManager::clearAll() {
    soundBG.clear();
    soundSFX.clear();
}

}  // namespace Morwick::Swipe
