#pragma once
// Shows an app-open ad when the app comes back from the background, unless a cool-down runs (started
// before every interstitial, so that returning from one brings no second ad) or the scene blocks it.
// The cool-down runs on game time: it stands still while the game is paused.
#include "ads/PersistentSingleton.hpp"
#include "engine/task/Task.hpp"

namespace Morwick::Ads {

class AppOpenHandler final : public PersistentSingleton<AppOpenHandler> {
public:
    float cooldownDuration = 7.0f;  ///< Game seconds without app-open ads after `OnAdShown`.
    bool appOpenCooldown = false;   ///< True while cooling down.
    bool blockAppOpenAd = false;    ///< Scene data: no app-open ads at all while set.

    Engine::Task<> StartAppOpenCooldown();
    /// Starts the cool-down.
    void OnAdShown();
    void UnblockAppOpenAd() { blockAppOpenAd = false; }
    /// Asks the ad manager for an app-open ad, when there is one.
    void ShowAppOpenAd();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Morwick::Ads
