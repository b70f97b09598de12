#include "app/Game.hpp"

#include <chrono>
#include <thread>
#include "engine/animation/Animator.hpp"
#include "engine/assets/Json.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Window.hpp"
#include "engine/runtime/FrameClock.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Task.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiSystem.hpp"

namespace Morwick::App {
namespace {

std::unique_ptr<Engine::Window> window;

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

void SeedRandom(uint64_t seed) {
    Engine::Random::Gameplay().Seed(seed);
    // A different stream for what only looks different, so cosmetic draws never shift the game.
    Engine::Random::Cosmetic().Seed(seed ^ 0x9e3779b97f4a7c15ull);
}

bool Session::Open(const CommonOptions& options, const GameOptions* windowOptions) {
    Engine::Platform::Install();
    Engine::UiSystem::Install();         // After the platform, so pointers are read once the events are in.
    Engine::Prefs::Open(options.prefs);  // Without a folder the game still plays; it just forgets.
    Engine::Audio::Open();
    if (windowOptions) {
        Engine::WindowSettings settings;
        settings.width = windowOptions->width;
        settings.height = windowOptions->height;
        settings.fullscreen = windowOptions->fullscreen;
        window = Engine::Window::OpenOrExit(settings);
        Engine::Platform::SetResizeHandler([](int width, int height) {
            if (window) window->OnResized(width, height);
        });
        windowed_ = true;
    }
    // Nothing is ever drawn without a window: bones are posed, and the interface laid out, only for what
    // reads them.
    Engine::Animator::SetPosesShown(windowed_);
    Engine::EventSystem::SetShown(windowed_);
    opened_ = true;
    return true;
}

Session::~Session() {
    if (!opened_) return;
    Engine::Tasks::EndAll();  // Pending waits (an ad still loading, a timer) hold objects of their own.
    Engine::World::Clear();
    Engine::Prefs::Close();  // Writes what the last frames changed.
    Engine::Audio::Close();
    window.reset();
    Engine::UiSystem::Uninstall();
    Engine::Platform::Shutdown();
}

int Session::RunLoop() {
    Engine::FrameClock clock;
    bool wasPaused = false;
    while (!Engine::Platform::QuitRequested()) {
        const bool paused = Engine::Platform::Paused();
        if (wasPaused && !paused) clock.Restart();  // Back from the background: no catching up.
        wasPaused = paused;
        const int due = clock.Due(WallSeconds(), Engine::Runtime::MaxFramesPerTurn());
        for (int i = 0; i < due; ++i) {
            Engine::Runtime::RunFrame(windowed_ && !paused && i == due - 1);
            if (Engine::DataErrors::Count() > 0) {
                Engine::Log::Error("[Game] stopping: the data above is broken");
                return 1;
            }
        }
        // In the background nothing is drawn and the events are read a few times a second.
        const double sleep = paused ? 0.1 : clock.UntilNext(WallSeconds());
        if (sleep > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
    return 0;
}

}  // namespace Morwick::App
