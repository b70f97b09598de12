/*
 * Passes ad revenue and named events on to the engine's analytics service. The first instance to
 * wake starts the service, and a later copy fails `Claim` and leaves it alone. The revenue methods
 * differ only in the type and placement they give to `Send`, which builds the event. Amounts go
 * out unchanged, so callers convert them to currency units first.
 */
#include "ads/analytics/AnalyticsManager.hpp"

#include "engine/log/Log.hpp"
#include "engine/platform/Analytics.hpp"

namespace Morwick::Ads {
namespace {

using Engine::AdRevenueType;

// Chosen by the preprocessor at build time and used only in the start-up log line.
constexpr std::string_view PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "iOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

void Send(AdRevenueType type, std::string_view source, std::string_view placement, double revenue) {
    Engine::AdRevenueEvent event;
    event.type = type;
    event.source = source;
    event.placement = placement;
    event.revenue = revenue;
    Engine::Analytics::Service().TrackAdRevenue(event);
}

}  // namespace

void AnalyticsManager::Awake() {
    if (Claim()) InitializeAnalytics();
}

void AnalyticsManager::InitializeAnalytics() {
    if (enableDebugLogs) Engine::Log::Info("[AnalyticsManager] Initializing analytics on {}", PlatformName());
    Engine::Analytics::Service().Initialize();
}

void AnalyticsManager::TrackAdRevenueBanner(std::string_view adSource, double revenue) {
    Send(AdRevenueType::Banner, adSource, "Banner", revenue);
}
void AnalyticsManager::TrackAdRevenueMrec(std::string_view adSource, double revenue) {
    // Shares the banner's type, so only the placement "Mrec" tells the two apart in the service's
    // data.
    Send(AdRevenueType::Banner, adSource, "Mrec", revenue);
}
void AnalyticsManager::TrackAdRevenueInterstitial(std::string_view adSource, double revenue) {
    Send(AdRevenueType::Interstitial, adSource, "Interstitial", revenue);
}
void AnalyticsManager::TrackAdRevenueRewarded(std::string_view adSource, double revenue) {
    Send(AdRevenueType::Reward, adSource, "Rewarded", revenue);
}
void AnalyticsManager::TrackAdRevenueAppOpen(std::string_view adSource, double revenue) {
    // Sent with the interstitial type; the placement "AppOpen" keeps it distinct from
    // `TrackAdRevenueInterstitial`.
    Send(AdRevenueType::Interstitial, adSource, "AppOpen", revenue);
}

void AnalyticsManager::SendCustomEvent(std::string_view eventName) {
    Engine::Analytics::Service().TrackEvent(eventName, {});
    if (enableDebugLogs) Engine::Log::Info("[AnalyticsManager] Custom event sent: {}", eventName);
}

void AnalyticsManager::SendCustomEventWithParams(std::string_view eventName,
                                                 const std::map<std::string, std::string>& parameters) {
    Engine::Analytics::Service().TrackEvent(eventName, parameters);
    if (enableDebugLogs) Engine::Log::Info("[AnalyticsManager] Custom event with parameters sent: {}", eventName);
}

void AnalyticsManager::NewCustomEvent(std::string_view eventName, double value) {
    // Carries a number in place of text parameters and, unlike the two methods above, writes no
    // log line even with debug logs on.
    Engine::Analytics::Service().TrackValue(eventName, value);
}

}  // namespace Morwick::Ads
