/*
 * Feeds made-up system events, such as touches, keys and going to the background, into the
 * platform layer and checks what the game side then sees. Tests post events through SystemEvents,
 * call Runtime::RunFrame to have them handled, then read RawInput, PrimaryPointer or Platform;
 * links go straight through Platform::OpenLink instead. The fixture installs the platform on an
 * 800 by 600 screen before each test and shuts it down afterwards, and the pixel positions
 * expected below depend on that size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/PrimaryPointer.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/SystemEvents.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

// Shared by the whole file, so that a component owned by the world can report to the test. SetUp
// empties it; otherwise entries from an earlier test would be compared too.
std::vector<bool> pauses;

struct PauseWatcher : Component {
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        RawInput::Reset();
        Screen::Set(800, 600);
        Platform::Install();
        pauses.clear();
    }
    void TearDown() override {
        Platform::Shutdown();
        World::Clear();
        Screen::Set(1280, 720);
    }
};

// The scheme is matched without regard to case, and "https:" with nothing after it is refused.
// Only the three accepted links may reach the opener.
TEST_F(PlatformTest, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    Platform::SetLinkOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://morwick.example/privacy", true},
        {"http://morwick.example", true},
        {"HTTPS://MORWICK.EXAMPLE", true},
        {"ftp://morwick.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@morwick.example", false},
        {"https:", false},
        {"morwick.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // The warning counter keeps running, so each case compares it with its value just before
        // the call: one more for a refused link, none for an opened one.
        const uint64_t warnings = Log::WarningCount();
        EXPECT_EQ(Platform::OpenLink(c.url), c.opens) << c.url;
        EXPECT_EQ(Log::WarningCount() - warnings, c.opens ? 0u : 1u) << c.url;
    }
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(PlatformTest, BackgroundCancelsPointersAndTellsComponentsOncePerChange) {
    GameObject::Create("watcher").AddComponent<PauseWatcher>();
    SystemEvents::Finger(3, TouchAction::Down, {0.5f, 0.5f});
    Runtime::RunFrame(false);
    ASSERT_EQ(RawInput::TouchCount(), 1);

    SystemEvents::Background();
    SystemEvents::Background();  // Phones may report it more than once.
    Runtime::RunFrame(false);
    EXPECT_TRUE(Platform::Paused());
    // A cancelled touch stays listed for one frame so that game code can see the Canceled phase;
    // by the next frame it is gone.
    ASSERT_EQ(RawInput::TouchCount(), 1);
    EXPECT_EQ(RawInput::Pointers()[0].phase, PointerPhase::Canceled);

    SystemEvents::Finger(3, TouchAction::Up, {0.5f, 0.5f});  // The lost finger's late release is ignored.
    SystemEvents::Foreground();
    Runtime::RunFrame(false);
    EXPECT_FALSE(Platform::Paused());
    EXPECT_EQ(RawInput::TouchCount(), 0);
    // Two background reports and one foreground report must give exactly one pause and one resume.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

// Fingers come as fractions of the screen measured from the top left, so (0.25, 0.25) becomes x =
// 0.25 * 800 = 200 and y = (1 - 0.25) * 600 = 450. The mouse comes in pixels and only has y
// flipped: 600 - 50 = 550.
TEST_F(PlatformTest, PointersArriveInPixelsFromTheBottomLeft) {
    SystemEvents::Finger(7, TouchAction::Down, {0.25f, 0.25f});
    SystemEvents::Finger(9, TouchAction::Down, {1.0f, 1.0f});
    Runtime::RunFrame(false);
    ASSERT_EQ(RawInput::TouchCount(), 2);
    // Fingers are numbered from 0 in the order they touch, whatever the system calls them.
    const Pointer* first = RawInput::FindPointer(0);
    const Pointer* second = RawInput::FindPointer(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->position, Vector2(200.0f, 450.0f));
    EXPECT_EQ(second->position, Vector2(800.0f, 0.0f));
    EXPECT_TRUE(PrimaryPointer::Down());
    EXPECT_EQ(PrimaryPointer::Position(), Vector2(200.0f, 450.0f));

    SystemEvents::Finger(7, TouchAction::Up, {0.25f, 0.25f});
    SystemEvents::Finger(9, TouchAction::Up, {1.0f, 1.0f});
    // The press falls in the same frame as both releases, so finger and mouse compete to be the
    // primary pointer. The finger keeps it for that frame and the mouse takes over in the next.
    SystemEvents::MouseButton(0, true, {100.0f, 50.0f});
    Runtime::RunFrame(false);
    EXPECT_TRUE(PrimaryPointer::Up()) << "the first finger still leads on the frame it lifts";
    Runtime::RunFrame(false);
    EXPECT_TRUE(RawInput::MouseButton(0));
    EXPECT_TRUE(PrimaryPointer::Held());
    EXPECT_EQ(PrimaryPointer::Position(), Vector2(100.0f, 550.0f));
}

TEST_F(PlatformTest, KeysTextWheelAndQuitGoThroughThePump) {
    ASSERT_TRUE(SystemEvents::Key("Space", true));
    // Key reports whether it knows the name, so an unknown key is refused at the call.
    EXPECT_FALSE(SystemEvents::Key("No Such Key", true));
    // The text has letters that take more than one byte, so cutting or converting it on the way
    // would show.
    SystemEvents::Text("Bjørn Ødegård, forward and captain");
    SystemEvents::Wheel({0.0f, -2.0f});
    Runtime::RunFrame(false);
    EXPECT_TRUE(RawInput::KeyDown("Space"));
    EXPECT_EQ(RawInput::LastDevice(), "Keyboard");
    EXPECT_EQ(RawInput::Text(), "Bjørn Ødegård, forward and captain");
    EXPECT_EQ(RawInput::Scroll(), Vector2(0.0f, -2.0f));

    std::vector<std::pair<int, int>> sizes;
    Platform::SetResizeHandler([&](int w, int h) { sizes.emplace_back(w, h); });
    SystemEvents::Resize(640, 360);
    EXPECT_FALSE(Platform::QuitRequested());
    SystemEvents::Quit();
    Runtime::RunFrame(false);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{640, 360}}));
    EXPECT_TRUE(Platform::QuitRequested());
}

}  // namespace
