/*
 * Checks how input handlers registered by name through InputListener are called, stopped and kept
 * apart. Handlers for one action name share a list that outlives a single listener, and a press
 * runs through it from the newest to the oldest until one returns true. The tests clear, destroy
 * and add listeners between presses and in the middle of one, then compare the recorded calls.
 * Later tests replace the player input itself, where handlers bound to the one that left must stay
 * silent.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/input/GameInput.hpp"
#include "core/input/InputListener.hpp"
#include "core/input/InputTestSupport.hpp"
#include "core/input/ScenePlayerInput.hpp"
#include "engine/scene/GameObject.hpp"

using Engine::Log::Level;
using Morwick::GameInput;
using Morwick::Input::InputListener;

namespace {

class InputListenerTest : public CoreTest::InputWorldTest {
protected:
    /// A "MatchEngine" listener whose "Pass" handler records `name` on a press and answers `takes`.
    std::unique_ptr<InputListener> PassListener(const std::string& name, bool takes = false) {
        auto listener = std::make_unique<InputListener>("MatchEngine", 0);
        // The handler runs for the release as well, so only a reading with the button down is
        // recorded. Name and answer are captured by value because they must outlast this call.
        listener->RegisterAction("Pass", [this, name, takes](const Engine::InputContext& context) {
            if (context.ReadButton()) calls.push_back(name);
            return takes;
        });
        // The caller has to keep the pointer: dropping it destroys the listener, and its handler
        // is not called any more.
        return listener;
    }
    /// One press of the pass key, released in the next frame; gives the handlers called by the press.
    std::vector<std::string> PressPass() {
        calls.clear();
        Keys({{"S", true}});
        // Copied before the key is let go, so the result holds only the calls made by the press.
        const std::vector<std::string> pressed = calls;
        Keys({{"S", false}});
        return pressed;
    }

    // Written by the handlers and shared by all listeners of a test, so its order is the order of
    // the calls.
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(InputListenerTest, NewestHandlerFirstUntilOneTakesTheAction) {
    struct Case {
        bool oldTakes, middleTakes, newTakes;
        Calls expected;
    };
    // In the second row "new" declines and "middle" takes the action, so "old" is never reached.
    // In the last row the oldest takes it, which stops nobody because none is left.
    const Case cases[] = {
        {false, false, false, {"new", "middle", "old"}},
        {false, true, false, {"new", "middle"}},
        {true, true, true, {"new"}},
        {true, false, false, {"new", "middle", "old"}},
    };
    for (const Case& c : cases) {
        // Created from old to new, as the order of registration decides the order of calls. All
        // three are destroyed at the end of the round, so the next row starts without them.
        auto old = PassListener("old", c.oldTakes);
        auto middle = PassListener("middle", c.middleTakes);
        auto newest = PassListener("new", c.newTakes);
        EXPECT_EQ(PressPass(), c.expected);
    }
}

TEST_F(InputListenerTest, ClearedHandlersStopWhileOthersOfTheSameNameGoOn) {
    // An earlier test in the same run may already have announced this name, in which case no new
    // line is logged here.
    const bool announcedBefore = InputListener::IsListening("Pass");  // The table lives for the whole run.
    auto old = PassListener("old");
    auto middle = PassListener("middle");
    middle->Clear();
    EXPECT_EQ(PressPass(), Calls({"old"}));
    old->Clear();
    // The list is still there but has no handlers left.
    EXPECT_EQ(InputListener::HandlerCount("Pass"), 0u);
    EXPECT_EQ(PressPass(), Calls{}) << "an emptied list does nothing";

    // The emptied list and its hook stay: a later listener is hooked without a second announcement.
    auto later = PassListener("later");
    EXPECT_EQ(PressPass(), Calls({"later"}));
    EXPECT_EQ(CountLines(Level::Info, "[Pass] Listening..."), announcedBefore ? 0 : 1);
}

// Clearing a listener takes effect from the next dispatch: the one under way still calls "old"
// after "new" has cleared it. The second press then finds only "new".
TEST_F(InputListenerTest, HandlerClearedDuringADispatchIsStillCalledThatTime) {
    auto old = PassListener("old");
    auto newest = std::make_unique<InputListener>("MatchEngine", 0);
    newest->RegisterAction("Pass", [&](const Engine::InputContext& context) {
        if (context.ReadButton()) {
            calls.push_back("new");
            old->Clear();
        }
        return false;
    });
    EXPECT_EQ(PressPass(), Calls({"new", "old"}));
    EXPECT_EQ(PressPass(), Calls({"new"}));
}

// Destroying is stricter than clearing: the handler must be skipped even in the dispatch already
// running.
TEST_F(InputListenerTest, ListenerDestroyedDuringADispatchIsNeverCalledAgain) {
    auto old = PassListener("old");
    auto newest = std::make_unique<InputListener>("MatchEngine", 0);
    newest->RegisterAction("Pass", [&](const Engine::InputContext& context) {
        if (context.ReadButton()) {
            calls.push_back("new");
            old.reset();  // Its handler captures a listener that no longer exists.
        }
        return false;
    });
    EXPECT_EQ(PressPass(), Calls({"new"}));
}

// The first press calls "first" and "old" and adds a third listener. The second calls "added",
// then "first", which clears all three, and still reaches "old". The third finds nobody.
TEST_F(InputListenerTest, HandlersMayAddAndClearListenersWhileCalled) {
    std::unique_ptr<InputListener> added;
    auto old = PassListener("old");
    auto first = std::make_unique<InputListener>("MatchEngine", 0);
    first->RegisterAction("Pass", [&](const Engine::InputContext& context) {
        // Needed for more than the record: the release of the first press would otherwise find
        // `added` set and clear everyone before the second press.
        if (!context.ReadButton()) return false;
        calls.push_back("first");
        if (!added) {
            added = PassListener("added");
        } else {
            // Clears everyone, itself included, in the middle of its own dispatch.
            first->Clear();
            old->Clear();
            added->Clear();
        }
        return false;
    });
    EXPECT_EQ(PressPass(), Calls({"first", "old"})) << "one added meanwhile waits for the next dispatch";
    EXPECT_EQ(PressPass(), Calls({"added", "first", "old"}));
    EXPECT_EQ(PressPass(), Calls{});
}

// A component whose member function serves as the handler. The pointer must be set before the
// first press, since OnPass writes through it.
struct PassReceiver : Engine::Component {
    std::vector<std::string>* calls = nullptr;
    bool OnPass(const Engine::InputContext& context) {
        if (context.ReadButton()) calls->push_back("receiver");
        return false;
    }
};

TEST_F(InputListenerTest, HandlerOfADestroyedReceiverIsNeverCalled) {
    auto& receiver = Engine::GameObject::Create("Receiver").AddComponent<PassReceiver>();
    receiver.calls = &calls;
    InputListener listener("MatchEngine", 0);
    // Registered with the receiver as well as the function, so the handler is tied to the
    // component's life. The listener itself stays alive throughout.
    listener.RegisterAction("Pass", &receiver, &PassReceiver::OnPass);
    EXPECT_EQ(PressPass(), Calls({"receiver"}));

    // Destroyed by a newer handler in the middle of a dispatch; its memory lives on to the end of the frame.
    auto newest = std::make_unique<InputListener>("MatchEngine", 0);
    newest->RegisterAction("Pass", [&](const Engine::InputContext& context) {
        if (context.ReadButton()) Engine::GameObject::Destroy(&receiver.Owner());
        return false;
    });
    // The newer handler records nothing itself, so an empty list shows that the receiver was
    // skipped.
    EXPECT_EQ(PressPass(), Calls{});
    EXPECT_EQ(PressPass(), Calls{});
}

TEST_F(InputListenerTest, RegistrationsAnnounceAndRejectAsLogged) {
    const bool announcedBefore = InputListener::IsListening("Pause");
    InputListener pauseFirst("MatchEngine", 0);
    InputListener pauseSecond("MatchEngine", 0);
    Calls order;
    // The comma expression records the call and then returns false. There is no test for a button
    // down, so the single entry per listener below also shows that one tap calls each of them
    // once.
    pauseFirst.RegisterAction("Pause", [&](const Engine::InputContext&) { return order.push_back("first"), false; });
    pauseSecond.RegisterAction("Pause", [&](const Engine::InputContext&) { return order.push_back("second"), false; });
    EXPECT_EQ(CountLines(Level::Info, "[Pause] Listening..."), announcedBefore ? 0 : 1);
    EXPECT_TRUE(InputListener::IsListening("Pause"));
    Tap("Escape");
    EXPECT_EQ(order, Calls({"second", "first"}));

    // "Pass" belongs to the match map, so a listener for "UI" cannot find it; it warns and
    // registers nothing.
    InputListener ui("UI", 0);
    ui.RegisterAction("Pass", [](const Engine::InputContext&) { return true; });
    EXPECT_EQ(CountLines(Level::Warning, "[InputListener] Action Id is not found Pass"), 1);
    // One listener holds one handler per name. The second is refused with an error and the first
    // stays, which leaves two handlers for "Pause", one from each listener.
    pauseFirst.RegisterAction("Pause", [](const Engine::InputContext&) { return true; });
    EXPECT_EQ(Lines(Level::Error).size(), 1u) << "a second handler for one name on one listener";
    EXPECT_EQ(InputListener::HandlerCount("Pause"), 2u);
}

TEST_F(InputListenerTest, SlotsOutsideTheRangeOrWithoutAPlayerInputAreInert) {
    { InputListener fourth("MatchEngine", 3); }
    // Slot 3 is the last of the four, so it is accepted silently although no player has joined
    // there; slot 4 is out of range and logs an error.
    EXPECT_TRUE(Lines(Level::Error).empty());
    { InputListener fifth("MatchEngine", 4); }
    EXPECT_EQ(CountLines(Level::Error, "[InputListener] Maximum 4 players allowed to join the game."), 1);

    InputListener second("MatchEngine", 1);  // Only one player input exists.
    EXPECT_EQ(second.PlayerInput(), nullptr);
    // Without a player input the registration does nothing: no handler is counted and no warning
    // is logged, and clearing is harmless.
    second.RegisterAction("Pass", [](const Engine::InputContext&) { return true; });
    second.Clear();
    EXPECT_EQ(InputListener::HandlerCount("Pass"), 0u);
    EXPECT_TRUE(Lines(Level::Warning).empty());
}

// "S" is bound in both maps, to the pass in the match and to down in the interface, so one key
// shows which map is listening.
TEST_F(InputListenerTest, OnlyTheCurrentMapsActionsReachTheirHandlers) {
    auto pass = PassListener("pass");
    InputListener ui("UI", 0);
    Engine::Vector2 navigated(0.0f);
    ui.RegisterAction("Navigate", [&](const Engine::InputContext& context) {
        navigated = context.ReadVector2();
        return true;
    });
    EXPECT_EQ(GameInput::ActiveMap(), "MatchEngine");
    EXPECT_EQ(GameInput::ActiveSchema(), "Keyboard&Mouse");

    GameInput::SwitchToUI();
    EXPECT_EQ(GameInput::ActiveMap(), "UI");
    calls.clear();
    Keys({{"S", true}});
    EXPECT_EQ(calls, Calls{});
    // Checked while the key is still held, as the handler overwrites the vector with each reading
    // it gets.
    EXPECT_EQ(navigated, Engine::Vector2(0.0f, -1.0f));
    Keys({{"S", false}});

    GameInput::SwitchToMatchEngine();
    EXPECT_EQ(PressPass(), Calls({"pass"}));
}

TEST_F(InputListenerTest, ActiveMapWithoutAnyPlayerInputIsAnError) {
    Engine::PlayerInput::LeaveAll();
    // With no player input the map name is empty and the error is logged, rather than the call
    // failing.
    EXPECT_EQ(GameInput::ActiveMap(), "");
    EXPECT_EQ(CountLines(Level::Error, "[GameInput] There is no player input."), 1);
}

TEST_F(InputListenerTest, ActionsKeepWorkingWhenTheModeIsLeftAndEnteredAgain) {
    Engine::PlayerInput::LeaveAll();
    // The listener of the first visit still exists during the second, so a press that reached it
    // would add "first visit" to the calls.
    std::vector<std::unique_ptr<InputListener>> sides;  // Left behind uncleared, as a careless consumer would.
    for (const char* visit : {"first visit", "second visit"}) {
        auto& scene = Engine::GameObject::Create("ChampionLeague");
        scene.AddComponent<Morwick::Input::ScenePlayerInput>();
        ASSERT_EQ(Engine::PlayerInput::All().size(), 1u) << visit;
        GameInput::SwitchToMatchEngine();
        sides.push_back(PassListener(visit));
        EXPECT_EQ(PressPass(), Calls({visit})) << "handlers of the player input that left are not called";
        Engine::GameObject::Destroy(&scene);  // Back to the shell.
        // Destruction is completed by the end of the frame; stepping one lets the old player input
        // leave before the next scene brings its own.
        Frames(1);
    }
}

// Only one player input may be present at a time, and the newest scene's wins: it holds slot 0 at
// once, while the older object still exists.
TEST_F(InputListenerTest, AScenesPlayerInputTakesOverFromOneAModeStillKeeps) {
    Engine::PlayerInput::LeaveAll();
    auto& kept = Engine::GameObject::Create("KeptByTheMode");
    kept.AddComponent<Morwick::Input::ScenePlayerInput>();
    auto modeSide = PassListener("mode");
    // The next scene brings its own before the mode's kept objects are cleared, a frame later.
    auto& menu = Engine::GameObject::Create("MainMenu");
    auto& own = menu.AddComponent<Morwick::Input::ScenePlayerInput>();
    ASSERT_EQ(Engine::PlayerInput::All().size(), 1u);
    EXPECT_EQ(Engine::PlayerInput::Get(0), own.Player());
    GameInput::SwitchToMatchEngine();
    auto menuSide = PassListener("menu");
    // The mode's listener is alive and registered for the same name, but it belongs to the player
    // input that was replaced.
    EXPECT_EQ(PressPass(), Calls({"menu"}));
    Engine::GameObject::Destroy(&kept);  // The cleaner's turn: the scene's player input stays.
    Frames(1);
    // Destroying the older object must not take the newer player input along with it.
    EXPECT_EQ(Engine::PlayerInput::Get(0), own.Player());
    EXPECT_EQ(PressPass(), Calls({"menu"}));
}

TEST_F(InputListenerTest, EachNameIsAnnouncedOncePerRunThoughTheModeIsEnteredAgain) {
    Engine::PlayerInput::LeaveAll();
    const bool announcedBefore = InputListener::IsListening("ChangeTacticLow");
    int heard = 0;
    for (const char* visit : {"first visit", "second visit", "third visit"}) {
        auto& scene = Engine::GameObject::Create("ChampionLeague");
        scene.AddComponent<Morwick::Input::ScenePlayerInput>();
        GameInput::SwitchToMatchEngine();
        InputListener side("MatchEngine", 0);
        // Counts calls without looking at the button, so a count of 1 after the tap means one call
        // in all. A hook left over from an earlier visit would make it more.
        side.RegisterAction("ChangeTacticLow", [&heard](const Engine::InputContext&) { return ++heard, true; });
        Tap("Z");
        EXPECT_EQ(heard, 1) << visit;
        heard = 0;
        // The lines add up over the three visits, so the count must still be 1 on the third, or 0
        // if the name was announced before this test.
        EXPECT_EQ(CountLines(Level::Info, "[ChangeTacticLow] Listening..."), announcedBefore ? 0 : 1) << visit;
        // Cleared while its player input still exists; the scene that owns it is destroyed next.
        side.Clear();
        Engine::GameObject::Destroy(&scene);
        Frames(1);
    }
}

}  // namespace
