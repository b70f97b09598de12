#include "swipe/sound/SoundManager.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/log/Log.hpp"

namespace Morwick::Swipe {

using Engine::AudioSource;
using Engine::GameObject;

void SoundManager::Awake() {
    share = this;
    soundBG_.clear();
    soundSFX_.clear();
    currentThemeSound_ = SOUND_NAME::None;
    backUpSFX_ = backUpBG_ = true;
}

void SoundManager::Start() {
    backUpSFX_ = isSFXOn_;
    backUpBG_ = isBGMusicOn_;
}

void SoundManager::SetSFXOn(bool on) {
    isSFXOn_ = on;
    recheckAllSound();
}

void SoundManager::SetBGMusicOn(bool on) {
    isBGMusicOn_ = on;
    recheckAllSound();
}

void SoundManager::recheckAllSound() {
    EventRecheckAllSound(isBGMusicOn_, isSFXOn_);
    auto apply = [](auto& table, bool on) {
        for (auto& [type, object] : table) {
            if (!object) continue;
            if (auto* source = object->template GetComponent<AudioSource>()) source->mute = !on;
        }
    };
    apply(soundBG_, isBGMusicOn_);
    apply(soundSFX_, isSFXOn_);
}

GameObject* SoundManager::Find(std::map<SOUND_NAME, Engine::Ref<GameObject>>& table, SOUND_NAME type) {
    auto found = table.find(type);
    if (found == table.end()) return nullptr;
    if (!found->second) {
        table.erase(found);
        return nullptr;
    }
    return found->second.Get();
}

GameObject& SoundManager::Make(SOUND_NAME type, bool loop) {
    GameObject& object = GameObject::Create(std::string(SoundLabel(type)), &GetTransform());
    auto& source = object.AddComponent<AudioSource>();
    const std::string_view path = SoundPath(type);
    if (!path.empty()) source.clip = Engine::Assets::Load<Engine::AudioClip>(path);
    source.loop = loop;
    source.spatialBlend = 0.0f;
    source.volume = 1.0f;
    return object;
}

GameObject* SoundManager::playSoundSFX(SOUND_NAME type) {
    GameObject* object = Find(soundSFX_, type);
    if (!object) {
        object = &Make(type, false);
        soundSFX_[type] = object;
    }
    if (auto* source = object->GetComponent<AudioSource>(); source && source->clip) source->Play();
    recheckAllSound();
    return object;
}

GameObject* SoundManager::playSoundBackGround(SOUND_NAME type) {
    if (type == currentThemeSound_) return nullptr;
    GameObject* object = Find(soundBG_, type);
    if (!object) {
        object = &Make(type, true);
        soundBG_[type] = object;
    }
    if (auto* source = object->GetComponent<AudioSource>(); source && source->clip) {
        source->volume = 1.0f;
        source->Play();
    }
    if (GameObject* previous = Find(soundBG_, currentThemeSound_)) {
        if (auto* source = previous->GetComponent<AudioSource>()) source->Stop();
    }
    currentThemeSound_ = type;
    recheckAllSound();
    return object;
}

void SoundManager::turnOffSoundTemporary() {
    backUpSFX_ = isSFXOn_;
    backUpBG_ = isBGMusicOn_;
    SetSFXOn(false);
    SetBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
    SetSFXOn(backUpSFX_);
    SetBGMusicOn(backUpBG_);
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
    soundBG_.clear();
    soundSFX_.clear();
}

}  // namespace Morwick::Swipe
