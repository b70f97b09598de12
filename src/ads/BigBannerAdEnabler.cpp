/*
 * Swaps the banner for the medium rectangle on enable and back on disable, doing nothing when no
 * ad manager lives.
 */
#include "ads/BigBannerAdEnabler.hpp"

#include "ads/AdManager.hpp"

namespace Morwick::Ads {

void BigBannerAdEnabler::OnEnable() {
    if (AdManager* ads = AdManager::Instance()) {
        ads->HideBanner();
        ads->ShowMREC();
    }
}

void BigBannerAdEnabler::OnDisable() {
    if (AdManager* ads = AdManager::Instance()) {
        ads->HideMREC();
        ads->ShowBanner();
    }
}

}  // namespace Morwick::Ads
