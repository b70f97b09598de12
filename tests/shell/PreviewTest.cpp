// Draws the shell's screens offscreen into PNG files, to look at them as a player would. Runs only when
// MORWICK_SHELL_PREVIEW names a folder; MORWICK_SHELL_PREVIEW_SIZE=WxH picks the screen (1280x720).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "ShellFixture.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSystem.hpp"
#include "shell/scenes/ShellScenes.hpp"

using namespace Engine;

class ShellPreview : public ShellTest::ShellTest {};

TEST_F(ShellPreview, DrawEveryScreen) {
    const char* out = std::getenv("MORWICK_SHELL_PREVIEW");
    if (!out) GTEST_SKIP() << "set MORWICK_SHELL_PREVIEW to a folder to draw the screens";
    std::filesystem::create_directories(out);
    struct Size {
        int width, height;
    };
    // One size per process: a second window in one process loses the first one's glyph atlases.
    Size size{1280, 720};
    if (const char* given = std::getenv("MORWICK_SHELL_PREVIEW_SIZE"))
        std::sscanf(given, "%dx%d", &size.width, &size.height);
    {
        WindowSettings settings;
        settings.width = size.width;
        settings.height = size.height;
        auto window = Window::Open(settings);
        if (!window) GTEST_SKIP() << "no window: " << Window::LastError();
        Graphics::Install();
        Screen::Set(size.width, size.height, 1.0f);
        UiSystem::Install();
        Morwick::Shell::RegisterScenes();
        const std::string suffix = "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        const auto shot = [&](const std::string& name) {
            Frames(3);
            Graphics::CaptureNextFrame(std::string(out) + "/" + name + suffix);
            Runtime::RunFrame(true);
        };
        const auto press = [](const char* name) {
            GameObject* found = nullptr;
            for (GameObject* object : World::Objects()) {
                if (object->IsAlive() && object->Name() == name && object->ActiveInHierarchy()) found = object;
            }
            ASSERT_NE(found, nullptr) << name;
            found->GetComponent<Button>()->Press();
        };
        World::LoadSceneNow("Splash");
        Frames(200);
        shot("splash");
        World::LoadSceneNow("MainMenu");
        shot("menu");
        // A long name in three scripts, as a player may type or paste it.
        Prefs::SetString("PlayerName", "Aleksandra Wiśniewska-Ødegård 김민준 محمد Konstantinopoulou");
        World::LoadSceneNow("MainMenu");
        shot("menu_long_name");
        press("OpenProfile");
        shot("profile");
        press("Avatar4");
        shot("profile_locked");
        press("FootballSelection");
        Frames(18);
        shot("profile_balls");
        press("CloseProfile");
        press("GoalKeeperMode");
        Frames(30);
        shot("menu_loading");
        World::LoadSceneNow("0.Welcome");
        shot("welcome");
        World::Clear();
        UiSystem::Uninstall();
    }
}
