// When ads show: the interstitial count-down on real time, the app-open cool-down on game time, and what
// a failed or missing ad leads to.
#include "AdTestSupport.hpp"
#include "ads/AdManager.hpp"
#include "ads/AppOpenHandler.hpp"
#include "ads/BigBannerAdEnabler.hpp"
#include "ads/MediumRectangleRoom.hpp"
#include "ads/ShowAppOpenAd.hpp"
#include "ads/scenes/AdTemplates.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

using namespace Morwick::Ads;
using Engine::FullScreenKind;
using Morwick::Testing::AdsTest;

namespace {

class ScheduleTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        AddAdServices();
        ads = AdManager::Instance();
        ASSERT_NE(ads, nullptr);
    }
    std::string Counter() const { return ads->CounterText->GetText(); }
    bool PanelShown() const { return ads->ShowingAdPanel->ActiveSelf(); }

    AdManager* ads = nullptr;
};

TEST_F(ScheduleTest, CountdownStepsHalfSecondsOfRealTimeWhilePausedThenShowsTheInterstitial) {
    Morwick::Testing::ScriptedAd* interstitial = network->Fill(FullScreenKind::Interstitial);
    Engine::Time::SetTimeScale(0.0f);  // Leaving a match from the pause panel.
    ads->ShowInterstitial();
    ASSERT_TRUE(PanelShown());

    // Each line holds for 30 frames (0.5 s); record when it changes.
    std::vector<std::pair<std::string, int>> seen{{Counter(), 0}};
    for (int frame = 1; frame <= 120 && !interstitial->shown; ++frame) {
        Frame();
        if (Counter() != seen.back().first) seen.emplace_back(Counter(), frame);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, "Showing Ad in 3");
    EXPECT_EQ(seen[1].first, "Showing Ad in 2");
    EXPECT_EQ(seen[2].first, "Showing Ad in 1");
    EXPECT_EQ(seen[3].first, "");
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NEAR(seen[i].second - seen[i - 1].second, 30, 1) << seen[i].first;
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(interstitial->shown);
    EXPECT_TRUE(AppOpenHandler::Instance()->appOpenCooldown);
}

TEST_F(ScheduleTest, CountdownWithoutAnInterstitialHidesThePanelAndSaysSo) {
    network->Fail(FullScreenKind::Interstitial, "no fill");
    ads->ShowInterstitial();
    RunFor(1.6);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Logged("Interstitial ad not ready."));
}

TEST_F(ScheduleTest, AppOpenCooldownRunsOnGameTimeAndBlocksResumeUntilItEnds) {
    network->Fill(FullScreenKind::Interstitial);
    Morwick::Testing::ScriptedAd* appOpen = network->Fill(FullScreenKind::AppOpen);
    ads->ShowInterstitial();
    RunFor(1.6);
    AppOpenHandler& handler = *AppOpenHandler::Instance();
    ASSERT_TRUE(handler.appOpenCooldown);

    // Back from the interstitial: no app-open ad on top of it.
    Engine::World::BroadcastApplicationPause(true);
    Engine::World::BroadcastApplicationPause(false);
    EXPECT_FALSE(appOpen->shown);
    EXPECT_TRUE(Logged("App Open Ads 0True"));
    EXPECT_TRUE(Logged("App Open Ads 0False"));

    // Paused, the cool-down stands still however long the wait.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(20.0);
    EXPECT_TRUE(handler.appOpenCooldown);

    // At a time scale of 2, seven game seconds pass in three and a half.
    Engine::Time::SetTimeScale(2.0f);
    RunFor(3.3);
    EXPECT_TRUE(handler.appOpenCooldown);
    RunFor(0.4);
    EXPECT_FALSE(handler.appOpenCooldown);
    Engine::World::BroadcastApplicationPause(false);
    EXPECT_TRUE(appOpen->shown);
}

TEST_F(ScheduleTest, BlockedHandlerShowsNoAppOpenAdOnResume) {
    Morwick::Testing::ScriptedAd* appOpen = network->Fill(FullScreenKind::AppOpen);
    AppOpenHandler::Instance()->blockAppOpenAd = true;
    Engine::World::BroadcastApplicationPause(false);
    EXPECT_FALSE(appOpen->shown);
    AppOpenHandler::Instance()->UnblockAppOpenAd();
    Engine::World::BroadcastApplicationPause(false);
    EXPECT_TRUE(appOpen->shown);
}

