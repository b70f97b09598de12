#pragma once
// What the shell adds to each swipe-shot play scene: the kick sound on the mode's shot signal, the finger
// trail, the chosen ball and the slideshow on the advertising boards. The scenes belong to the swipe-shot
// mode, so the app calls this from the builders it registers for them, handing over the mode's pieces.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"
#include "shell/components/DrawLine.hpp"

namespace Engine {
class Texture;
}

namespace Morwick::Shell {

struct PlaySceneParts {
    Engine::Signal<>* shotEvent = nullptr;               ///< The mode's shot signal; no kick sound without it.
    std::string kickSound = "Sound/shoot";               ///< Resource path of the kick.
    Engine::Ref<Engine::AudioSource> swipeSound;         ///< Optional: restarted on each kick.
    std::vector<Engine::Ref<Engine::GameObject>> balls;  ///< One object per ball id, from 1; one is shown.
    std::function<std::optional<DrawLine::Ray>(Engine::Vector2)> screenRay;  ///< The main camera's.
    Engine::Ref<Engine::LineRenderer> trail;                                 ///< Draws the finger's trail.
    std::function<void(const std::shared_ptr<Engine::Texture>&)> boards;     ///< Sets the boards' picture.
    /// The slideshow: the stadium's own boards, then the game's modes.
    std::vector<std::string> boardPictures = {"textures/stadium/boards", "textures/menu/shoot", "textures/menu/keeper",
                                              "textures/menu/match"};
    float boardSeconds = 6.0f;  ///< Game time per picture.
};

/// Adds the parts under one object named "ShellParts" and returns it.
Engine::GameObject& AddPlaySceneParts(const PlaySceneParts& parts);

}  // namespace Morwick::Shell
