#pragma once
// The swipe-shot mode's choice: plain shooting or shooting against a wall, then on to its scene.
#include <array>
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Shell {

class ModesHandler : public Engine::Component {
public:
    int SceneIndex = 0;                                    ///< 0 plain shooting, 1 against a wall.
    std::array<Engine::Ref<Engine::GameObject>, 2> Hover;  ///< The highlight of each choice.
    Engine::Ref<Engine::GameObject> LoadingPanel;          ///< Optional.
    float delay = 3.0f;                                    ///< Seconds of game time between Next and the load.

    void Start() override;

    void SimpleMode();
    void WallMode();
    void Next();
    void RateUs();
    void Privacy();
    void MoreGames();

private:
    void Choose(int index);
    Engine::Task<> LoadAfterDelay();
    bool leaving_ = false;
};

}  // namespace Morwick::Shell
