/*
 * Checks how the on-screen stick is found and reset as the touch canvas is loaded, shown and
 * destroyed. The canvas is made hidden, and the static lookup gives null until it has been shown
 * and a frame has run. Canvas and stick are reached through static calls, so the order of load,
 * show and frame matters in each test.
 */
#include "CoreTestSupport.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/OnScreenControls.hpp"

using Morwick::Input::InputMobile;

namespace {

class InputMobileTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Load builds the canvas from this template, so it has to be registered before any test
        // body runs.
        InputMobile::RegisterTemplate();
    }
};

TEST_F(InputMobileTest, TheStickIsFoundOnceShownAndResetToRest) {
    InputMobile::ResetJoystickPosition();  // Nothing found yet: does nothing.
    InputMobile* mobile = InputMobile::Load();
    ASSERT_NE(mobile, nullptr);
    EXPECT_EQ(InputMobile::instance(), mobile);
    EXPECT_FALSE(mobile->canvas.Get()->ActiveSelf());  // Made hidden.
    EXPECT_FALSE(mobile->cancelButton.Get()->ActiveSelf());
    Frames(2);
    EXPECT_EQ(InputMobile::Joystick(), nullptr);  // Hidden controls are not found.

    mobile->ShowCanvas();
    EXPECT_TRUE(mobile->cancelButton.Get()->ActiveSelf());
    Frames(1);
    Engine::RectTransform* stick = InputMobile::Joystick();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->AnchoredPosition(), Engine::Vector2(0.0f));  // At rest.
    // Moves the stick off its rest position, as otherwise the reset below would have nothing to
    // undo.
    stick->SetAnchoredPosition({30, -12});
    InputMobile::ResetJoystickPosition();
    EXPECT_EQ(stick->AnchoredPosition(), Engine::Vector2(0.0f));
}

TEST_F(InputMobileTest, ANewCanvasReplacesADestroyedOneWithinAFrame) {
    InputMobile* first = InputMobile::Load();
    first->ShowCanvas();
    Frames(1);
    Engine::RectTransform* oldStick = InputMobile::Joystick();
    ASSERT_NE(oldStick, nullptr);
    Engine::GameObject::Destroy(&first->Owner());
    Frames(1);
    EXPECT_EQ(InputMobile::instance(), nullptr);
    EXPECT_EQ(InputMobile::Joystick(), nullptr);

    InputMobile* second = InputMobile::Load();
    second->cancelButton = {};
    second->ShowCanvas();  // Only the controls: no cancel button to show.
    Frames(1);
    EXPECT_EQ(InputMobile::instance(), second);
    ASSERT_NE(InputMobile::Joystick(), nullptr);
    // Proves that the stick found belongs to the second canvas and is not a leftover of the first.
    EXPECT_TRUE(InputMobile::Joystick()->Owner().GetTransform().IsChildOf(second->Owner().GetTransform()));
}

}  // namespace