TEST_F(ScheduleTest, AppOpenAskedForWithNoAdLoadsAnotherEachTime) {
    network->Fail(FullScreenKind::AppOpen, "no fill");
    EXPECT_TRUE(Logged("App Open ad failed to load: no fill"));
    EXPECT_EQ(network->Pending(FullScreenKind::AppOpen), 0);  // No retry of its own.
    ads->ShowAppOpenAd();
    EXPECT_TRUE(Logged("App Open ad not ready."));
    EXPECT_EQ(network->Pending(FullScreenKind::AppOpen), 1);

    Morwick::Testing::ScriptedAd* appOpen = network->Fill(FullScreenKind::AppOpen);
    EXPECT_TRUE(ads->isAppOpenAdLoaded);
    ads->ShowAppOpenAd();
    EXPECT_TRUE(appOpen->shown);
    appOpen->Close();
    EXPECT_FALSE(ads->isAppOpenAdLoaded);
    EXPECT_TRUE(Logged("App Open ad closed."));
    EXPECT_EQ(network->Pending(FullScreenKind::AppOpen), 1);
}

TEST_F(ScheduleTest, FailedFullScreenLoadsAreLoggedAsErrorsAndNotRetried) {
    network->Fail(FullScreenKind::Interstitial, "network down");
    network->Fail(FullScreenKind::Rewarded, "no fill");
    RunFor(30.0);
    EXPECT_TRUE(Logged("Interstitial failed to load: network down"));
    EXPECT_TRUE(Logged("Rewarded ad failed to load: no fill"));
    EXPECT_EQ(network->Pending(FullScreenKind::Interstitial), 0);
    EXPECT_EQ(network->Pending(FullScreenKind::Rewarded), 0);

    // The rewarded flow then finds no ad: its notice goes away after 3 s of real time, even when paused.
    bool paid = false;
    ads->AdNotAvailable->SetActive(true);  // Shown by whoever offered the ad.
    Engine::Time::SetTimeScale(0.0f);
    ads->ShowRewardedAd([&] { paid = true; });
    EXPECT_TRUE(Logged("Rewarded ad not ready."));
    RunFor(2.9);
    EXPECT_TRUE(ads->AdNotAvailable->ActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(ads->AdNotAvailable->ActiveSelf());
    EXPECT_FALSE(paid);
}

TEST_F(ScheduleTest, ClosedAdsAreRequestedAgainAndTheRewardPaysItsCaller) {
    Morwick::Testing::ScriptedAd* rewarded = network->Fill(FullScreenKind::Rewarded);
    int paid = 0;
    ads->ShowRewardedAd([&] { ++paid; });
    ASSERT_TRUE(rewarded->shown);
    rewarded->reward(Engine::AdReward{"coins", 50});
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Logged("Reward received: coins - 50"));
    rewarded->Close();
    EXPECT_TRUE(Logged("Rewarded ad closed. Reloading..."));
    EXPECT_EQ(network->Pending(FullScreenKind::Rewarded), 1);
    // The shown ad stays held, unshowable, until the new one arrives.
    ads->ShowRewardedAd([&] { ++paid; });
    EXPECT_TRUE(Logged("Rewarded ad not ready."));
    Morwick::Testing::ScriptedAd* next = network->Fill(FullScreenKind::Rewarded);
    ads->ShowRewardedAd([&] { ++paid; });
    EXPECT_TRUE(next->shown);
}

TEST_F(ScheduleTest, SceneComponentsSwitchBannersAndAskForAppOpenAds) {
    Morwick::Testing::ScriptedAd* appOpen = network->Fill(FullScreenKind::AppOpen);
    ads->ShowBanner();
    Engine::GameObject& panel = Engine::GameObject::Create("ProfilePanel");
    panel.AddComponent<BigBannerAdEnabler>();
    EXPECT_FALSE(ads->bannerView->Visible());
    EXPECT_TRUE(ads->mrecView->Visible());
    // What the panel holds steps right, clear of the medium rectangle at the bottom left, and back after.
    Engine::Ui::Node canvas = Engine::Ui::Canvas("Screen");
    Engine::Ui::Node content = Engine::Ui::Box("Content").Anchor(Engine::Align::Center, {10, 0}).Size(300, 90);
    content.Object().AddComponent<MediumRectangleRoom>();
    canvas.Add(content);
    Frame();
    EXPECT_FLOAT_EQ(content.Rect().AnchoredPosition().x, 160.0f);
    panel.SetActive(false);
    EXPECT_TRUE(ads->bannerView->Visible());
    EXPECT_FALSE(ads->mrecView->Visible());
    Frame();
    EXPECT_FLOAT_EQ(content.Rect().AnchoredPosition().x, 10.0f);

    Engine::GameObject::Create("Trigger").AddComponent<ShowAppOpenAd>();
    Engine::Time::SetTimeScale(0.5f);  // Two game seconds take four.
    RunFor(3.9);
    EXPECT_FALSE(appOpen->shown);
    RunFor(0.2);
    EXPECT_TRUE(appOpen->shown);
}

}  // namespace
