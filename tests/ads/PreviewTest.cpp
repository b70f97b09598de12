// Draws the ads' placeholders and panels through the renderer, offscreen, into PNG files, to look at them
// as a player would. Runs only when MORWICK_ADS_PREVIEW names a folder. One screen per run, since a GL
// context lives as long as the process's fonts: MORWICK_ADS_PREVIEW_SIZE=WIDTHxHEIGHTxPIXELS_PER_POINT
// (1280x720x1 by default).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AdTestSupport.hpp"
#include "ads/AdManager.hpp"
#include "ads/scenes/AdTemplates.hpp"
#include "engine/platform/LocalAds.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Builder.hpp"

using namespace Engine;
using Morwick::Testing::AdsTest;

namespace {

/// A stand-in for a game screen under the ads: a pitch-green backdrop, a title and two buttons.
void GameScreen() {
    Ui::Node canvas = Ui::Canvas("Game");
    canvas.Add(Ui::Box("Backdrop").Stretch().Background(Ui::Hex(0x2f7d3a)));
    Ui::Panel(canvas, "Menu")
        .Anchor(Align::Center, {0, -20})
        .Size(300, 0)
        .Fit(false, true)
        .Column(8, {16, 16, 16, 16})
        .Add(Ui::Heading("MAIN MENU"))
        .Add(Ui::Button("PLAY"))
        .Add(Ui::Button("PROFILE"));
}

}  // namespace

TEST_F(AdsTest, PreviewPlaceholders) {
    const char* folder = std::getenv("MORWICK_ADS_PREVIEW");
    if (!folder) GTEST_SKIP() << "set MORWICK_ADS_PREVIEW to a folder to draw the ads";
    int width = 1280, height = 720;
    float pixelsPerPoint = 1.0f;
    if (const char* size = std::getenv("MORWICK_ADS_PREVIEW_SIZE"))
        std::sscanf(size, "%dx%dx%f", &width, &height, &pixelsPerPoint);
    {
        const std::string stem = std::string(folder) + "/" + std::to_string(width) + "x" + std::to_string(height);
        World::Clear();
        WindowSettings window;
        window.width = width;
        window.height = height;
        auto opened = Window::Open(window);
        if (!opened) GTEST_SKIP() << "no window: " << Window::LastError();
        Graphics::Install();
        Screen::Set(width, height, pixelsPerPoint);
        LocalAdSettings settings;
        settings.loadSeconds = 0.05;
        Ads::Install(std::make_unique<LocalAdNetwork>(settings));
        GameScreen();
        Morwick::Ads::AddAdServices();
        auto& ads = *Morwick::Ads::AdManager::Instance();
        const auto shot = [&](const char* name) {
            Runtime::RunFrame(true);
            EXPECT_TRUE(Graphics::SaveScreenshot(stem + "-" + name + ".png")) << name;
        };
        Frames(6);
        ads.ShowBanner();
        Frames(2);
        shot("banner");
        ads.HideBanner();
        ads.ShowMREC();
        Frames(2);
        shot("mrec");
        ads.HideMREC();
        ads.ShowBanner();
        ads.ShowInterstitial();
        Frames(2);
        shot("countdown");
        RunFor(1.6);
        shot("interstitial");
        EventSystem::Submit();
        Frames(40);
        ads.ShowRewardedAd([] {});
        RunFor(1.2);
        shot("rewarded");
        RunFor(4.0);
        shot("rewarded-earned");
        EventSystem::Submit();
        Frames(2);
        ads.AdNotAvailable->SetActive(true);
        Frames(2);
        shot("noad");
        World::Clear();
    }
}
