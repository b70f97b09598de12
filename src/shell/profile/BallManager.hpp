#pragma once
// The ball grid of the profile screen: every ball is free; a click stores the choice and shows its preview.
#include <vector>
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace Morwick::Shell {

class BallManager : public Engine::Component {
public:
    struct Balls {
        int id = 1;
        Engine::Ref<Engine::Button> ballButton;
        Engine::Ref<Engine::GameObject> hoverEffect;
        Engine::Ref<Engine::GameObject> lockedOverlay;
        Engine::Ref<Engine::GameObject> ballObject;       ///< The preview.
        Engine::Ref<Engine::GameObject> ballHighlighter;  ///< Optional; restarted on a click.
    };

    static BallManager* instance();

    std::vector<Balls> balls;
    int selectedBallId = 1;
    int previewBallId = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnBallButtonClicked(int id);
    void UpdateUI();

private:
    std::vector<Engine::Connection> hooked_;  ///< One per ball button, so enabling again hooks once.
};

}  // namespace Morwick::Shell
