// The game's listeners behind the widgets move to the player input that takes over their slot.
#include "core/input/InputTestSupport.hpp"
#include "widgets/input/UiInput.hpp"

namespace {

using Morwick::UI::Input::UiInput;

class UiInputTest : public CoreTest::InputWorldTest {};

TEST_F(UiInputTest, ListenersFollowTheInputThatTakesOverTheirSlot) {
    UiInput::SetBackend({}, {});
    player->SwitchCurrentActionMap("UI");
    int submits = 0;
    auto listener = UiInput::Listen("UI", 0);
    listener->RegisterAction("Submit", [&submits](const Engine::InputContext& context) {
        if (context.ReadButton()) ++submits;
        return false;
    });
    Tap("Return");
    EXPECT_EQ(submits, 1);

    // A scene brings a player input of its own; the menus' listener still hears the keys once it follows.
    Engine::PlayerInput::Leave(*player);
    Engine::PlayerInput::Join(actions, "UI", "Keyboard&Mouse");
    Tap("Return");
    EXPECT_EQ(submits, 1) << "bound to the input that left";
    UiInput::Follow();
    Tap("Return");
    EXPECT_EQ(submits, 2);
    UiInput::Follow();  // Nothing changed: no second registration.
    Tap("Return");
    EXPECT_EQ(submits, 3);

    listener->Clear();
    UiInput::Follow();
    Tap("Return");
    EXPECT_EQ(submits, 3) << "cleared registrations stay cleared";
}

}  // namespace
