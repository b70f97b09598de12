// The game's own loop against the wall clock: it sleeps between frames, and in the background it draws
// nothing and keeps the processor nearly idle.
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include "app/Game.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/platform/SystemEvents.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/World.hpp"

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

TEST(SessionTest, InTheBackgroundNothingIsDrawnAndTheLoopSleeps) {
    using namespace std::chrono_literals;
    const auto folder = std::filesystem::temp_directory_path() / ("morwick-session-" + std::to_string(::getpid()));
    Morwick::App::GameOptions options;
    options.prefs = folder;
    options.width = 320;
    options.height = 180;
    Engine::Assets::SetRoot(MORWICK_ASSETS);
    Morwick::App::Session session;
    ASSERT_TRUE(session.Open(options, &options));
    Morwick::App::RegisterGame();
    Engine::World::LoadSceneNow(Morwick::App::kFirstScene);

    std::atomic<int> frames = 0, draws = 0;
    const int counting = Engine::Runtime::AddHook(Engine::FrameHook::EndFrame, [&] { ++frames; });
    const int drawing = Engine::Runtime::AddHook(Engine::FrameHook::Draw, [&] { ++draws; });
    struct Span {
        int frames = 0, draws = 0;
        double cpu = 0.0, wall = 0.0;
    } front, back;
    // Another thread plays the system: it sends the app away, brings it back and closes it.
    std::thread system([&] {
        auto measure = [&](Span& span, auto length) {
            const int f = frames, d = draws;
            const double cpu = ProcessCpuSeconds();
            const auto start = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(length);
            span = {frames - f, draws - d, ProcessCpuSeconds() - cpu,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
        };
        std::this_thread::sleep_for(300ms);
        measure(front, 1000ms);
        Engine::SystemEvents::Background();
        std::this_thread::sleep_for(300ms);
        measure(back, 2000ms);
        Engine::SystemEvents::Foreground();
        std::this_thread::sleep_for(300ms);
        Engine::SystemEvents::Quit();
    });
    const int status = session.RunLoop();
    system.join();
    Engine::Runtime::RemoveHook(counting);
    Engine::Runtime::RemoveHook(drawing);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(status, 0);
    // In front: never ahead of the clock, and drawn. (How close to 60 a second it keeps depends on the machine's
    // load, so only the bound that sleeping guarantees is checked.)
    EXPECT_LE(front.frames / front.wall, 66.0);
    EXPECT_GT(front.draws, 0);
    EXPECT_EQ(back.draws, 0);
    EXPECT_LT(back.cpu / back.wall, 0.05) << "of one core, in the background";
    std::printf("in front: %d frames, %d drawn, %.0f%% of a core; in the background: %d frames, %.1f%% of a core\n",
                front.frames, front.draws, 100.0 * front.cpu / front.wall, back.frames, 100.0 * back.cpu / back.wall);
}

}  // namespace
