#pragma once
// The main menu: the stored cash and name on its texts, the first-run defaults, the mode buttons (a loading
// panel, a wait of game time, then the mode's scene), the three links and exit.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::Shell {

class MenuHandler : public Engine::Component {
public:
    /// The live main menu, or null.
    static MenuHandler* instance();

    Engine::Ref<Engine::GameObject> LoadingPanel;
    std::vector<Engine::Ref<Engine::Text>> CashText;
    std::vector<Engine::Ref<Engine::Text>> PlayerName;
    Engine::Ref<Engine::Image> AvatarIcon;  ///< Optional: the chosen avatar beside the name.
    std::function<std::shared_ptr<Engine::Texture>(int avatarId)> avatarPicture;
    float modeDelay = 3.0f;  ///< Seconds of game time between a mode button and its scene's load.

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateCash();
    void UpdatePlayerName_Text();
    void UpdateAvatar();

    void ChampionMode();
    void PaneltyMode();
    void GoalKeeperMode();
    void RateUs();
    void Privacy();
    void MoreGames();
    void ExitGame();

    /// A mode's load has been asked for; further mode buttons do nothing.
    bool Leaving() const { return leaving_; }

private:
    /// Shows the loading panel and starts one of the routines below, once.
    void StartMode(Engine::Task<> (MenuHandler::*routine)());
    /// Each waits `modeDelay` of game time, then loads its mode's scene.
    Engine::Task<> ChampMode();
    Engine::Task<> PanelMode();
    Engine::Task<> GoalMode();
    Engine::Task<> LoadAfterDelay(std::string scene);
    bool leaving_ = false;
};

}  // namespace Morwick::Shell
