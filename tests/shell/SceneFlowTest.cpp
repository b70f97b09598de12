// The shell's timed scene changes, each on its own clock, the first-run defaults and the small panel parts.
#include <string>
#include "ShellFixture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Image.hpp"
#include "shell/flow/MenuHandler.hpp"
#include "shell/flow/ModesHandler.hpp"
#include "shell/flow/PanelComponents.hpp"
#include "shell/flow/SceneChanger.hpp"
#include "shell/flow/SplashHandler.hpp"
#include "shell/profile/ProfileStore.hpp"
#include "shell/seams/AdService.hpp"

using namespace Morwick::Shell;
using Engine::GameObject;
using Engine::Prefs;
using Engine::World;

namespace {

// Counts banner and interstitial requests, the two kinds of ad these tests check.
struct AdCalls final : AdService {
    int banners = 0, interstitials = 0;
    void ShowBanner() override { ++banners; }
    void HideBanner() override {}
    void ShowMREC() override {}
    void HideMREC() override {}
    void ShowInterstitial() override { ++interstitials; }
    // The reward is granted before the call returns, so a caller sees its callback run inside its
    // own call. An empty function would throw std::bad_function_call here.
    void ShowRewardedAd(std::function<void()> onReward) override { onReward(); }
};

}  // namespace

// The scene names registered here have empty builders, so loading one brings in no objects and
// shows in World::ActiveScene() alone. A test creates the objects it needs itself.
class SceneFlowTest : public ShellTest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* name :
             {"Splash", "MainMenu", "ChampionLeague", "0.Welcome", "1.Shoot", "2.ShootWall", "3.GoalKeeper"}) {
            World::RegisterScene(name, [] {});
        }
        // The shell gets the address of a member of this fixture, so TearDown has to withdraw it
        // before the fixture is destroyed.
        SetAdService(&ads);
    }
    void TearDown() override {
        SetAdService(nullptr);
        ShellTest::TearDown();
    }
    // Loads the scene first and creates the component afterwards, so that the component belongs to
    // the new scene and is not swept away with the old one.
    template <class T>
    T& Scene(const char* name) {
        World::LoadSceneNow(name);
        return GameObject::Create("Driver").AddComponent<T>();
    }
    AdCalls ads;
};

TEST_F(SceneFlowTest, SplashOpensTheMenuAfterEightSecondsOfGameTime) {
    Scene<SplashHandler>("Splash");
    EXPECT_EQ(ads.banners, 1);
    Engine::Time::SetTimeScale(0.5f);  // Game time: half speed doubles the wait.
    // 15.8 s is 948 frames, or 7.9 s of game time at half speed. The 0.4 s that follow bring it to
    // 8.1 s, so the change must fall between the two checks.
    Seconds(15.8);
    EXPECT_EQ(World::ActiveScene(), "Splash");
    Seconds(0.4);
    EXPECT_EQ(World::ActiveScene(), "MainMenu");
}

TEST_F(SceneFlowTest, ModeButtonsShowTheLoadingPanelAndLoadTheirSceneThreeSecondsLater) {
    struct Case {
        void (MenuHandler::*button)();
        const char* scene;
        int interstitials;  ///< Only the goalkeeper mode starts the count-down, and at once.
    };
    for (const Case& c :
         {Case{&MenuHandler::ChampionMode, "ChampionLeague", 0}, Case{&MenuHandler::PaneltyMode, "0.Welcome", 0},
          Case{&MenuHandler::GoalKeeperMode, "3.GoalKeeper", 1}}) {
        // The counter outlives the loop's scenes, so it starts again from zero for the next mode.
        ads.interstitials = 0;
        auto& menu = Scene<MenuHandler>("MainMenu");
        // The panel starts inactive, so finding it active later proves that the button showed it.
        menu.LoadingPanel = &GameObject::Create("Loading", nullptr, false);
        Frames(1);
        (menu.*c.button)();
        (menu.*c.button)();  // A second press queues nothing.
        EXPECT_TRUE(menu.LoadingPanel->ActiveSelf());
        EXPECT_EQ(ads.interstitials, c.interstitials) << c.scene;
        // The two waits bracket the delay: 2.9 s is still too early, and 3.1 s in total is past
        // it.
        Seconds(2.9);
        EXPECT_EQ(World::ActiveScene(), "MainMenu") << c.scene;
        Seconds(0.2);
        EXPECT_EQ(World::ActiveScene(), c.scene);
    }
}

