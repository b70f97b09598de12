/*
 * Fills the settings from a JSON tree, taking release and test units through one shared reader,
 * and gives callers either the loaded asset or built-in defaults.
 */
#include "ads/AdsConfiguration.hpp"

#include "engine/assets/Json.hpp"

namespace Morwick::Ads {
namespace {

AdUnitIds ReadUnits(const Engine::JsonNode& node, bool withMrec) {
    AdUnitIds ids;
    ids.banner = node["banner"].String();
    if (withMrec) ids.mrec = node["mrec"].String();
    ids.interstitial = node["interstitial"].String();
    ids.rewarded = node["rewarded"].String();
    ids.appOpen = node["appOpen"].String();
    // Runs after the banner has been read: a test banner "a" gives a medium rectangle of "a", and
    // no "mrec" key is looked up.
    if (!withMrec) ids.mrec = ids.banner;
    return ids;
}

}  // namespace

void AdsConfiguration::Read(const Engine::JsonNode& root) {
    testMode = root["testMode"].Bool(true);
    release = ReadUnits(root["units"], true);
    test = ReadUnits(root["testUnits"], false);
    const Engine::JsonNode keys = root["analytics"];
    analytics.androidGameId = keys["androidGameId"].String();
    analytics.androidSecretKey = keys["androidSecretKey"].String();
    analytics.iosGameId = keys["iosGameId"].String();
    analytics.iosSecretKey = keys["iosSecretKey"].String();
    analytics.enableDebugLogs = keys.Bool("enableDebugLogs", true);
    const Engine::JsonNode urls = root["links"];
    links.rateUs = urls["rateUs"].String();
    links.privacy = urls["privacy"].String();
    links.moreGames = urls["moreGames"].String();
}

const AdsConfiguration& AdsConfiguration::CurrentOrDefault() {
    // Built on the first call and kept until the program ends, so a reference to the defaults
    // stays valid for callers that hold it.
    static const AdsConfiguration defaults;
    const AdsConfiguration* current = Current();
    return current ? *current : defaults;
}

}  // namespace Morwick::Ads
