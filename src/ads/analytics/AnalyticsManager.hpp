#pragma once
// The game's side of the analytics service: it starts the service once per run and turns ad revenue
// and named events into the service's events. The keys it holds are for the release tooling; the
// service reads its own settings and nothing here passes or logs them.
#include <map>
#include <string>
#include <string_view>

#include "ads/PersistentSingleton.hpp"

namespace Morwick::Ads {

class AnalyticsManager final : public PersistentSingleton<AnalyticsManager> {
public:
    /// Scene data, taken from the configuration by the template.
    std::string androidGameId, androidSecretKey, iosGameId, iosSecretKey;
    bool enableDebugLogs = true;

    void InitializeAnalytics();

    /// Revenue in currency units from `adSource` (the ad network's name).
    void TrackAdRevenueBanner(std::string_view adSource, double revenue);
    void TrackAdRevenueMrec(std::string_view adSource, double revenue);
    void TrackAdRevenueInterstitial(std::string_view adSource, double revenue);
    void TrackAdRevenueRewarded(std::string_view adSource, double revenue);
    void TrackAdRevenueAppOpen(std::string_view adSource, double revenue);

    void SendCustomEvent(std::string_view eventName);
    void SendCustomEventWithParams(std::string_view eventName, const std::map<std::string, std::string>& parameters);
    void NewCustomEvent(std::string_view eventName, double value);

    void Awake() override;
};

}  // namespace Morwick::Ads
