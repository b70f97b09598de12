// The swipe-shot scenes as the game builds them: with the shell's parts and the on-screen stick.
#include <unistd.h>

#include <filesystem>
#include "app/Game.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/platform/Prefs.hpp"
#include "shell/components/KickSoundOnShoot.hpp"
#include "shell/profile/ProfileStore.hpp"
#include "swipe/SceneSupport.hpp"
#include "swipe/shot/ShootEvents.hpp"
#include "swipe/sound/SoundManager.hpp"

using Engine::GameObject;

namespace {

// Every test starts from an empty preferences folder, so a ball stored by one test cannot reach
// the next.
class SwipeDressing : public SwipeTest::SceneTest {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("morwick-app-" + std::to_string(::getpid()));
        // An earlier process may have had the same id, so leftovers go before Prefs opens the
        // folder.
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(Engine::Prefs::Open(folder));
        Engine::Assets::SetRoot(MORWICK_ASSETS);  // The theme reads its fonts at once.
        Morwick::App::RegisterGame();
    }
    void TearDown() override {
        // The scene goes first, while the preferences are still open, and the folder is deleted
        // only after Close.
        SceneTest::TearDown();
        Engine::Prefs::Close();
        std::filesystem::remove_all(folder);
    }
    /// The ball models under the kicked ball that are shown.
    static std::vector<std::string> ShownBalls() {
        std::vector<std::string> shown;
        GameObject* ball = Engine::World::FindWithTag("Ball");
        // With no ball in the scene the list is empty, so the caller's comparison fails instead of
        // a null pointer being followed.
        if (!ball) return shown;
        for (Engine::Transform* child : ball->GetTransform().Children()) {
            if (child->Owner().ActiveSelf()) shown.push_back(child->Owner().Name());
        }
        return shown;
    }
    std::filesystem::path folder;
};

TEST_F(SwipeDressing, TheBallChosenInTheProfileIsTheOneOnTheSpot) {
    const struct {
        int stored;  // 0: nothing stored.
        const char* shown;
    } cases[] = {{0, "Ball_Classic"}, {3, "Ball_Night"}, {4, "Ball_Retro"}, {9, "Ball_Classic"}, {-2, "Ball_Classic"}};
    // The order matters: a stored number stays for the cases after it, so the case that stores
    // nothing has to run first. 9 and -2 are stored but name no ball, and both fall back to the
    // classic one.
    for (const auto& c : cases) {
        if (c.stored != 0) Engine::Prefs::SetInt(Morwick::Shell::ProfileStore::kSelectedBall, c.stored);
        for (auto scene : {Morwick::Swipe::ShootSceneName, Morwick::Swipe::GoalKeeperModeSceneName}) {
            Load(scene);
            // Comparing whole lists also fails when a second model is left showing beside the
            // right one.
            EXPECT_EQ(ShownBalls(), std::vector<std::string>{c.shown}) << "stored " << c.stored << " in " << scene;
        }
    }
}

TEST_F(SwipeDressing, ASwipeKickPutsTheStickBackToRestAndTheKickHeedsTheEffectsSwitch) {
    Load(Morwick::Swipe::ShootSceneName);
    auto* controls = Morwick::Input::InputMobile::Load();
    ASSERT_NE(controls, nullptr);
    controls->ShowCanvas();
    Frames(2);
    Engine::RectTransform* stick = Morwick::Input::InputMobile::Joystick();
    ASSERT_NE(stick, nullptr);
    // The stick is moved off its rest position first, otherwise the zero check after the kick
    // would pass without any reset.
    stick->SetAnchoredPosition({40.0f, -25.0f});

    int kicks = 0;
    const auto counting = Morwick::Swipe::ShootEvents::EventShoot.Connect([&kicks] { ++kicks; });
    Swipe({0.5f, 0.18f}, {0.6f, 0.55f});
    // The handler holds a reference to the local kicks, so it is removed before the assertion
    // below, which leaves the function when it fails.
    Morwick::Swipe::ShootEvents::EventShoot.Disconnect(counting);
    ASSERT_EQ(kicks, 1);
    EXPECT_EQ(stick->AnchoredPosition(), Engine::Vector2(0.0f));

    GameObject* parts = Engine::World::FindRoot("ShellParts");
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(parts->GetComponent<Morwick::Shell::KickSoundOnShoot>(), nullptr);
    auto* kick = parts->GetComponent<Engine::AudioSource>();
    ASSERT_NE(kick, nullptr);
    // The kick follows the mode's effects switch, both ways.
    ASSERT_TRUE(Morwick::Swipe::SoundManager::share);
    // The sound must start unmuted, or the switch to off below would prove nothing.
    EXPECT_FALSE(kick->mute);
    Morwick::Swipe::SoundManager::share->SetSFXOn(false);
    EXPECT_TRUE(kick->mute);
    Morwick::Swipe::SoundManager::share->SetSFXOn(true);
    EXPECT_FALSE(kick->mute);
}

}  // namespace
