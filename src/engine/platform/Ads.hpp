#pragma once
// The advertising network the game talks to: banner views and full-screen ads (interstitial, rewarded,
// app-open) with their load, open, close, reward and paid callbacks.
//
// The game holds one `AdNetwork`, `Ads::Network()`. Until another is installed it is the local network
// (LocalAds.hpp), which draws placeholders and never touches the network. A real network stands behind
// the same calls: everything here is asynchronous, and every callback arrives on the main thread, inside
// a frame, never inside the call that asked for it.
//
// Ownership: the caller owns what it is handed (`std::unique_ptr`); destroying a view or an ad removes it
// from the screen and drops its pending callbacks. Callbacks may destroy the object that raised them.
// Unit identifiers are configuration: nothing here logs them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Size of a banner view in points (a point is `Screen::PixelsPerPoint()` pixels).
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    bool operator==(const AdSize&) const = default;
};

/// Where a banner view sits on the screen, flush with the safe area's edges.
enum class AdPosition : uint8_t { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// What an ad earned, as the network reports it after an impression.
struct AdValue {
    int64_t valueMicros = 0;       ///< Millionths of the currency unit.
    std::string currency = "USD";  ///< ISO 4217.
};

struct AdError {
    int code = 0;
    std::string message;  ///< For the log; never carries a unit identifier.
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

/// A banner or medium rectangle. Hidden until `Show`; a shown view appears once it has loaded.
class BannerView {
public:
    virtual ~BannerView() = default;
    /// Asks for an ad; `onLoaded` or `onLoadFailed` follows. A loaded view refreshes its ad on its own.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    virtual AdSize Size() const = 0;
    virtual AdPosition Position() const = 0;

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void(const AdValue&)> onPaid;
};

enum class FullScreenKind : uint8_t { Interstitial, Rewarded, AppOpen };

/// A loaded full-screen ad; it can be shown once. While it shows it covers the screen and takes the input;
/// the user closes it.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual FullScreenKind Kind() const = 0;
    /// Loaded, not yet shown, not expired.
    virtual bool CanShow() const = 0;
    /// Shows the ad: `onOpened`, `onPaid` once the impression counts, then `onClosed` when the user closes
    /// it. A rewarded ad calls `onReward` before `onClosed` when the reward was earned. An ad that cannot
    /// show calls `onShowFailed` instead.
    virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdValue&)> onPaid;
    std::function<void(const AdError&)> onShowFailed;
};

/// The result of a full-screen load: the ad, or null and the reason.
using FullScreenLoaded = std::function<void(std::unique_ptr<FullScreenAd> ad, const AdError& error)>;

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    /// The network's name, as revenue reports give the ad source.
    virtual std::string_view Name() const = 0;
    /// Starts the network; `onReady` (may be empty) follows. Requests made before it are served after it.
    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(std::string_view unitId, AdSize size, AdPosition position) = 0;
    /// One load; `done` is called exactly once, later, unless the network is replaced first.
    virtual void LoadFullScreen(FullScreenKind kind, std::string_view unitId, FullScreenLoaded done) = 0;
};

class Ads {
public:
    /// The installed network: the local one unless `Install` gave another.
    static AdNetwork& Network();
    /// Replaces the network (null restores the local one). What the old one made keeps working, but its
    /// pending loads may never answer.
    static void Install(std::unique_ptr<AdNetwork> network);
};

}  // namespace Engine
