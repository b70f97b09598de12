/*
 * Keeps the chosen index in step with two highlights, then loads the matching scene once, after a
 * wait.
 */
#include "shell/flow/ModesHandler.hpp"

#include "engine/task/Waits.hpp"
#include "shell/flow/SceneNames.hpp"
#include "shell/seams/AdService.hpp"
#include "shell/seams/AppLinks.hpp"

namespace Morwick::Shell {

void ModesHandler::Start() { Choose(0); }
void ModesHandler::SimpleMode() { Choose(0); }
void ModesHandler::WallMode() { Choose(1); }

void ModesHandler::Choose(int index) {
    SceneIndex = index;
    for (int i = 0; i < 2; ++i) {
        if (Hover[i]) Hover[i]->SetActive(i == index);
    }
}

void ModesHandler::Next() {
    // Stops a repeated press from starting a second load and asking for a second ad.
    if (leaving_) return;
    leaving_ = true;
    if (LoadingPanel) LoadingPanel->SetActive(true);
    StartRoutine(LoadAfterDelay());
    if (AdService* ads = Ads()) ads->ShowInterstitial();
}

Engine::Task<> ModesHandler::LoadAfterDelay() {
    co_await Engine::GameTime(delay);
    // The index is read after the wait, so a choice changed meanwhile still decides: 0 gives
    // Scenes::Shoot, other values Scenes::ShootWall.
    ChangeSceneTo(SceneIndex != 0 ? Scenes::ShootWall : Scenes::Shoot);
}

void ModesHandler::RateUs() { OpenAppLink(Links().storePage, "rate us"); }
void ModesHandler::Privacy() { OpenAppLink(Links().privacyPolicy, "the privacy policy"); }
void ModesHandler::MoreGames() { OpenAppLink(Links().makerPage, "more games"); }

}  // namespace Morwick::Shell
