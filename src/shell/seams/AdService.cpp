/*
 * Picks the ad service for each request and forwards calls to the live ad manager. The forwarding
 * object holds no state, so one static instance serves every caller.
 */
#include "shell/seams/AdService.hpp"

#include "ads/AdManager.hpp"

namespace Morwick::Shell {
namespace {

AdService* current = nullptr;

// The ad manager of the ads module, while one lives.
class AdManagerService final : public AdService {
public:
    void ShowBanner() override { Manager().ShowBanner(); }
    void HideBanner() override { Manager().HideBanner(); }
    void ShowMREC() override { Manager().ShowMREC(); }
    void HideMREC() override { Manager().HideMREC(); }
    void ShowInterstitial() override { Manager().ShowInterstitial(); }
    void ShowRewardedAd(std::function<void()> onReward) override { Manager().ShowRewardedAd(std::move(onReward)); }

private:
    // Dereferences without a test: Ads() hands out this service only while an instance exists, so
    // ask Ads() anew for each request.
    static Ads::AdManager& Manager() { return *Ads::AdManager::Instance(); }
};
AdManagerService managerService;

}  // namespace

AdService* Ads() {
    if (current) return current;
    if (Ads::AdManager::Instance()) return &managerService;
    return nullptr;
}

void SetAdService(AdService* service) { current = service; }

}  // namespace Morwick::Shell
