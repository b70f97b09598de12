#pragma once
// The player input of a scene: joins a player with the game's action set when the component wakes and
// lets it go when the component is destroyed, so leaving a scene removes its player input and entering
// it again makes a fresh one. Listeners made afterwards bind to the new player input (see InputListener).
//
// The game has one player input at a time: one that wakes lets any other scene's player input go first,
// so a scene's own listeners bind to it even while a mode's kept objects are still waiting to be cleared.
#include <string>

#include "engine/input/PlayerInput.hpp"
#include "engine/scene/Component.hpp"

namespace Morwick::Input {

class ScenePlayerInput : public Engine::Component {
public:
    std::string actions = "input/engine";  ///< Resource path of the action set.
    std::string map = "UI";                ///< Current map at join; later switched by `GameInput`.

    void Awake() override;
    void OnDestroy() override;

    /// The joined player, or null when the action set could not be loaded.
    Engine::PlayerInput* Player() const { return player_.Get(); }

private:
    void LetGo();

    Engine::Ref<Engine::PlayerInput> player_;
};

}  // namespace Morwick::Input
