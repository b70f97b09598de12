/*
 * Keeps one analytics service in a function-local static and falls back to a log-only one when the
 * slot is empty. Callers reach it through Analytics::Service, so Install can swap it at run time.
 */
#include "engine/platform/Analytics.hpp"

#include "engine/log/Log.hpp"

namespace Engine {
namespace {

std::unique_ptr<AnalyticsService>& Installed() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}

}  // namespace

std::string_view ToString(AdRevenueType type) {
    switch (type) {
        case AdRevenueType::Banner:
            return "banner";
        case AdRevenueType::Interstitial:
            return "interstitial";
        case AdRevenueType::Reward:
            return "reward";
    }
    return "banner";
}

void LocalAnalytics::Initialize() { Log::Info("[Analytics] local analytics: events go to the log"); }

void LocalAnalytics::TrackAdRevenue(const AdRevenueEvent& event) {
    Log::Info("[Analytics] ad revenue {} {} {:.6f} ({}, {})", event.placement, event.currency, event.revenue,
              ToString(event.type), event.source);
}

void LocalAnalytics::TrackEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    // Parameters come out in the map's key order: {b=2, a=1} is logged as "a=1, b=2".
    std::string line;
    for (const auto& [key, value] : parameters) {
        if (!line.empty()) line += ", ";
        line += key + "=" + value;
    }
    // Doubled braces print literal ones, so an event without parameters ends in "{}".
    Log::Info("[Analytics] event {} {{{}}}", name, line);
}

void LocalAnalytics::TrackValue(std::string_view name, double value) {
    Log::Info("[Analytics] event {} = {}", name, value);
}

AnalyticsService& Analytics::Service() {
    auto& service = Installed();
    if (!service) service = std::make_unique<LocalAnalytics>();
    return *service;
}

// Destroys the previous service, so a reference taken earlier from Service must not be used
// afterwards.
void Analytics::Install(std::unique_ptr<AnalyticsService> service) { Installed() = std::move(service); }

}  // namespace Engine
