#pragma once
// A general way out of a scene (back to the main menu, for one): a loading panel, a wait of real time, then
// the named scene. Shows the banner when made.
#include <string>
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"

namespace Morwick::Shell {

class SceneChanger : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> LoadingPanel;  ///< Optional.
    std::string SceneName;
    Engine::Milliseconds delay{8000.0};  ///< Real time: it runs while the game is paused too.

    void Awake() override;
    void ChangeScene();
    /// Stops game time.
    void Pause();

private:
    Engine::Task<> LoadAfterDelay();
    bool leaving_ = false;
};

}  // namespace Morwick::Shell
