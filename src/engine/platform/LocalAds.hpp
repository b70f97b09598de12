#pragma once
// The ad network used where no real one is linked: every request fills after a short real-time delay,
// and each ad is drawn as a placeholder of its real size and place in the interface's style. Nothing
// leaves the machine.
//
// Banner views sit on a canvas above every screen, hidden until shown. A full-screen ad covers the screen
// with a clear "Ad" label; its close button is the object "CloseAd" (Escape, Enter and a gamepad's confirm
// or back button close it too). While one shows it takes every pointer and the focus, suspends the action
// maps (`PlayerInput::Suspend`) and stands game time still (time scale 0), giving the old scale back when it
// closes unless someone changed it meanwhile. A rewarded ad plays for
// `rewardSeconds` of real time, then grants its reward and offers its close button.
#include <cstdint>
#include <string>

#include "engine/platform/Ads.hpp"

namespace Engine {

struct LocalAdSettings {
    double loadSeconds = 0.4;    ///< Real seconds from a request to its answer.
    double rewardSeconds = 5.0;  ///< Real seconds a rewarded ad plays before the reward is earned.
    bool fill = true;            ///< False answers every load with "no fill", to try the game without ads.
    /// Revenue per impression, in millionths of a US dollar.
    int64_t bannerMicros = 400;
    int64_t mediumRectangleMicros = 1500;
    int64_t interstitialMicros = 9000;
    int64_t rewardedMicros = 21000;
    int64_t appOpenMicros = 6000;
    int sortOrder = 1000;  ///< Canvas order of the placeholders: above every screen of the game.
    /// Interface pieces, white, tinted by the style; drawn as plain colour when absent.
    std::string panelTexture = "textures/ui/panel";
    float panelBorder = 16.0f;  ///< Texture pixels kept unstretched at each side.
    std::string pillTexture = "textures/ui/pill";
    float pillBorder = 32.0f;
};

class LocalAdNetwork final : public AdNetwork {
public:
    explicit LocalAdNetwork(LocalAdSettings settings = {}) : settings_(std::move(settings)) {}

    std::string_view Name() const override { return "Morwick Local Ads"; }
    void Initialize(std::function<void()> onReady) override;
    std::unique_ptr<BannerView> CreateBanner(std::string_view unitId, AdSize size, AdPosition position) override;
    void LoadFullScreen(FullScreenKind kind, std::string_view unitId, FullScreenLoaded done) override;

    const LocalAdSettings& Settings() const { return settings_; }

    /// Full-screen ads showing now, from every local network.
    static int ShowingCount();

private:
    LocalAdSettings settings_;
};

}  // namespace Engine
