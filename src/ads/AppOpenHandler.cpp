/*
 * Turns a return to the app into a request for an app-open ad, unless the cool-down flag or the
 * scene's block is set.
 */
#include "ads/AppOpenHandler.hpp"

#include "ads/AdManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/task/Waits.hpp"

namespace Morwick::Ads {

void AppOpenHandler::Awake() { Claim(); }

void AppOpenHandler::OnApplicationPause(bool paused) {
    if (Instance() != this) return;  // A copy on its way out.
    Engine::Log::Info("App Open Ads 0{}", paused ? "True" : "False");
    // Only the resume half of a pause can ask, and the ad manager still decides whether an ad is
    // ready.
    if (!paused && !appOpenCooldown && !blockAppOpenAd) ShowAppOpenAd();
}

Engine::Task<> AppOpenHandler::StartAppOpenCooldown() {
    appOpenCooldown = true;
    co_await Engine::GameTime(cooldownDuration);
    appOpenCooldown = false;
}

void AppOpenHandler::OnAdShown() { StartRoutine(StartAppOpenCooldown()); }

void AppOpenHandler::ShowAppOpenAd() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowAppOpenAd();
}

}  // namespace Morwick::Ads
