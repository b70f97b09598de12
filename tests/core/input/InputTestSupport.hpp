#pragma once
// A world with one player input playing the game's action set, and keys fed frame by frame.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/CoreTestSupport.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/input/RawInput.hpp"

namespace CoreTest {

class InputWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Engine::RawInput::Reset();
        Engine::Gamepads::Reset();
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        actions = Engine::Assets::Load<Engine::InputActionAsset>("input/engine");
        ASSERT_TRUE(actions);
        ASSERT_EQ(Engine::DataErrors::Count(), 0);
        player = &Engine::PlayerInput::Join(actions, "MatchEngine", "Keyboard&Mouse");
    }
    void TearDown() override {
        Engine::PlayerInput::LeaveAll();
        WorldTest::TearDown();
    }

    /// One frame of input: the feed sets devices, then every player input reads its current map.
    static void Frame(const std::function<void()>& feed) {
        Engine::RawInput::BeginFrame();
        Engine::Gamepads::BeginFrame();
        feed();
        Engine::PlayerInput::UpdateAll();
    }
    /// Keys by the system's names ("S", "Up"), each held (true) or released.
    static void Keys(std::initializer_list<std::pair<const char*, bool>> keys) {
        Frame([&] {
            for (auto [name, down] : keys) Engine::RawInput::SetKey(name, down);
        });
    }
    /// Presses a key for one frame and lets it go in the next.
    static void Tap(const char* key) {
        Keys({{key, true}});
        Keys({{key, false}});
    }

    std::shared_ptr<const Engine::InputActionAsset> actions;
    Engine::PlayerInput* player = nullptr;
};

}  // namespace CoreTest
