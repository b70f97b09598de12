/*
 * Carries ads from the choice of unit through request, display and payment to the next request.
 * `Awake` claims the singleton, starts the network and requests all five kinds. The two banner
 * views are held and shown or hidden, while full-screen ads are requested by `LoadFullScreen`,
 * stored by `Loaded` and requested again by `Closed`. Full-screen callbacks that need the manager
 * hold an `Engine::Ref` and check it before use, since they can arrive after the manager is gone.
 * `UseConfiguration` must run before `Awake`, because the unit identifiers are read as the
 * requests go out.
 */
#include "ads/AdManager.hpp"

#include "ads/AdsConfiguration.hpp"
#include "ads/AppOpenHandler.hpp"
#include "ads/analytics/AnalyticsManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::Ads {
namespace {

using Engine::FullScreenKind;

// App-open ads have no value here because their paid callback does nothing. A new kind needs its
// own case in the switch of `ReportPaid`, which has no default and would otherwise drop the
// amount.
enum class PaidBy : uint8_t { Banner, Mrec, Interstitial, Rewarded };

/// The network pays in millionths; analytics takes currency units, and only takings above nothing.
void ReportPaid(PaidBy ad, const Engine::AdValue& value) {
    // The cast comes before the division to keep the fraction: 2,500 millionths become 0.0025,
    // where integer division would give 0.
    const double revenue = static_cast<double>(value.valueMicros) / 1'000'000.0;
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    // With no live analytics manager the amount is dropped, not kept for later.
    if (revenue <= 0.0 || !analytics) return;
    const std::string source(Engine::Ads::Network().Name());
    switch (ad) {
        case PaidBy::Banner:
            return analytics->TrackAdRevenueBanner(source, revenue);
        case PaidBy::Mrec:
            return analytics->TrackAdRevenueMrec(source, revenue);
        case PaidBy::Interstitial:
            return analytics->TrackAdRevenueInterstitial(source, revenue);
        case PaidBy::Rewarded:
            return analytics->TrackAdRevenueRewarded(source, revenue);
    }
}

void SetCounter(const Engine::Ref<Engine::Text>& text, std::string_view value) {
    if (Engine::Text* counter = text.Get()) counter->SetText(value);
}

}  // namespace

// The values are copied, so later changes to the configuration do not reach the manager, and an ad
// already requested keeps the unit it was requested with.
void AdManager::UseConfiguration(const AdsConfiguration& configuration) {
    testMode = configuration.testMode;
    bannerAdUnitId = configuration.release.banner;
    mrecAdUnitId = configuration.release.mrec;
    interstitialAdUnitId = configuration.release.interstitial;
    rewardedAdUnitId = configuration.release.rewarded;
    appOpenAdUnitId = configuration.release.appOpen;
    TEST_BANNER = configuration.test.banner;
    // Must follow the assignment of `TEST_BANNER`, whose new value it copies.
    TEST_MREC = TEST_BANNER;
    TEST_INTERSTITIAL = configuration.test.interstitial;
    TEST_REWARDED = configuration.test.rewarded;
    TEST_APP_OPEN = configuration.test.appOpen;
}

void AdManager::Awake() {
    // A second manager stops here, its object already destroyed, so it neither starts the network
    // nor requests another set of ads.
    if (!Claim()) return;
    Engine::Ads::Network().Initialize({});  // Requests made before it is ready are served once it is.
    RequestAllAds();
}

void AdManager::OnDestroy() {
    // Views and ads leave the screen with their manager, not at the end of the frame.
    bannerView.reset();
    mrecView.reset();
    interstitialAd.reset();
    rewardedAd.reset();
    appOpenAd.reset();
}

// The getters choose on each call and return a reference into this object, so the result must not
// be kept beyond the manager's life.
const std::string& AdManager::GetBannerAdUnitId() const { return testMode ? TEST_BANNER : bannerAdUnitId; }
const std::string& AdManager::GetMRECAdUnitId() const { return testMode ? TEST_MREC : mrecAdUnitId; }
const std::string& AdManager::GetInterstitialAdUnitId() const {
    return testMode ? TEST_INTERSTITIAL : interstitialAdUnitId;
}
const std::string& AdManager::GetRewardedAdUnitId() const { return testMode ? TEST_REWARDED : rewardedAdUnitId; }
const std::string& AdManager::GetAppOpenAdUnitId() const { return testMode ? TEST_APP_OPEN : appOpenAdUnitId; }

