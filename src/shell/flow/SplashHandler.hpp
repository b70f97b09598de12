#pragma once
// The first scene's driver: shows the banner, and after a while of game time opens the main menu.
#include "engine/scene/Component.hpp"

namespace Morwick::Shell {

class SplashHandler : public Engine::Component {
public:
    float delay = 8.0f;  ///< Seconds of game time before the main menu opens.

    void Awake() override;
    void Start() override;

private:
    Engine::Task<> OpenMenuLater();
};

}  // namespace Morwick::Shell
