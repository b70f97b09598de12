#pragma once
// The analytics service the game reports to: ad revenue and named events.
//
// The game holds one `AnalyticsService`, `Analytics::Service()`. Until another is installed it is the
// local one, which writes each event to the log (at info level) and sends nothing anywhere. A real service
// takes its identifiers from its own settings: nothing here receives or logs a key.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The ad formats revenue is reported under.
enum class AdRevenueType : uint8_t { Banner, Interstitial, Reward };

struct AdRevenueEvent {
    AdRevenueType type = AdRevenueType::Banner;
    std::string source;     ///< The ad network's name.
    std::string placement;  ///< Where in the game it showed ("Banner", "Mrec", "Interstitial", ...).
    double revenue = 0.0;   ///< Currency units, above 0.
    std::string currency = "USD";
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// Starts the service; events sent before it are kept by the service, not lost.
    virtual void Initialize() = 0;
    virtual void TrackAdRevenue(const AdRevenueEvent& event) = 0;
    /// A named event with text parameters (none is fine).
    virtual void TrackEvent(std::string_view name, const std::map<std::string, std::string>& parameters) = 0;
    /// A named event with one number.
    virtual void TrackValue(std::string_view name, double value) = 0;
};

/// Writes every event to the log.
class LocalAnalytics final : public AnalyticsService {
public:
    void Initialize() override;
    void TrackAdRevenue(const AdRevenueEvent& event) override;
    void TrackEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override;
    void TrackValue(std::string_view name, double value) override;
};

class Analytics {
public:
    static AnalyticsService& Service();
    /// Replaces the service; null restores the local one.
    static void Install(std::unique_ptr<AnalyticsService> service);
};

std::string_view ToString(AdRevenueType type);

}  // namespace Engine