void AdManager::RequestAllAds() {
    RequestBannerAd();
    RequestMRECAd();
    RequestInterstitialAd();
    RequestRewardedAd();
    RequestAppOpenAd();
}

void AdManager::RequestBannerAd() {
    // The new view is created before the assignment frees any earlier one.
    bannerView =
        Engine::Ads::Network().CreateBanner(GetBannerAdUnitId(), Engine::AdSize::Banner(), Engine::AdPosition::Top);
    HookBanner(*bannerView, false);
}

void AdManager::RequestMRECAd() {
    mrecView = Engine::Ads::Network().CreateBanner(GetMRECAdUnitId(), Engine::AdSize::MediumRectangle(),
                                                   Engine::AdPosition::BottomLeft);
    HookBanner(*mrecView, true);
}

// Shared by both views. The callbacks are assigned before `Load`, so that a failure reported
// straight away still reaches the log. `name` points at a string literal, which stays valid after
// this method has returned, and no callback refers to the manager.
void AdManager::HookBanner(Engine::BannerView& view, bool medium) {
    const char* name = medium ? "MREC" : "Banner";
    view.onLoadFailed = [name](const Engine::AdError& error) {
        Engine::Log::Warning("[AdManager] {} failed to load: {}", name, error.message);
    };
    view.onPaid = [medium](const Engine::AdValue& value) { ReportPaid(medium ? PaidBy::Mrec : PaidBy::Banner, value); };
    view.Load();
}

void AdManager::RequestInterstitialAd() { LoadFullScreen(FullScreenKind::Interstitial); }
void AdManager::RequestRewardedAd() { LoadFullScreen(FullScreenKind::Rewarded); }
void AdManager::RequestAppOpenAd() { LoadFullScreen(FullScreenKind::AppOpen); }

void AdManager::LoadFullScreen(FullScreenKind kind) {
    const std::string& unit = kind == FullScreenKind::Interstitial ? GetInterstitialAdUnitId()
                              : kind == FullScreenKind::Rewarded   ? GetRewardedAdUnitId()
                                                                   : GetAppOpenAdUnitId();
    // The result arrives through the callback, possibly after the manager has been destroyed. In
    // that case `Get` gives null and the new ad is freed with the callback's parameter.
    Engine::Ads::Network().LoadFullScreen(kind, unit,
                                          [self = Engine::Ref<AdManager>(this), kind](
                                              std::unique_ptr<Engine::FullScreenAd> ad, const Engine::AdError& error) {
                                              if (AdManager* manager = self.Get())
                                                  manager->Loaded(kind, std::move(ad), error);
                                          });
}

void AdManager::Loaded(FullScreenKind kind, std::unique_ptr<Engine::FullScreenAd> ad, const Engine::AdError& error) {
    // A null ad means the load failed. The slot for this kind is left as it was, and so is
    // `isAppOpenAdLoaded`.
    if (!ad) {
        const char* what = kind == FullScreenKind::Interstitial ? "Interstitial failed to load: "
                           : kind == FullScreenKind::Rewarded   ? "Rewarded ad failed to load: "
                                                                : "App Open ad failed to load: ";
        Engine::Log::Error("{}{}", what, error.message);
        return;
    }
    const Engine::Ref<AdManager> self(this);
    // Callbacks go on before the ad is moved into its slot, because `ad` is empty after the move.
    ad->onClosed = [self, kind] {
        if (AdManager* manager = self.Get()) manager->Closed(kind);
    };
    switch (kind) {
        case FullScreenKind::Interstitial:
            ad->onPaid = [](const Engine::AdValue& value) { ReportPaid(PaidBy::Interstitial, value); };
            interstitialAd = std::move(ad);
            return;
        case FullScreenKind::Rewarded:
            ad->onPaid = [](const Engine::AdValue& value) { ReportPaid(PaidBy::Rewarded, value); };
            rewardedAd = std::move(ad);
            return;
        case FullScreenKind::AppOpen:
            ad->onPaid = [](const Engine::AdValue&) {};  // App-open revenue is not reported.
            appOpenAd = std::move(ad);
            isAppOpenAdLoaded = true;
            return;
    }
}

