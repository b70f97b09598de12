// The pause panel as the game wires it: the on-screen controls go while it shows and come back with play.
#include <gtest/gtest.h>

#include "app/Game.hpp"
#include "core/joystick/InputMobile.hpp"
#include "match/events/MatchEvents.hpp"
#include "screens/ScreensFixture.hpp"

namespace {

namespace MatchEvents = Morwick::MatchEngine::Events;
using Morwick::Input::InputMobile;

TEST(PauseControls, TheControlsHideBehindThePausePanelAndComeBackAfterIt) {
    Engine::World::Clear();
    Engine::Time::Reset();
    Morwick::App::RegisterGame();  // Before the bundle: the pause view is dressed as it is built.
    ScreensTest::Bundles bundles;
    bundles.Build();
    ScreensTest::Frames(1);
    InputMobile* controls = InputMobile::instance();
    ASSERT_NE(controls, nullptr) << "the match's interface brings its on-screen controls";
    controls->ShowCanvas();
    ScreensTest::Frames(2);
    ASSERT_TRUE(controls->canvas && controls->canvas->ActiveSelf());

    for (int round = 0; round < 2; ++round) {  // Again after a first pause and resume.
        ScreensTest::Raise(std::make_shared<MatchEvents::MatchPauseEvent>());
        ScreensTest::Frames(30);
        EXPECT_FALSE(controls->canvas->ActiveSelf()) << "round " << round;
        ScreensTest::Raise<MatchEvents::MatchPauseEvent>(nullptr);
        ScreensTest::Frames(60);
        EXPECT_TRUE(controls->canvas->ActiveSelf()) << "round " << round;
    }
    Engine::World::Clear();
    Morwick::UI::Input::UiInput::SetBackend({}, {});
}

}  // namespace
