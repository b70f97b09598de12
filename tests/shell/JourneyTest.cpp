// A first launch through the real shell scenes: splash, menu, the profile (name, earn, buy, ball), into a
// mode and back; then a second launch that finds it all stored.
#include <string>
#include "ShellFixture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"
#include "shell/flow/MenuHandler.hpp"
#include "shell/flow/SceneChanger.hpp"
#include "shell/profile/ProfileStore.hpp"
#include "shell/scenes/ShellScenes.hpp"
#include "shell/seams/AdService.hpp"

using namespace Morwick::Shell;
using Engine::GameObject;
using Engine::World;

namespace {

// The reward callback runs inside ShowRewardedAd itself, so no ad has to play out before the cash
// is paid. The other calls do nothing.
struct PayingAds final : AdService {
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMREC() override {}
    void HideMREC() override {}
    void ShowInterstitial() override {}
    void ShowRewardedAd(std::function<void()> onReward) override { onReward(); }
};

// Hidden and destroyed objects are skipped, so null means "not on screen" and not merely "never
// built". The tests use that to check that a notice, a lock or a ball preview has gone.
GameObject* Find(const std::string& name) {
    for (GameObject* object : World::Objects()) {
        if (object->IsAlive() && object->Name() == name && object->ActiveInHierarchy()) return object;
    }
    return nullptr;
}

// An absent object gives a marker text rather than null, so a failed comparison prints which name
// was not found. An object that is found must carry a Text.
std::string TextOf(const std::string& name) {
    GameObject* object = Find(name);
    return object ? object->GetComponent<Engine::Text>()->GetText() : "<missing " + name + ">";
}

}  // namespace

// Drives the shell by pressing named buttons and reading named texts, with the clock moved on by
// Frames and Seconds. The stored profile and the active scene carry over from one step to the
// next, so the steps of the test cannot be reordered.
class JourneyTest : public ShellTest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterScenes();
        // The mode needs nothing but a way back, so its scene is a lone SceneChanger aimed at the
        // menu.
        World::RegisterScene("ChampionLeague", [] {
            auto& back = GameObject::Create("Back").AddComponent<SceneChanger>();
            back.SceneName = "MainMenu";
        });
        for (const char* name : {"1.Shoot", "2.ShootWall", "3.GoalKeeper"}) World::RegisterScene(name, [] {});
        SetAdService(&ads);
    }
    void TearDown() override {
        // The service is a member of this fixture, so the shell has to let go of it before the
        // fixture is destroyed.
        SetAdService(nullptr);
        ShellTest::TearDown();
    }
    // The assertion leaves Press alone, not the test that called it, so a missing button is
    // reported and the test runs on. The frame afterwards lets the press take effect before
    // anything is read.
    void Press(const std::string& name) {
        GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name << " in " << World::ActiveScene();
        object->GetComponent<Engine::Button>()->Press();
        Frames(1);
    }
    PayingAds ads;
};

TEST_F(JourneyTest, FirstLaunchThroughTheProfileIntoAModeAndBackThenASecondLaunch) {
    World::LoadSceneNow("Splash");
    // The launch's app-open ad comes over the splash and holds it until it is closed.
    Seconds(2.6);
    Press("CloseAd");
    EXPECT_EQ(World::ActiveScene(), "Splash");
    // The menu has to be up 8.7 s after the splash was loaded: 2.6 s before the ad is closed and
    // 6.1 s after.
    Seconds(6.1);
    ASSERT_EQ(World::ActiveScene(), "MainMenu");
    Frames(2);
    EXPECT_EQ(TextOf("ChipCash"), "0");
    EXPECT_EQ(TextOf("ChipName"), "");

    Press("OpenProfile");
    auto* field = Find("PlayerNameInput")->GetComponent<Engine::TextField>();
    EXPECT_EQ(field->placeholder->GetText(), "Your Name");
    field->SetValue("Ilse Vång");
    // No keyboard or focus takes part here, so the end of editing is signalled by hand.
    field->onEndEdit(field->Value());
    EXPECT_EQ(TextOf("ChipName"), "Ilse Vång");
    EXPECT_EQ(TextOf("ProfileToastText"), "Name saved");
    Seconds(5.1);
    EXPECT_EQ(Find("ProfileToast"), nullptr) << "the notice hides itself";

    Press("WatchAdForCash");
    Press("WatchAdForCash");
    // Two rewards of 100 on an empty purse; the profile and the menu's chip must show the same
    // sum.
    EXPECT_EQ(TextOf("ProfileCash"), "200");
    EXPECT_EQ(TextOf("ChipCash"), "200");
    Press("Avatar3");  // 150
    EXPECT_EQ(TextOf("ProfileMessage"), "This avatar is locked.");
    // The press on the avatar only looked at it. This one pays: 200 - 150 leaves 50.
    Press("BuySelectedAvatar");
    EXPECT_EQ(TextOf("ProfileMessage"), "Purchase successful!");
    EXPECT_EQ(TextOf("ChipCash"), "50");
    Press("FootballSelection");
    Press("Ball2");
    EXPECT_NE(Find("BallPreview2"), nullptr);
    EXPECT_EQ(Find("BallPreview1"), nullptr);
    Press("CloseProfile");

    Press("ChampionMode");
    ASSERT_NE(Find("LoadingPanel"), nullptr) << "the loading panel covers the menu";
    Seconds(3.1);
    ASSERT_EQ(World::ActiveScene(), "ChampionLeague");
    // That scene has no button to press, so the change is called directly on its one SceneChanger.
    World::FindObjectOfType<SceneChanger>()->ChangeScene();
    Seconds(8.1);
    ASSERT_EQ(World::ActiveScene(), "MainMenu");
    Frames(2);
    EXPECT_EQ(TextOf("ChipCash"), "50");

    // A second launch reads the same file.
    World::Clear();
    // Closing and reopening makes the values below come from the file and not from memory.
    Engine::Prefs::Close();
    ASSERT_TRUE(Engine::Prefs::Open(folder));
    World::LoadSceneNow("MainMenu");
    Frames(2);
    EXPECT_EQ(TextOf("ChipName"), "Ilse Vång");
    EXPECT_EQ(TextOf("ChipCash"), "50");
    Press("OpenProfile");
    EXPECT_EQ(Engine::Prefs::GetInt(ProfileStore::kSelectedAvatar), 3);
    EXPECT_EQ(Find("AvatarLock3"), nullptr) << "bought avatars stay unlocked";
    EXPECT_NE(Find("AvatarHover3"), nullptr);
    Press("FootballSelection");
    EXPECT_NE(Find("BallPreview2"), nullptr) << "the chosen ball is remembered";
}