void AdManager::Closed(FullScreenKind kind) {
    // The closed ad stays held until the new one arrives: it is still running this callback.
    switch (kind) {
        case FullScreenKind::Interstitial:
            Engine::Log::Info("Interstitial closed. Reloading...");
            return RequestInterstitialAd();
        case FullScreenKind::Rewarded:
            Engine::Log::Info("Rewarded ad closed. Reloading...");
            return RequestRewardedAd();
        case FullScreenKind::AppOpen:
            Engine::Log::Info("App Open ad closed.");
            // Cleared before the request, so that a load completing at once can set it to true in
            // `Loaded` without being overwritten here.
            isAppOpenAdLoaded = false;
            return RequestAppOpenAd();
    }
}

void AdManager::ShowBanner() {
    // The view is null before the first request and after `OnDestroy`; the call then does nothing.
    // The same holds for the three methods below.
    if (bannerView) bannerView->Show();
}
void AdManager::HideBanner() {
    if (bannerView) bannerView->Hide();
}
void AdManager::ShowMREC() {
    if (mrecView) mrecView->Show();
}
void AdManager::HideMREC() {
    if (mrecView) mrecView->Hide();
}

void AdManager::ShowInterstitial() { StartRoutine(ShowadAfterCounterPanel()); }

// Each reference is looked up again after a wait, because the panel, the text or the ad may have
// changed or gone while the routine was suspended.
Engine::Task<> AdManager::ShowadAfterCounterPanel() {
    if (Engine::GameObject* panel = ShowingAdPanel.Get()) panel->SetActive(true);
    for (const char* line : {"Showing Ad in 3", "Showing Ad in 2", "Showing Ad in 1"}) {
        SetCounter(CounterText, line);
        // 0.5 s times 1000 is 500 ms a step, so the three lines take about 1.5 s before the
        // interstitial.
        co_await Engine::RealTime(Engine::Milliseconds(kCountdownStepSeconds * 1000.0));
    }
    SetCounter(CounterText, "");
    if (Engine::GameObject* panel = ShowingAdPanel.Get()) panel->SetActive(false);
    // Cool down first, so that coming back from the interstitial brings no app-open ad as well.
    if (AppOpenHandler* handler = AppOpenHandler::Instance()) handler->OnAdShown();
    // Readiness is tested after the count-down, so an ad that finishes loading during it can still
    // be shown.
    if (interstitialAd && interstitialAd->CanShow())
        interstitialAd->Show();
    else
        Engine::Log::Info("Interstitial ad not ready.");
}

void AdManager::ShowAppOpenAd() {
    // When no ad is ready, this call only requests one. `Loaded` stores the ad without showing it,
    // so it appears on a later call at the earliest.
    if (appOpenAd && appOpenAd->CanShow()) {
        appOpenAd->Show();
        return;
    }
    Engine::Log::Info("App Open ad not ready.");
    RequestAppOpenAd();
}

void AdManager::ShowRewardedAd(std::function<void()> onReward) {
    // Kept in the manager, not captured by the reward callback, which reads whatever is stored at
    // the moment the reward is paid.
    OnRewardRecieved = std::move(onReward);
    if (rewardedAd && rewardedAd->CanShow()) {
        rewardedAd->Show([self = Engine::Ref<AdManager>(this)](const Engine::AdReward& reward) {
            Engine::Log::Info("Reward received: {} - {}", reward.type, reward.amount);
            AdManager* manager = self.Get();
            if (!manager || !manager->OnRewardRecieved) return;
            // Calling the copy keeps the running function alive: assigning to `OnRewardRecieved`
            // during its own call would destroy the callable being executed.
            auto pay = manager->OnRewardRecieved;  // The reward may replace the callback.
            pay();
        });
        return;
    }
    Engine::Log::Info("Rewarded ad not ready.");
    StartRoutine(HideNoAdNotice());
}

Engine::Task<> AdManager::HideNoAdNotice() {
    co_await Engine::RealTime(Engine::Milliseconds(kNoAdNoticeSeconds * 1000.0));
    if (Engine::GameObject* notice = AdNotAvailable.Get()) notice->SetActive(false);
}

}  // namespace Morwick::Ads
