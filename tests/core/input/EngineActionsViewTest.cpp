/*
 * Exercises the typed view that EngineActions lays over a player's action set: hooking callbacks,
 * switching maps, finding actions and schemes by name, and refusing an incomplete set. Recorders
 * are hooked to the match map, a key is tapped, and the names they noted are compared. Their lists
 * are not emptied between taps, so later checks look at the size or the last name.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "core/input/EngineActions.hpp"
#include "core/input/InputTestSupport.hpp"

using Morwick::Input::EngineActions;
using Morwick::Input::IMatchEngineActions;

namespace {

/// Notes each performed "MatchEngine" action by name.
class Recorder : public IMatchEngineActions {
public:
    std::vector<std::string> performed;
    // The callbacks all end here. Only a performed action with its button down is noted, so the
    // release that ends a tap adds no second name.
    void Note(const Engine::InputContext& c) {
        if (c.phase == Engine::InputPhase::Performed && c.ReadButton()) performed.push_back(c.ActionName());
    }
    void OnMove(const Engine::InputContext& c) override { Note(c); }
    void OnChangePlayer(const Engine::InputContext& c) override { Note(c); }
    void OnPass(const Engine::InputContext& c) override { Note(c); }
    void OnTackle(const Engine::InputContext& c) override { Note(c); }
    void OnShoot(const Engine::InputContext& c) override { Note(c); }
    void OnCross(const Engine::InputContext& c) override { Note(c); }
    void OnPause(const Engine::InputContext& c) override { Note(c); }
    void OnChangeTacticHigh(const Engine::InputContext& c) override { Note(c); }
    void OnChangeTacticLow(const Engine::InputContext& c) override { Note(c); }
    void OnThroughtPass(const Engine::InputContext& c) override { Note(c); }
};

using Names = std::vector<std::string>;

class EngineActionsView : public CoreTest::InputWorldTest {};

TEST_F(EngineActionsView, CallbacksReachEachAddedInstanceUntilItIsRemovedOrReplaced) {
    EngineActions view(*player);
    Recorder first, second;
    view.MatchEngine.AddCallbacks(&first);
    view.MatchEngine.AddCallbacks(&first);  // Once only.
    // A null instance must be passed over without disturbing the others.
    view.MatchEngine.AddCallbacks(nullptr);
    view.MatchEngine.AddCallbacks(&second);
    Tap("A");
    EXPECT_EQ(first.performed, Names({"Tackle", "Cross"})) << "one key, two actions, one call each";
    EXPECT_EQ(second.performed, first.performed);

    // Unregistered, the instance stays added: adding it again does not hook it back.
    view.MatchEngine.UnregisterCallbacks(&first);
    // Being added and being hooked are separate states. The instance still counts as added, so
    // this call changes nothing, and the list keeps its two names from "A" while "S" reaches the
    // other recorder.
    view.MatchEngine.AddCallbacks(&first);
    Tap("S");
    EXPECT_EQ(first.performed.size(), 2u);
    EXPECT_EQ(second.performed.back(), "Pass");

    // Removed, it can be added afresh; setting one drops every other.
    view.MatchEngine.RemoveCallbacks(&first);
    view.MatchEngine.AddCallbacks(&first);
    // Only the given instance is left, so "D" reaches the first recorder and the second still ends
    // with the "Pass" from the earlier tap.
    view.MatchEngine.SetCallbacks(&first);
    Tap("D");
    EXPECT_EQ(first.performed.back(), "Shoot");
    EXPECT_EQ(second.performed.back(), "Pass");
}

TEST_F(EngineActionsView, MapsSwitchAndSchemesAndActionsAreFoundByName) {
    EngineActions view(*player);
    EXPECT_TRUE(view.MatchEngine.enabled());
    // Enabling one map turns the other off, so the two are not on together.
    view.UI.Enable();
    EXPECT_TRUE(view.UI.enabled() && !view.MatchEngine.enabled());
    // Addresses are compared: the view has to hand out the same action object as the lookup. A
    // path with the map or the bare action name both work.
    EXPECT_EQ(&view.UI.Approve, view.FindAction("UI/Approve"));
    EXPECT_EQ(&view.MatchEngine.ThroughtPass, view.FindAction("ThroughtPass"));
    EXPECT_EQ(view.FindAction("Jump"), nullptr);
    EXPECT_THROW(view.FindAction("Jump", true), std::invalid_argument);
    const Names expected{"Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "XR", "XBoxController"};
    const Names got{view.KeyboardMouseScheme().name, view.GamepadScheme().name, view.TouchScheme().name,
                    view.JoystickScheme().name,      view.XRScheme().name,      view.XBoxControllerScheme().name};
    EXPECT_EQ(got, expected);
}

TEST_F(EngineActionsView, ASetWithoutAMapOrActionIsRefused) {
    // Well-formed, so parsing accepts it, but it has a single match action and no "UI" map. The
    // refusal must come from building the view.
    const auto lacking = Engine::InputActionAsset::Parse(
        R"({"name":"engine","maps":[{"name":"MatchEngine","actions":[{"name":"Move","type":"Value"}],
            "bindings":[]}],"controlSchemes":[]})",
        "lacking");
    ASSERT_TRUE(lacking);
    Engine::PlayerInput& other = Engine::PlayerInput::Join(lacking);
    // Braces are needed: with parentheses the statement would declare a new variable called
    // "other" instead of building a view from it.
    EXPECT_THROW(EngineActions{other}, std::invalid_argument);
}

}  // namespace
