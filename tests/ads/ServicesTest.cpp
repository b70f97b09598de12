// The persistent services: one instance per run whatever the scenes carry, settings from the
// configuration asset, revenue reports and a log that never shows an identifier or a key.
#include "AdTestSupport.hpp"
#include "ads/AdManager.hpp"
#include "ads/AppOpenHandler.hpp"
#include "ads/analytics/AnalyticsManager.hpp"
#include "ads/scenes/AdTemplates.hpp"
#include "engine/assets/Json.hpp"
#include "engine/platform/LocalAds.hpp"

using namespace Morwick::Ads;
using Engine::FullScreenKind;
using Morwick::Testing::AdsTest;

namespace {

using ServicesTest = AdsTest;

// Loading "WithServices" builds a fresh set of services every time, so its second and third loads
// create duplicates beside the persistent first set. The pointers taken after the first load must
// stay the registered instances throughout.
TEST_F(ServicesTest, FirstInstanceOfEachServiceStaysAcrossScenesAndLaterCopiesRemoveThemselves) {
    Engine::World::RegisterScene("WithServices", [] { AddAdServices(); });
    Engine::World::RegisterScene("Empty", [] {});
    Engine::World::LoadSceneNow("WithServices");
    AdManager* ads = AdManager::Instance();
    AppOpenHandler* handler = AppOpenHandler::Instance();
    AnalyticsManager* glue = AnalyticsManager::Instance();
    ASSERT_TRUE(ads && handler && glue);

    // "Empty" comes first to show that the services survive a scene without them; the two loads
    // after it bring the copies that have to go.
    for (const char* scene : {"Empty", "WithServices", "WithServices"}) {
        Engine::World::LoadSceneNow(scene);
        // A copy gets one frame to remove itself before the objects are counted.
        Frame();
        EXPECT_EQ(AdManager::Instance(), ads) << scene;
        EXPECT_EQ(AppOpenHandler::Instance(), handler) << scene;
        EXPECT_EQ(AnalyticsManager::Instance(), glue) << scene;
        EXPECT_EQ(Engine::World::FindObjectsOfType<AdManager>().size(), 1u) << scene;
        EXPECT_EQ(Engine::World::FindObjectsOfType<AppOpenHandler>().size(), 1u) << scene;
        EXPECT_EQ(Engine::World::FindObjectsOfType<AnalyticsManager>().size(), 1u) << scene;
    }
    // The ad network was started, and each kind requested, once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "initialize"), 1);
    // Two banner views, plus one load each for interstitial, rewarded and app-open, over three
    // loads of the scene. A copy that made its own requests before leaving would push these to 4
    // and 6.
    EXPECT_EQ(network->banners.size(), 2u);
    EXPECT_EQ(network->loads.size(), 3u);
    EXPECT_EQ(analytics->initialized, 1);
}

// Compares the manager's units with the asset read directly, then checks that the requests sent to
// the network carry those same units.
TEST_F(ServicesTest, UnitsComeFromTheConfigurationAndTestModePicksItsSampleUnits) {
    auto document = Engine::JsonDocument::Load("Singletons/AdsConfiguration");
    ASSERT_TRUE(document);
    const Engine::JsonNode root = document->Root();
    for (bool testMode : {true, false}) {
        SCOPED_TRACE(testMode ? "test mode" : "release");
        Engine::World::Clear();
        // The scripted network outlives World::Clear, so its records are emptied by hand; the
        // indices used below count from this point.
        network->banners.clear();
        network->loads.clear();
        Engine::GameObject& object = BuildAdManager();
        AdManager& ads = *object.GetComponent<AdManager>();
        ASSERT_TRUE(ads.testMode) << "the asset ships in test mode";
        // Overrides the value loaded from the asset, after the manager was built with test mode
        // on.
        ads.testMode = testMode;
        const Engine::JsonNode units = root[testMode ? "testUnits" : "units"];
        EXPECT_EQ(ads.GetBannerAdUnitId(), units["banner"].String());
        // There is no separate medium rectangle unit in test mode: the banner's test unit serves
        // both.
        EXPECT_EQ(ads.GetMRECAdUnitId(), units[testMode ? "banner" : "mrec"].String());
        EXPECT_EQ(ads.GetInterstitialAdUnitId(), units["interstitial"].String());
        EXPECT_EQ(ads.GetRewardedAdUnitId(), units["rewarded"].String());
        EXPECT_EQ(ads.GetAppOpenAdUnitId(), units["appOpen"].String());
        // The comparisons above would also pass if both sides were empty, so this makes sure that
        // a value was really read.
        EXPECT_FALSE(ads.GetBannerAdUnitId().empty());
        ads.RequestAllAds();
        // Building the manager already made one pair of views. The explicit request adds the
        // second, banner at index 2 and medium rectangle at 3, and that is the pair made under the
        // mode being tested.
        ASSERT_EQ(network->banners.size(), 4u);
        EXPECT_EQ(network->banners[2]->unit, ads.GetBannerAdUnitId());
        EXPECT_EQ(network->banners[3]->unit, ads.GetMRECAdUnitId());
        // The app-open ad is requested last, so it is the newest load.
        EXPECT_EQ(network->loads.back().unit, ads.GetAppOpenAdUnitId());
    }
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
}

// Payments arrive in millionths of a currency unit and are reported as whole units: 250000 becomes
// 0.25 and 1500 becomes 0.0015. App-open payments are not reported, nor are amounts of zero or
// less.
TEST_F(ServicesTest, PaidEventsReachAnalyticsAsRevenueOfTheirKind) {
    AddAdServices();
    AdManager& ads = *AdManager::Instance();
    auto* interstitial = network->Fill(FullScreenKind::Interstitial);
    auto* rewarded = network->Fill(FullScreenKind::Rewarded);
    auto* appOpen = network->Fill(FullScreenKind::AppOpen);

    struct Case {
        const char* what;
        // Fires the paid callback of the ad under test, as the network would.
        std::function<void(int64_t)> pay;
        int64_t micros;
        const char* placement;  ///< Null: nothing is reported.
        Engine::AdRevenueType type;
        double revenue;
    };
    const Case cases[] = {
        {"banner", [&](int64_t m) { ads.bannerView->onPaid({m}); }, 250000, "Banner", Engine::AdRevenueType::Banner,
         0.25},
        {"mrec", [&](int64_t m) { ads.mrecView->onPaid({m}); }, 1500, "Mrec", Engine::AdRevenueType::Banner, 0.0015},
        {"interstitial", [&](int64_t m) { interstitial->Pay(m); }, 1, "Interstitial",
         Engine::AdRevenueType::Interstitial, 0.000001},
        {"rewarded", [&](int64_t m) { rewarded->Pay(m); }, 2000000, "Rewarded", Engine::AdRevenueType::Reward, 2.0},
        {"app-open", [&](int64_t m) { appOpen->Pay(m); }, 250000, nullptr, {}, 0},
        {"zero", [&](int64_t m) { interstitial->Pay(m); }, 0, nullptr, {}, 0},
        {"negative", [&](int64_t m) { ads.bannerView->onPaid({m}); }, -5, nullptr, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so a count of one means that this payment alone was reported, and
        // once.
        analytics->revenue.clear();
        c.pay(c.micros);
        if (!c.placement) {
            EXPECT_TRUE(analytics->revenue.empty());
            continue;
        }
        ASSERT_EQ(analytics->revenue.size(), 1u);
        const Engine::AdRevenueEvent& event = analytics->revenue[0];
        EXPECT_EQ(event.placement, c.placement);
        EXPECT_EQ(event.type, c.type);
        EXPECT_DOUBLE_EQ(event.revenue, c.revenue);
        EXPECT_EQ(event.source, "Scripted");
    }

    // Without the analytics glue, revenue goes nowhere and nothing breaks.
    Engine::GameObject::Destroy(&AnalyticsManager::Instance()->Owner());
    analytics->revenue.clear();
    // The amount is positive and the interstitial did report earlier, so an empty list can only
    // come from the missing analytics instance.
    interstitial->Pay(250000);
    EXPECT_TRUE(analytics->revenue.empty());
}

// Drives the services through banners, an interstitial, a rewarded ad, a resume and a custom
// event, then searches the whole log for the configured strings.
TEST_F(ServicesTest, LogNeverShowsAUnitIdentifierOrAnAnalyticsKey) {
    // The real stand-ins this time: the local network and the local analytics log what they do.
    Engine::LocalAdSettings quick;
    quick.loadSeconds = 0.1;
    quick.rewardSeconds = 0.2;
    // Both replacements go in before the services are added, so that the services start on them
    // and not on the scripted ones.
    Engine::Ads::Install(std::make_unique<Engine::LocalAdNetwork>(quick));
    Engine::Analytics::Install(nullptr);
    AddAdServices();
    AdManager& ads = *AdManager::Instance();
    // Ten frames are about 0.17 s, enough for the 0.1 s loads to finish before anything is shown.
    Frames(10);
    ads.ShowBanner();
    ads.ShowMREC();
    ads.ShowInterstitial();
    // The count-down takes 1.5 s before the interstitial opens, which leaves half a second with it
    // on the screen.
    RunFor(2.0);
    Engine::EventSystem::Submit();  // Closes the interstitial, which has the focus.
    ads.ShowRewardedAd([] {});
    // Longer than the 0.2 s reward time, so the close button is there for the next Submit.
    RunFor(0.5);
    Engine::EventSystem::Submit();
    Engine::World::BroadcastApplicationPause(false);
    RunFor(0.5);
    AnalyticsManager::Instance()->SendCustomEventWithParams("menu_opened", {{"from", "splash"}});
    Frames(2);

    // Without these two checks, a run that logged no revenue would pass the search below for want
    // of anything to find.
    ASSERT_TRUE(Logged("[Analytics] ad revenue Interstitial"));  // The run did report.
    ASSERT_TRUE(Logged("[Analytics] ad revenue Rewarded"));
    auto document = Engine::JsonDocument::Load("Singletons/AdsConfiguration");
    ASSERT_TRUE(document);
    std::vector<std::string> secrets;
    for (const char* group : {"units", "testUnits", "analytics"}) {
        const Engine::JsonNode node = document->Root()[group];
        for (const std::string& key : node.Keys()) {
            // Values that are not strings, such as flags or numbers, are left out of the search.
            if (node[key].IsString()) secrets.push_back(node[key].String());
        }
    }
    // Guards the search against a renamed or emptied group in the asset, which would leave too
    // little to look for and let the test pass.
    ASSERT_GE(secrets.size(), 13u);
    for (const std::string& line : log) {
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

}  // namespace
