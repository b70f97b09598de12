// Pictures of the mode as a player sees it, written to pictures/ to be looked at: the view behind the ball
// with the wall, a curled shot, a save at full stretch in slow motion, and the keeper's view from behind
// the goal. Each journey writes a strip of frames, NAME_0.png, NAME_1.png, ...
#include <filesystem>

#include "SceneSupport.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/camera/SlowMotion.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"

using namespace Morwick::Swipe;

namespace {

class Pictures : public SwipeTest::SceneTest {
protected:
    // One window for the suite: what is uploaded to its context stays valid from picture to picture.
    static void SetUpTestSuite() { window = Engine::Window::Open({.width = 960, .height = 540, .vsync = false}); }
    static void TearDownTestSuite() { window.reset(); }
    void SetUp() override {
        if (!window) GTEST_SKIP() << Engine::Window::LastError();
        std::filesystem::create_directories("pictures");
    }
    static void Shot(const std::string& name) {
        Engine::Graphics::CaptureNextFrame("pictures/" + name + ".png");
        Engine::RawInput::BeginFrame();
        Engine::Runtime::RunFrame(true);
    }
    static void Strip(const std::string& name, int count, int every) {
        for (int i = 0; i < count; ++i) {
            Frames(every - 1);
            Shot(name + "_" + std::to_string(i));
        }
    }
    /// A kick toward `to`, then the finger drags sideways by `bend` (fractions of the screen) to curl it.
    static void CurledSwipe(Engine::Vector2 to, float bend) {
        const Engine::Vector2 size = Engine::Screen::Size();
        Swipe({0.5f, 0.17f}, to, 5);
        Engine::RawInput::BeginFrame();
        Engine::RawInput::PointerDown(1, to * size);
        Engine::Runtime::RunFrame(false);
        for (int i = 1; i <= 10; ++i) {
            Engine::RawInput::BeginFrame();
            Engine::RawInput::PointerMove(1, (to + Engine::Vector2(bend * static_cast<float>(i) / 10.0f, 0.0f)) * size);
            Engine::Runtime::RunFrame(false);
        }
        Engine::RawInput::BeginFrame();
        Engine::RawInput::PointerUp(1, to * size);
        Engine::Runtime::RunFrame(false);
    }
    static inline std::unique_ptr<Engine::Window> window;
};

TEST_F(Pictures, TheWallFromBehindTheBall) {
    Load(ShootWallSceneName, 960, 540);
    Shot("swipe_wall");
}

TEST_F(Pictures, ACurledGoal) {
    Load(ShootSceneName, 960, 540);
    GoalKeeperLevel::share->setLevel(0);
    CurledSwipe({0.36f, 0.42f}, 0.22f);
    Strip("swipe_curl", 6, 8);
}

TEST_F(Pictures, ASaveAtFullStretchInSlowMotion) {
    Load(ShootSceneName, 960, 540);
    GoalKeeperLevel::share->setLevel(12);
    SlowMotion::share->settings._mode = SlowMotionMode::Always;
    Swipe({0.5f, 0.17f}, {0.62f, 0.44f}, 6);
    Frames(25);
    Strip("swipe_slowsave", 6, 12);
}

TEST_F(Pictures, TheKeepersViewFromBehindTheGoal) {
    Load(GoalKeeperModeSceneName, 960, 540);
    Frames(100);
    Strip("swipe_behind", 6, 8);
}

}  // namespace