TEST_F(SceneFlowTest, FirstLaunchStoresItsDefaultsOnceAndShowsEmptyProfileTexts) {
    World::LoadSceneNow("MainMenu");
    // Created inactive so that the text lists can be filled and the time scale spoilt before the
    // handler wakes. The "x" in both texts shows that the handler really overwrites them, even
    // with an empty name.
    GameObject& object = GameObject::Create("Menu", nullptr, false);
    auto& handler = object.AddComponent<MenuHandler>();
    handler.CashText.push_back(&GameObject::Create("Cash").AddComponent<Engine::Text>("x"));
    handler.PlayerName.push_back(&GameObject::Create("Name").AddComponent<Engine::Text>("x"));
    // Zero can't be mistaken for the normal speed, so the 1.0 checked below has to come from the
    // handler.
    Engine::Time::SetTimeScale(0.0f);
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the menu always runs at normal speed";
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kFirstTimePlay), 1);
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kSelectedBall), 1);
    EXPECT_EQ(handler.CashText[0]->GetText(), "0");
    EXPECT_EQ(handler.PlayerName[0]->GetText(), "");

    // 3 differs from the default of 1, so a second launch that wrote its defaults again would be
    // noticed. The first-launch mark stored above is what holds it back.
    Prefs::SetInt(ProfileStore::kSelectedBall, 3);
    World::LoadSceneNow("MainMenu");
    GameObject::Create("Menu").AddComponent<MenuHandler>();
    Frames(1);
    EXPECT_EQ(Prefs::GetInt(ProfileStore::kSelectedBall), 3) << "later launches write nothing";
}

TEST_F(SceneFlowTest, ModeChoiceLoadsPlainShootingUnlessTheWallIsChosen) {
    for (bool wall : {false, true}) {
        auto& modes = Scene<ModesHandler>("0.Welcome");
        // Both markers start active. The second one being off after a frame is therefore the
        // handler's work, and it shows that plain shooting is preselected.
        modes.Hover = {&GameObject::Create("Plain"), &GameObject::Create("Wall")};
        Frames(1);
        EXPECT_TRUE(modes.Hover[0]->ActiveSelf());
        EXPECT_FALSE(modes.Hover[1]->ActiveSelf());
        // Without this call no mode is pressed at all, so the plain case tests the preselected
        // choice.
        if (wall) modes.WallMode();
        ads.interstitials = 0;
        modes.Next();
        EXPECT_EQ(ads.interstitials, 1);
        Seconds(3.1);
        EXPECT_EQ(World::ActiveScene(), wall ? "2.ShootWall" : "1.Shoot");
    }
}

TEST_F(SceneFlowTest, SceneChangerWaitsRealTimeEvenWhilePaused) {
    auto& changer = Scene<SceneChanger>("1.Shoot");
    changer.SceneName = "MainMenu";
    changer.Pause();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    changer.ChangeScene();
    // With the time scale at 0 a wait on game time would never end. 7.9 s and then 8.1 s of frames
    // enclose an eight-second wait on real time.
    Seconds(7.9);
    EXPECT_EQ(World::ActiveScene(), "1.Shoot");
    Seconds(0.2);
    EXPECT_EQ(World::ActiveScene(), "MainMenu");
}

TEST_F(SceneFlowTest, LoadingFillerRunsOnUnscaledTimeAndRestartsWhenShownAgain) {
    GameObject& bar = GameObject::Create("Bar", nullptr, false);
    auto& image = bar.AddComponent<Engine::Image>();
    auto& filler = bar.AddComponent<LoadingFiller>();
    filler.FillImage = &image;
    filler.FillTime = 2.0f;
    Engine::Time::SetTimeScale(0.0f);
    bar.SetActive(true);
    Seconds(1.0);
    // One second of a two-second fill is 0.5. A frame adds about 0.008, so the tolerance allows
    // for two frames either way.
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.02f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    bar.SetActive(false);
    bar.SetActive(true);
    // No frame runs between showing the bar and this check, so the fill has to be reset by the
    // activation itself, not by the next update.
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
}

TEST_F(SceneFlowTest, PanelTimerHidesAfterFiveSecondsUnlessClosedFirst) {
    GameObject& shown = GameObject::Create("Shown");
    shown.AddComponent<DisablePanelTimer>();
    GameObject& closed = GameObject::Create("Closed");
    closed.AddComponent<DisablePanelTimer>();
    Engine::Time::SetTimeScale(0.0f);  // Real time: paused games still lose the panel.
    Seconds(2.0);
    closed.SetActive(false);
    Seconds(3.1);
    EXPECT_FALSE(shown.ActiveSelf());
    // Reopened at 5.1 s and checked 2 s later. Its new wait of five seconds still has about three
    // to run, so the panel must stay open.
    closed.SetActive(true);
    Seconds(2.0);
    EXPECT_TRUE(closed.ActiveSelf()) << "the earlier wait ended when it was closed";
}
