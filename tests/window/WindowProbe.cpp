// Opens a real window and reports what reaches the game: one line per key press and per click, so a script
// driving the window from outside can check it. Ends on Escape, or after ten seconds.
#include <chrono>
#include <cstdio>
#include <thread>
#include "engine/input/RawInput.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Window.hpp"
#include "engine/runtime/Runtime.hpp"

int main() {
    using namespace Engine;
    Platform::Install();
    auto window = Window::OpenOrExit(WindowSettings{.title = "probe", .width = 400, .height = 300});
    Platform::SetResizeHandler([&](int width, int height) { window->OnResized(width, height); });
    std::printf("ready\n");
    std::fflush(stdout);
    for (int frame = 0; frame < 600 && !Platform::QuitRequested(); ++frame) {
        Runtime::RunFrame(true);
        for (const char* key : {"A", "Space", "Return"}) {
            if (RawInput::KeyDown(key)) std::printf("key %s\n", key);
        }
        if (RawInput::MouseButtonDown(0)) {
            const Vector2 at = RawInput::MousePosition();
            std::printf("click %.0f %.0f\n", at.x, at.y);
        }
        std::fflush(stdout);
        if (RawInput::KeyDown("Escape")) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    window.reset();
    Platform::Shutdown();
    return 0;
}
