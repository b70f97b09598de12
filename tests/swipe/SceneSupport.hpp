#pragma once
// The mode's scenes run for real in tests: built from their registered builders, fed fingers the way the
// platform's pump feeds them, and stepped frame by frame.
#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/math/Random.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/UiSystem.hpp"
#include "swipe/scenes/ModeScene.hpp"

namespace SwipeTest {

class SceneTest : public ::testing::Test {
protected:
    void Load(std::string_view scene, int width = 1280, int height = 720) {
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::RawInput::Reset();
        Engine::Random::Gameplay().Seed(11);
        Engine::Screen::Set(width, height);
        Engine::UiSystem::Install();
        Morwick::Swipe::RegisterSwipeScenes();
        Engine::World::LoadSceneNow(std::string(scene));
        Frames(3);
    }
    void TearDown() override {
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::RawInput::Reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::RawInput::BeginFrame();
            Engine::Runtime::RunFrame(false);
        }
    }
    /// A finger from `from` to `to` (fractions of the screen from the bottom left) over `frames` frames.
    static void Swipe(Engine::Vector2 from, Engine::Vector2 to, int frames = 8) {
        const Engine::Vector2 size = Engine::Screen::Size();
        Engine::RawInput::BeginFrame();
        Engine::RawInput::PointerDown(1, from * size);
        Engine::Runtime::RunFrame(false);
        for (int i = 1; i <= frames; ++i) {
            Engine::RawInput::BeginFrame();
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Engine::RawInput::PointerMove(1, (from + (to - from) * t) * size);
            Engine::Runtime::RunFrame(false);
        }
        Engine::RawInput::BeginFrame();
        Engine::RawInput::PointerUp(1, to * size);
        Engine::Runtime::RunFrame(false);
    }
};

}  // namespace SwipeTest
