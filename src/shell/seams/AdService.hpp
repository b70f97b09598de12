#pragma once
// What the shell asks of the ad manager. `Ads()` answers with the ads module's live manager when that
// module is built in, or with a service set by `SetAdService` (tests, tools); with neither, the caller
// skips its request.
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

/// The ad service, or null. A service given to `SetAdService` wins; it is not owned.
AdService* Ads();
void SetAdService(AdService* service);

}  // namespace Morwick::Shell
