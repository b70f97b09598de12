/*
 * Asks for the banner on waking, then starts a routine that waits in game time and hands over to
 * ChangeSceneTo.
 */
#include "shell/flow/SplashHandler.hpp"

#include "engine/task/Waits.hpp"
#include "shell/flow/SceneNames.hpp"
#include "shell/seams/AdService.hpp"

namespace Morwick::Shell {

void SplashHandler::Awake() {
    if (AdService* ads = Ads()) ads->ShowBanner();
}

void SplashHandler::Start() { StartRoutine(OpenMenuLater()); }

Engine::Task<> SplashHandler::OpenMenuLater() {
    co_await Engine::GameTime(delay);
    ChangeSceneTo(Scenes::MainMenu);
}

}  // namespace Morwick::Shell
