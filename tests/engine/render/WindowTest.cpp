/*
 * Checks that opening a window publishes its size, graphics and current pointer, and that
 * destroying it withdraws the last two.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"

using namespace Engine;

namespace {

TEST(WindowTest, OpensOffscreenAndSetsTheScreen) {
    // Has to run before Open; the final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = Window::Open({.width = 320, .height = 200, .vsync = false});
    if (!window) GTEST_SKIP() << Window::LastError();
    EXPECT_TRUE(Graphics::Available());
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Height(), 200);
    EXPECT_EQ(Window::Current(), window.get());
    EXPECT_EQ(Window::Open({}), nullptr) << "one window at a time";
    window.reset();
    EXPECT_FALSE(Graphics::Available());
    EXPECT_EQ(Window::Current(), nullptr);
}

}  // namespace
