/*
 * Runs short text scripts through the Driver against a real window holding one button, and judges
 * them by exit code, click count, written files and captured output. The button's callback raises
 * the fixture's click count and rewrites the greeting, so a script can wait for text that its own
 * taps produce. The fixture builds platform, UI, window and scene before a test and takes them
 * down in reverse. Results come from Run: 0 when the script went through, 1 when a line failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include "drive/Driver.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Window.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/OnScreenControls.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

namespace {

using namespace Morwick::Drive;
namespace fs = std::filesystem;

/// Notes whether the on-screen button beside it was ever held.
class HeldWatch final : public Engine::Component {
public:
    // Stays true once set. A tap has let go again by the time the script returns, so asking the
    // button afterwards would miss it.
    bool held = false;
    void Update() override {
        const auto* button = Owner().GetComponent<Engine::OnScreenButton>();
        held = held || (button && button->IsHeld());
    }
};

// A scene of one button, driven by a script through the system's event queue, as a player would.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        Engine::Platform::Install();
        Engine::UiSystem::Install();
        window = Engine::Window::Open(Engine::WindowSettings{.width = 640, .height = 360});
        // Without a window the test is skipped, not failed. TearDown still runs then, with a null
        // window and an empty path.
        if (!window) GTEST_SKIP() << Engine::Window::LastError();
        Engine::Platform::SetResizeHandler([this](int w, int h) { window->OnResized(w, h); });
        // The process id keeps test processes that run side by side out of each other's folder.
        out = fs::temp_directory_path() / ("morwick-drive-test-" + std::to_string(::getpid()));
        fs::create_directories(out);
        Engine::Ui::Node canvas = Engine::Ui::Canvas("Menu");
        Engine::Ui::Node greeting = Engine::Ui::Text("Hello there").Name("Greeting");
        canvas.Add(greeting);
        // The callback below keeps this raw pointer, so the greeting has to live as long as the
        // button. Both hang under the same canvas.
        Engine::Text* said = &greeting.Get<Engine::Text>();
        canvas.Add(Engine::Ui::Button("PLAY", [this, said] {
                       said->SetText("clicked " + std::to_string(++clicks));
                   }).Name("Play"));
    }
    // The scene goes first, while the window and the UI system are still there for its objects;
    // the rest follows in the reverse order of SetUp.
    void TearDown() override {
        Engine::World::Clear();
        window.reset();
        Engine::UiSystem::Uninstall();
        Engine::Platform::Shutdown();
        fs::remove_all(out);
    }
    // Makes a new Driver per call, so nothing the driver itself remembers carries over to the next
    // call. The scene and the click count do.
    int Run(const std::string& script) {
        Driver driver({1, 640, 360, out});
        std::istringstream in(script);
        return driver.Run(in);
    }
    std::unique_ptr<Engine::Window> window;
    fs::path out;
    int clicks = 0;
};

TEST_F(DriverTest, ControlsAreTappedByNameOrTextAndShotsAreWritten) {
    // "Hello" is enough to match "Hello there". The two taps reach the same button, once by its
    // object name and once by its label, hence two clicks.
    EXPECT_EQ(Run("until text Hello 2\ntap Play\ntap PLAY\nwait 0.5\nshot menu.png\nkey Space\n"), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(fs::exists(out / "menu.png"));
}

TEST_F(DriverTest, OnScreenButtonsAreControlsTooAndATapHoldsThem) {
    Engine::Ui::Node pad = Engine::Ui::Canvas("Pad");
    Engine::Ui::Node pass = Engine::Ui::Box("Pass").Size(80, 80).Background(Engine::Color(0.1f, 0.2f, 0.4f, 0.6f));
    pad.Add(pass);
    // The box has no Button, just this component, so the dump and the tap must find it by that.
    pass.Object().AddComponent<Engine::OnScreenButton>().control = "Pass";
    auto& watch = pass.Object().AddComponent<HeldWatch>();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run("dump\ntap Pass\n"), 0);
    const std::string dumped = testing::internal::GetCapturedStdout();
    EXPECT_NE(dumped.find(R"("name":"Pass")"), std::string::npos) << dumped;
    EXPECT_TRUE(watch.held) << "the tap held the button down";
}

TEST_F(DriverTest, AWaitCanRepeatACommandOnItsPeriodUntilItEnds) {
    // Taps fall at 0, 0.5 and 1 s. The third makes the text "clicked 3", which ends the wait long
    // before its 5 s.
    EXPECT_EQ(Run("until text \"clicked 3\" 5 every 0.5 tap Play\n"), 0);
    EXPECT_EQ(clicks, 3) << "tapped at once, then every half second, until the text showed";
    // Taps fall at 0, 0.25 and 0.5 s before the limit of 0.6 s, which takes the count from 3 to 6.
    // The text "clicked 9" does not come, so the line fails.
    EXPECT_EQ(Run("until text \"clicked 9\" 0.6 every 0.25 tap Play\n"), 1) << "the wait still has its limit";
    EXPECT_EQ(clicks, 6);
    // Commands joined by "then" take turns: the taps come every other period.
    EXPECT_EQ(Run("until text \"clicked 9\" 0.6 every 0.25 tap Play then key Space\n"), 1);
    EXPECT_EQ(clicks, 8) << "tapped at 0 and 0.5 s, with the key between";
}

TEST_F(DriverTest, AFailedLineStopsTheScriptWithItsNumber) {
    testing::internal::CaptureStderr();
    // The second line runs out of time, so the tap on the third must not happen and the count
    // stays 0.
    EXPECT_EQ(Run("wait 0.1\nuntil text Goodbye 0.5\ntap Play\n"), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("line 2"), std::string::npos) << said;
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Run("jump\n"), 1);
}

TEST_F(DriverTest, MonkeyPlayFailsOnAScreenWithNothingToTouch) {
    EXPECT_EQ(Run("monkey 40\n"), 0) << "a screen with a button has a way out";
    // Switches off the button's object but leaves the greeting, so the screen still shows
    // something yet offers nothing to touch.
    for (Engine::Selectable* control : Engine::World::FindObjectsOfType<Engine::Selectable>())
        control->Owner().SetActive(false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run("monkey 40\n"), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no way out"), std::string::npos) << said;
}

TEST_F(DriverTest, TheGamepadCanBeUnpluggedAndPluggedBackAndADumpCountsWhatIsHeld) {
    // One driver over the steps, as one script.
    Driver driver({1, 640, 360, out});
    // The first press is enough to make one pad appear in the game's list; no plug command is
    // needed before it.
    std::istringstream use("pad a\n");
    EXPECT_EQ(driver.Run(use), 0);
    EXPECT_EQ(Engine::Gamepads::All().size(), 1u);
    std::istringstream unplug("pad unplug\n");
    EXPECT_EQ(driver.Run(unplug), 0);
    EXPECT_TRUE(Engine::Gamepads::All().empty()) << "the game hears the pad go";
    testing::internal::CaptureStderr();
    std::istringstream press("pad a\n");
    EXPECT_EQ(driver.Run(press), 1) << "a button of a pad that is not there presses nothing";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unplugged"), std::string::npos);
    testing::internal::CaptureStdout();
    std::istringstream plug("pad plug\npad a\ndump\n");
    EXPECT_EQ(driver.Run(plug), 0);
    const std::string dumped = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Engine::Gamepads::All().size(), 1u);
    // Looks for the names of the counts, not their values, which depend on the machine and the
    // run.
    for (const char* count : {"\"objects\":", "\"subscriptions\":", "\"tasks\":", "\"gl_objects\":", "\"memory\":"})
        EXPECT_NE(dumped.find(count), std::string::npos) << count << " in " << dumped;
}

}  // namespace
