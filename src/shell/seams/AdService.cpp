#include "shell/seams/AdService.hpp"

#if __has_include("ads/AdManager.hpp")
#include "ads/AdManager.hpp"
#define MORWICK_SHELL_HAS_ADS 1
#endif

namespace Morwick::Shell {
namespace {

AdService* current = nullptr;

#ifdef MORWICK_SHELL_HAS_ADS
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
    static Ads::AdManager& Manager() { return *Ads::AdManager::Instance(); }
};
AdManagerService managerService;
#endif

}  // namespace

AdService* Ads() {
    if (current) return current;
#ifdef MORWICK_SHELL_HAS_ADS
    if (Ads::AdManager::Instance()) return &managerService;
#endif
    return nullptr;
}

void SetAdService(AdService* service) { current = service; }

}  // namespace Morwick::Shell
