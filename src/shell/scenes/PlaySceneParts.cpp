/*
 * Gathers the shell's additions to a play scene under one object, adding the kick sound, ball and
 * boards parts only when the caller supplied what they need. The object is created inactive and
 * activated at the end, so each component wakes with its fields already set.
 */
#include "shell/scenes/PlaySceneParts.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "shell/components/KickSoundOnShoot.hpp"
#include "shell/components/TextureLooper.hpp"
#include "shell/profile/GameplayBallEnabler.hpp"
#include "shell/seams/Pictures.hpp"

namespace Morwick::Shell {

Engine::GameObject& AddPlaySceneParts(const PlaySceneParts& parts) {
    Engine::GameObject& root = Engine::GameObject::Create("ShellParts", nullptr, false);
    if (parts.shotEvent) {
        auto& kick = root.AddComponent<KickSoundOnShoot>();
        kick.shotEvent = parts.shotEvent;
        kick.kickSound = Engine::Assets::Load<Engine::AudioClip>(parts.kickSound);
        kick.SwipeAudioSource = parts.swipeSound;
    }
    auto& trail = root.AddComponent<DrawLine>();
    trail.screenRay = parts.screenRay;
    trail.lineRenderer = parts.trail;
    // The enabler reads its list in OnEnable, so the balls must be assigned before the root is
    // activated.
    if (!parts.balls.empty()) root.AddComponent<GameplayBallEnabler>().NewBalls = parts.balls;
    if (parts.boards) {
        auto& looper = root.AddComponent<TextureLooper>();
        looper.material = parts.boards;
        looper.interval = parts.boardSeconds;
        for (const std::string& path : parts.boardPictures) {
            // A picture that cannot be loaded is left out, so the slideshow holds no null entries.
            if (auto picture = Picture(path)) looper.textures.push_back(std::move(picture));
        }
    }
    root.SetActive(true);
    return root;
}

}  // namespace Morwick::Shell
