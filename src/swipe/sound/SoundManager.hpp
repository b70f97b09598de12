#pragma once
// The mode's own sound service: one playing object per sound, made on first use and kept with the
// scene; looping themes apart from effects; either group muted on request; everything silent while the
// app is in the background, and the earlier settings back when it returns.
#include <map>

#include "engine/assets/Assets.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/sound/SoundName.hpp"

namespace Engine {
class AudioClip;
}

namespace Morwick::Swipe {

class SoundManager : public Engine::Component {
public:
    static inline Engine::Ref<SoundManager> share;
    /// (background on, effects on), raised by every recheck.
    static inline Engine::Signal<bool, bool> EventRecheckAllSound;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool IsSFXOn() const { return isSFXOn; }
    void SetSFXOn(bool on);
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void SetBGMusicOn(bool on);

    /// Plays an effect once (again from its start if it plays) and returns its object.
    Engine::GameObject* playSoundSFX(SOUND_NAME type);
    /// Switches the looping theme; null when `type` is already the theme.
    Engine::GameObject* playSoundBackGround(SOUND_NAME type);
    void recheckAllSound();
    void turnOffSoundTemporary();
    void recoverSoundState();
    void clearAll();
    void onClick_Button() { playSoundSFX(SOUND_NAME::Button); }

    SOUND_NAME CurrentTheme() const { return currentThemeSound; }
    int ObjectCount() const { return static_cast<int>(soundSFX.size() + soundBG.size()); }

private:
    Engine::GameObject* Find(std::map<SOUND_NAME, Engine::Ref<Engine::GameObject>>& table, SOUND_NAME type);
    Engine::GameObject& Make(SOUND_NAME type, bool loop);
    /// The clip at the sound's resource path; none for `None`.
    Engine::AssetPtr<Engine::AudioClip> getSound(SOUND_NAME type) const;

    std::map<SOUND_NAME, Engine::Ref<Engine::GameObject>> soundBG;
    std::map<SOUND_NAME, Engine::Ref<Engine::GameObject>> soundSFX;
    SOUND_NAME currentThemeSound = SOUND_NAME::None;
    bool isSFXOn = true;
    bool isBGMusicOn = true;
    bool _backUpStateSFX = true;
    bool _backUpStateBG = true;
    bool inBackground_ = false;
};

}  // namespace Morwick::Swipe
