// Pictures of the mode as a player sees it, written to pictures/ to be looked at: the view behind the ball
// with the wall, a curled shot in flight, a save in slow motion, and the keeper's view from behind the goal.
#include <filesystem>

#include "SceneSupport.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/scene/Time.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"

using namespace Morwick::Swipe;

namespace {

class Pictures : public SwipeTest::SceneTest {
protected:
    void SetUp() override {
        window = Engine::Window::Open({.width = 960, .height = 540, .vsync = false});
        if (!window) GTEST_SKIP() << Engine::Window::LastError();
        std::filesystem::create_directories("pictures");
    }
    void TearDown() override {
        SceneTest::TearDown();
        window.reset();
    }
    static void Shot(const std::string& name) {
        Engine::Graphics::CaptureNextFrame("pictures/" + name + ".png");
        Engine::RawInput::BeginFrame();
        Engine::Runtime::RunFrame(true);
    }
    std::unique_ptr<Engine::Window> window;
};

TEST_F(Pictures, WallCurlAndKeeper) {
    Load(ShootWallSceneName, 960, 540);
    Shot("swipe_wall");
    Swipe({0.5f, 0.2f}, {0.35f, 0.55f}, 6);
    // Bend it back the other way while it flies.
    const Engine::Vector2 size = Engine::Screen::Size();
    Engine::RawInput::BeginFrame();
    Engine::RawInput::PointerDown(1, Engine::Vector2(0.3f, 0.5f) * size);
    Engine::Runtime::RunFrame(false);
    for (int i = 0; i < 12; ++i) {
        Engine::RawInput::BeginFrame();
        Engine::RawInput::PointerMove(1, Engine::Vector2(0.3f + 0.03f * i, 0.5f) * size);
        Engine::Runtime::RunFrame(false);
    }
    Shot("swipe_curl_flight");
    Frames(20);
    Shot("swipe_curl_late");
}

TEST_F(Pictures, KeeperViewFromBehindTheGoal) {
    Load(GoalKeeperModeSceneName, 960, 540);
    Frames(60);
    Shot("swipe_keeper_view");
    for (int i = 0; i < 60 * 4; ++i) {
        Frames(1);
        if (i % 20 == 0) Shot("swipe_keeper_shot_" + std::to_string(i / 20));
    }
}

}  // namespace
