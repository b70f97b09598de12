/*
 * Compares the engine action set with two fixed lists of names, then feeds it simulated keys, pad
 * buttons and on-screen controls and checks which actions answer. Listeners for both maps write
 * into one shared set, which is cleared before a press and copied before the release. The
 * listeners must be registered before anything is pressed, or the sets stay empty. The active map
 * is switched through GameInput for each press, and the active scheme follows the device last
 * used.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/input/GameInput.hpp"
#include "core/input/InputListener.hpp"
#include "core/input/InputTestSupport.hpp"

using Morwick::GameInput;
using Morwick::Input::InputListener;

namespace {

using Names = std::vector<std::string>;

// The order counts: the list is compared in sequence with the map, and the first test picks "Pass"
// and "Tackle" by their positions 2 and 3. The spelling has to match the set as well.
const Names matchEngineActions = {
    "Move",        "ChangePlayer", "Pass", "Tackle", "Shoot", "Cross", "Pause", "ChangeTacticHigh", "ChangeTacticLow",
    "ThroughtPass"};
// Also compared in sequence. Position 0 is "Navigate", and 11 and 12 are "Left" and "Right", which
// the deadzone checks rely on.
const Names uiActions = {"Navigate",
                         "Submit",
                         "Cancel",
                         "Point",
                         "Click",
                         "ScrollWheel",
                         "MiddleClick",
                         "RightClick",
                         "TrackedDevicePosition",
                         "TrackedDeviceOrientation",
                         "Scroll",
                         "Left",
                         "Right",
                         "Approve",
                         "ShowHideUI",
                         "SuperSlow",
                         "ForceShoot"};

class EngineActionsTest : public CoreTest::InputWorldTest {
protected:
    /// Listens to every action of both maps and notes those that report a value away from rest.
    void ListenToEverything() {
        // One listener per map, both for player slot 0. The map name is passed to the listener and
        // the list supplies the actions to register.
        for (const auto& [map, names] : {std::pair{"MatchEngine", &matchEngineActions}, std::pair{"UI", &uiActions}}) {
            auto& listener = listeners.emplace_back(std::make_unique<InputListener>(map, 0));
            for (const std::string& name : *names) {
                listener->RegisterAction(name, [this, name](const Engine::InputContext& context) {
                    // A handler may also run when a control returns to rest, and the zero it reads
                    // then must not count. The "Left" key is expected to perform "Navigate", so a
                    // leftward vector has to read as a positive number here too.
                    if (context.ReadFloat() > 0.0f) performed.insert(name);
                    // False leaves the action untaken, so handlers registered earlier for the same
                    // name are still called.
                    return false;
                });
            }
        }
    }
    /// What one frame of `feed` performs in `map`; the controls are let go in the next frame.
    std::set<std::string> Perform(const char* map, const std::function<void()>& press,
                                  const std::function<void()>& release) {
        // The map is chosen before the press because only the current map's actions reach their
        // handlers. A name other than "UI" selects the match map.
        std::string(map) == "UI" ? GameInput::SwitchToUI() : GameInput::SwitchToMatchEngine();
        performed.clear();
        Frame(press);
        // Copied before the release frame, so that whatever the release reports stays out of the
        // result. That frame also leaves the control at rest for the next call.
        std::set<std::string> result = performed;
        Frame(release);
        return result;
    }
    std::set<std::string> Key(const char* map, const char* key) {
        return Perform(
            map, [key] { Engine::RawInput::SetKey(key, true); }, [key] { Engine::RawInput::SetKey(key, false); });
    }
    std::set<std::string> Pad(const char* map, int pad, Engine::GamepadButton button) {
        return Perform(
            map, [=] { Engine::Gamepads::SetButton(pad, button, true); },
            [=] { Engine::Gamepads::SetButton(pad, button, false); });
    }

    // Owned by the fixture, because handlers stop being called once their listener is destroyed.
    std::vector<std::unique_ptr<InputListener>> listeners;
    std::set<std::string> performed;
};

TEST_F(EngineActionsTest, SetHoldsBothMapsEveryActionAndTheSixSchemes) {
    EXPECT_EQ(actions->Name(), "engine");
    Names schemes;
    for (const auto& scheme : actions->Schemes()) schemes.push_back(scheme.name);
    EXPECT_EQ(schemes, Names({"Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "XR", "XBoxController"}));

    // Stops here if a map is lacking, since both are indexed below.
    ASSERT_EQ(actions->Maps().size(), 2u);
    for (const auto& [index, expected] : {std::pair{0, &matchEngineActions}, std::pair{1, &uiActions}}) {
        const auto& map = actions->Maps()[static_cast<size_t>(index)];
        Names names;
        for (const auto& action : map.actions) {
            names.push_back(action.name);
            // Without a binding no key, button or stick could perform the action.
            EXPECT_FALSE(action.bindings.empty()) << map.name << "/" << action.name;
        }
        EXPECT_EQ(names, *expected) << map.name;
    }
    const auto& tackle = actions->Maps()[0].actions[3];
    EXPECT_TRUE(tackle.initialStateCheck && tackle.passThrough) << "a held tackle reports on entering the match";

    for (const auto& scheme : actions->Schemes()) EXPECT_EQ(scheme.bindingGroup, scheme.name);
    const auto& xbox = actions->Schemes().back().deviceList;
    ASSERT_EQ(xbox.size(), 1u);
    EXPECT_TRUE(xbox[0].isOptional) << "the Xbox pad is the one optional device";

    // The flat bindings land on their actions, each composite with its parts.
    const auto& ui = actions->Maps()[1];
    const auto& navigate = ui.actions[0];
    std::vector<size_t> parts;
    for (const auto& binding : navigate.bindings) parts.push_back(binding.parts.size());
    // One number per binding, in order: the zeros are plain bindings, the others composites with
    // that many parts. A part that landed on the wrong composite would change the numbers.
    EXPECT_EQ(parts, (std::vector<size_t>{4, 4, 0, 4, 8, 0}));
    EXPECT_EQ(navigate.type, Engine::ActionType::Vector2D);
    EXPECT_TRUE(ui.actions[11].deadzone && ui.actions[12].deadzone) << "Left and Right";
    EXPECT_FALSE(navigate.deadzone);
    const auto& pass = actions->Maps()[0].actions[2];
    EXPECT_TRUE(pass.passThrough && pass.type == Engine::ActionType::Button);
}

// The sets are compared whole, so a key that performs one action too many fails just like one that
// performs too few.
TEST_F(EngineActionsTest, KeysPerformWhatTheControlsPromise) {
    ListenToEverything();
    struct Case {
        const char* map;
        const char* key;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"MatchEngine", "A", {"Tackle", "Cross"}},  // One key, two actions: the side decides which applies.
        {"MatchEngine", "S", {"Pass"}},
        {"MatchEngine", "D", {"Shoot"}},
        {"MatchEngine", "W", {"ThroughtPass"}},  // Not a move: the keyboard moves with the arrows alone.
        {"MatchEngine", "Up", {"Move"}},
        {"MatchEngine", "Q", {"ChangePlayer"}},
        {"MatchEngine", "Escape", {"Pause"}},
        {"MatchEngine", "X", {"ChangeTacticHigh"}},
        {"MatchEngine", "Z", {"ChangeTacticLow"}},
        {"UI", "W", {"Navigate"}},
        {"UI", "Left", {"Navigate"}},
        {"UI", "Return", {"Submit"}},
        {"UI", "F2", {"SuperSlow"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Key(c.map, c.key), c.expected) << c.map << " " << c.key;
}

TEST_F(EngineActionsTest, GamepadButtonsPerformTheirActionsAndTakeTheScheme) {
    ListenToEverything();
    using Engine::GamepadButton;
    // The same buttons are tried on a plain pad and on an Xbox pad. Both must give the same
    // actions, and both must take the scheme "Gamepad" rather than "XBoxController".
    for (const bool xbox : {false, true}) {
        const int pad = Engine::Gamepads::Connect(xbox ? "xbox pad" : "pad", xbox);
        EXPECT_EQ(Pad("MatchEngine", pad, GamepadButton::East), std::set<std::string>({"Tackle", "Cross"}));
        EXPECT_EQ(GameInput::ActiveSchema(), "Gamepad");
        EXPECT_EQ(Pad("MatchEngine", pad, GamepadButton::South), std::set<std::string>({"Pass"}));
        EXPECT_EQ(Pad("MatchEngine", pad, GamepadButton::Start), std::set<std::string>({"Pause"}));
        EXPECT_EQ(Pad("UI", pad, GamepadButton::LeftShoulder), std::set<std::string>({"Left"}));
        EXPECT_EQ(Pad("UI", pad, GamepadButton::West), std::set<std::string>({"Approve"}));
        EXPECT_EQ(Pad("UI", pad, GamepadButton::South), std::set<std::string>({"Submit"}));
        // Leaves the next round with only the pad it connects itself.
        Engine::Gamepads::Disconnect(pad);
    }
}

TEST_F(EngineActionsTest, OnScreenControlsDriveTheMatchUnderTouch) {
    ListenToEverything();
    // A touch that goes down and up again makes "Touch" the active scheme before an on-screen
    // control is used.
    Frame([] { Engine::RawInput::PointerDown(0, {10.0f, 10.0f}); });
    Frame([] { Engine::RawInput::PointerUp(0, {10.0f, 10.0f}); });
    EXPECT_EQ(GameInput::ActiveSchema(), "Touch");
    // Sets a named virtual control for one frame and returns it to zero in the next. Buttons are
    // pressed with an x of 1, while the stick is pushed up by 0.7.
    auto onScreen = [this](const char* control, Engine::Vector2 value) {
        return Perform(
            "MatchEngine", [=] { Engine::RawInput::SetVirtual(control, value); },
            [=] { Engine::RawInput::SetVirtual(control, Engine::Vector2(0.0f)); });
    };
    EXPECT_EQ(onScreen("Stick", {0.0f, 0.7f}), std::set<std::string>({"Move"}));
    EXPECT_EQ(onScreen("Tackle", {1.0f, 0.0f}), std::set<std::string>({"Tackle", "Cross"}));
    EXPECT_EQ(onScreen("Pass", {1.0f, 0.0f}), std::set<std::string>({"Pass"}));
    // Driving the virtual controls must not have moved the scheme away from touch.
    EXPECT_EQ(GameInput::ActiveSchema(), "Touch");
}

}  // namespace
