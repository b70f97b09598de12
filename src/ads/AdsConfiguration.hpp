#pragma once
// The app's outside services in one settings asset, "Singletons/AdsConfiguration": the ad-unit
// identifiers (release and test), whether test mode is on, the analytics service's settings and the
// three outbound links. Identifiers and keys live only here, never in code, and are never logged.
#include <string>

#include "core/singletons/SerializedSingletonScriptable.hpp"

namespace Morwick::Ads {

/// One identifier per ad kind, in the network's publisher-and-unit form.
struct AdUnitIds {
    std::string banner;
    std::string mrec;  ///< Test units have none of their own: the medium rectangle uses the banner's.
    std::string interstitial;
    std::string rewarded;
    std::string appOpen;
};

/// Handed to nobody: the analytics service reads its own settings. Kept for the release tooling.
struct AnalyticsKeys {
    std::string androidGameId;
    std::string androidSecretKey;
    std::string iosGameId;
    std::string iosSecretKey;
    bool enableDebugLogs = true;  ///< Logs a line when analytics starts and for each named event.
};

struct OutboundLinks {
    std::string rateUs;     ///< The app's page in the store.
    std::string privacy;    ///< The hosted privacy policy.
    std::string moreGames;  ///< The maker's page in the store.
};

class AdsConfiguration : public Scriptables::SerializedSingletonScriptable<AdsConfiguration> {
public:
    bool testMode = true;  ///< Serve the network's sample units, which never pay.
    AdUnitIds release;
    AdUnitIds test;
    AnalyticsKeys analytics;
    OutboundLinks links;

    /// Bad or missing values are data errors naming the file and key.
    void Read(const Engine::JsonNode& root);

    /// The asset, or the defaults (empty identifiers, test mode) when the file is missing.
    static const AdsConfiguration& CurrentOrDefault();
};

}  // namespace Morwick::Ads
