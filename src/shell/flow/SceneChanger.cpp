/*
 * Shows the panel and waits in real time before loading, so leaving still works after Pause has
 * stopped game time.
 */
#include "shell/flow/SceneChanger.hpp"

#include "engine/scene/Time.hpp"
#include "shell/flow/SceneNames.hpp"
#include "shell/seams/AdService.hpp"

namespace Morwick::Shell {

void SceneChanger::Awake() {
    if (AdService* ads = Ads()) ads->ShowBanner();
}

void SceneChanger::ChangeScene() {
    // A repeated press during the wait would start a second load.
    if (leaving_) return;
    leaving_ = true;
    if (LoadingPanel) LoadingPanel->SetActive(true);
    StartRoutine(LoadAfterDelay());
}

void SceneChanger::Pause() { Engine::Time::SetTimeScale(0.0f); }

Engine::Task<> SceneChanger::LoadAfterDelay() {
    co_await Engine::RealTime(delay);
    ChangeSceneTo(SceneName);
}

}  // namespace Morwick::Shell
