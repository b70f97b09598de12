#pragma once
// What the shell asks of the ad manager. The ad module plugs its manager in with `SetAdService`; until then,
// and whenever none lives, every request here is skipped, as the shell's callers expect.
#include <functional>

namespace Morwick::Shell {

class AdService {
public:
    virtual ~AdService() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
    /// The visible count-down, then the interstitial when one is loaded.
    virtual void ShowInterstitial() = 0;
    /// Shows a rewarded ad; `onReward` runs once, on the main thread, when the user earns it.
    virtual void ShowRewardedAd(std::function<void()> onReward) = 0;
};

/// The live ad service, or null. Not owned: the service clears itself when it goes.
AdService* Ads();
void SetAdService(AdService* service);

}  // namespace Morwick::Shell
