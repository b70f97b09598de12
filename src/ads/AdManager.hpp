#pragma once
// Requests, holds and shows the app's ads: a banner at the top of the shell's screens, a medium rectangle
// in its place while some panels are open, an interstitial after a short visible count-down, a rewarded
// ad on request and an app-open ad on return to the app. Every paid impression of the banner, the medium
// rectangle, the interstitial and the rewarded ad is reported to analytics as ad revenue.
//
// One per run (`PersistentSingleton`): it wakes, starts the ad network and requests every kind once.
// A full-screen kind is requested again only after its ad closes, and an app-open ad also whenever one is
// asked for and none is ready; a failed load is logged as an error and not retried.
//
// The count-down runs on real time, so it also runs while the game is paused (time scale 0).
#include <functional>
#include <memory>
#include <string>

#include "ads/PersistentSingleton.hpp"
#include "engine/platform/Ads.hpp"
#include "engine/task/Task.hpp"

namespace Engine {
class Text;
}

namespace Morwick::Ads {

class AdsConfiguration;

class AdManager final : public PersistentSingleton<AdManager> {
public:
    static constexpr double kCountdownStepSeconds = 0.5;  ///< Real seconds per number: 3, 2, 1.
    static constexpr double kNoAdNoticeSeconds = 3.0;     ///< Real seconds before the no-ad notice hides.

    /// Scene data, which its template takes from the configuration (`UseConfiguration`).
    bool testMode = true;
    std::string bannerAdUnitId, mrecAdUnitId, interstitialAdUnitId, rewardedAdUnitId, appOpenAdUnitId;
    /// The test units, fixed once configured; the medium rectangle's is the banner's.
    std::string TEST_BANNER, TEST_MREC, TEST_INTERSTITIAL, TEST_REWARDED, TEST_APP_OPEN;

    /// Scene data: the count-down panel and its text, and the rewarded flow's "no ad" notice.
    Engine::Ref<Engine::GameObject> ShowingAdPanel;
    Engine::Ref<Engine::Text> CounterText;
    Engine::Ref<Engine::GameObject> AdNotAvailable;
    /// Called when the current rewarded ad pays its reward.
    std::function<void()> OnRewardRecieved;

    std::unique_ptr<Engine::BannerView> bannerView;
    std::unique_ptr<Engine::BannerView> mrecView;
    std::unique_ptr<Engine::FullScreenAd> interstitialAd;
    std::unique_ptr<Engine::FullScreenAd> rewardedAd;
    std::unique_ptr<Engine::FullScreenAd> appOpenAd;
    bool isAppOpenAdLoaded = false;  ///< Loaded and not yet closed.

    void ShowBanner();
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    /// Starts the count-down routine, which then shows the interstitial if one is ready.
    void ShowInterstitial();
    /// The count-down itself: "Showing Ad in 3", "2", "1", half a second each, then the interstitial.
    Engine::Task<> ShowadAfterCounterPanel();
    void ShowAppOpenAd();
    /// Shows a rewarded ad; `onReward` runs when the user has earned it.
    void ShowRewardedAd(std::function<void()> onReward);

    void RequestAllAds();
    void RequestBannerAd();
    void RequestMRECAd();
    void RequestInterstitialAd();
    void RequestRewardedAd();
    void RequestAppOpenAd();

    /// The test unit in test mode, else the release unit.
    const std::string& GetBannerAdUnitId() const;
    const std::string& GetMRECAdUnitId() const;
    const std::string& GetInterstitialAdUnitId() const;
    const std::string& GetRewardedAdUnitId() const;
    const std::string& GetAppOpenAdUnitId() const;

    /// Copies test mode and the unit identifiers; before it wakes.
    void UseConfiguration(const AdsConfiguration& configuration);

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadFullScreen(Engine::FullScreenKind kind);
    void Loaded(Engine::FullScreenKind kind, std::unique_ptr<Engine::FullScreenAd> ad, const Engine::AdError& error);
    void Closed(Engine::FullScreenKind kind);
    void HookBanner(Engine::BannerView& view, bool medium);
    Engine::Task<> HideNoAdNotice();
};

}  // namespace Morwick::Ads
