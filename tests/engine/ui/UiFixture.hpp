#pragma once
// A small interface world for tests: a screen of a chosen size, frames run through the real frame loop, and
// fingers and the mouse fed as the platform's event pump would.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Assets.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace Engine::Testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        Time::Reset();
        RawInput::Reset();
        EventSystem::Reset();
        Screen::Set(1280, 720, 1.0f);
        UiSystem::Install();
        // The game's own copy of the interface font, when the checkout has it.
        if (Assets::Root().empty() && std::filesystem::exists(MORWICK_ASSETS "/fonts")) Assets::SetRoot(MORWICK_ASSETS);
    }
    void TearDown() override {
        World::Clear();
        EventSystem::Reset();
        RawInput::Reset();
    }

    /// One frame; `feed` adds this frame's input after the previous frame's is retired.
    template <class Feed>
    void Frame(Feed feed) {
        RawInput::BeginFrame();
        feed();
        Runtime::RunFrame(false);
    }
    void Frame() {
        Frame([] {});
    }

    /// The centre of a rectangle in screen pixels.
    static Vector2 CentreOf(const Ui::Node& node) { return node.Rect().ScreenRect().Center(); }

    void Tap(int finger, Vector2 at) {
        Frame([&] { RawInput::PointerDown(finger, at); });
        Frame([&] { RawInput::PointerUp(finger, at); });
    }
};

}  // namespace Engine::Testing
