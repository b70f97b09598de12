/*
 * Drives the input system by hand and compares the callbacks that come out. SetUp parses an
 * example action set and joins one player in its Play map under the keyboard scheme. Record hooks
 * the started, performed and canceled signals of chosen actions, so that the log fills with lines
 * such as "Jump.started(1)"; a test feeds frames and compares that log. A hand-fed frame has a
 * fixed order: the devices begin it, the feed changes them, then the players read the result. The
 * gamepad test runs whole engine frames with a virtual pad instead, and the last test checks the
 * dead zone alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Json.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/input/VirtualGamepad.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

// The file name passed to Parse is what error messages show as the source. SetUp asserts that the
// result is not null and that parsing counted no data error.
std::shared_ptr<const InputActionAsset> ExampleActions() {
    const auto path = std::filesystem::path(MORWICK_TESTS_DIR) / "engine" / "data" / "ExampleActions.json";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return InputActionAsset::Parse(text.str(), path.filename().string());
}

// Two-dimensional actions print both axes, the others only x, since their value has a single axis.
// Numbers take the stream's default six digits, so 1/√2 reads 0.707107.
std::string Format(const InputContext& context, const char* phase) {
    std::ostringstream line;
    line << context.ActionName() << "." << phase;
    if (context.action->Type() == ActionType::Vector2D)
        line << "(" << context.value.x << "," << context.value.y << ")";
    else
        line << "(" << context.value.x << ")";
    return line.str();
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        RawInput::Reset();
        Gamepads::Reset();
        // Cleared before parsing, so that the zero check below counts only errors from this action
        // set.
        DataErrors::Reset();
        actions = ExampleActions();
        ASSERT_TRUE(actions);
        ASSERT_EQ(DataErrors::Count(), 0);
        player = &PlayerInput::Join(actions, "Play", "Keyboard&Mouse");
    }
    void TearDown() override {
        PlayerInput::LeaveAll();
        World::Clear();
    }

    /// Records every callback of the named actions of a map.
    void Record(std::string_view map, std::initializer_list<std::string_view> names) {
        // A failed assertion leaves this helper but not the test that called it. The handlers
        // capture the fixture, so the player has to leave before the fixture goes, which TearDown
        // sees to.
        for (std::string_view name : names) {
            InputAction* action = player->FindAction(map, name);
            ASSERT_NE(action, nullptr) << name;
            action->started.Connect([this](const InputContext& c) { log.push_back(Format(c, "started")); });
            action->performed.Connect([this](const InputContext& c) { log.push_back(Format(c, "performed")); });
            action->canceled.Connect([this](const InputContext& c) { log.push_back(Format(c, "canceled")); });
        }
    }

    /// One frame of input fed by hand, then the action maps.
    template <class Feed>
    void Frame(Feed feed) {
        // Both devices begin the frame before the feed and the players read after it, so a change
        // made by the feed belongs to the frame that is read.
        RawInput::BeginFrame();
        Gamepads::BeginFrame();
        feed();
        PlayerInput::UpdateAll();
    }
    // Pairs are applied in order and a key may appear twice, as in a tap within one frame. An
    // empty list is a frame without changes, in which held keys stay held.
    void Keys(std::initializer_list<std::pair<const char*, bool>> keys) {
        Frame([&] {
            for (auto [name, down] : keys) RawInput::SetKey(name, down);
        });
    }

    std::shared_ptr<const InputActionAsset> actions;
    // Not owned: it dangles once the player has left and its frame is over.
    PlayerInput* player = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputTest, ArrowKeysMakeOneNormalisedStickThatReportsEveryChange) {
    Record("Play", {"Move"});
    Keys({{"Up", true}});
    Keys({{"Right", true}});
    Keys({});  // Held, unchanged: nothing to report.
    // Both keys go up in one frame, so the stick reports rest once and no step with a single key
    // held.
    Keys({{"Up", false}, {"Right", false}});
    const float d = 1.0f / std::sqrt(2.0f);
    // Built through a stream like the log lines, so both sides round to the same digits.
    std::ostringstream diagonal;
    diagonal << "Move.performed(" << d << "," << d << ")";
    EXPECT_EQ(log, (std::vector<std::string>{"Move.performed(0,1)", diagonal.str(), "Move.performed(0,0)"}));

    // Opposite keys cancel; a quick tap inside one frame still reports, and rest follows the next frame.
    log.clear();
    // Left and right sum to zero, which equals the value at rest, so neither this frame nor the
    // release is a change.
    Keys({{"Left", true}, {"Right", true}});
    Keys({{"Left", false}, {"Right", false}});
    EXPECT_TRUE(log.empty());
    // The key is already up when the players read, yet the frame still gives -1; the empty frame
    // after it brings the 0.
    Keys({{"Down", true}, {"Down", false}});
    Keys({});
    EXPECT_EQ(log, (std::vector<std::string>{"Move.performed(0,-1)", "Move.performed(0,0)"}));
}

TEST_F(InputTest, ButtonStartsPerformsAndCancelsOnceWhateverBindsIt) {
    Record("Play", {"Jump", "Throttle"});
    InputAction& jump = *player->FindAction("Play", "Jump");
    Keys({{"Space", true}});
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_EQ(jump.ActiveControl(), "<Keyboard>/space");
    // Space is still down: IsPressed goes on holding, while WasPressedThisFrame is true only in
    // the frame of the press.
    Keys({});
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_FALSE(jump.WasPressedThisFrame());
    Keys({{"Space", false}});
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_EQ(log, (std::vector<std::string>{"Jump.started(1)", "Jump.performed(1)", "Jump.canceled(0)"}));

    // A one-dimensional composite: started on leaving rest, performed per change, canceled at rest.
    log.clear();
    Keys({{"X", true}});
    // The value goes from 1 to -1 within one frame and is never read at rest, so this is one more
    // performed, with no canceled and started between.
    Keys({{"X", false}, {"Z", true}});
    Keys({{"Z", false}});
    EXPECT_EQ(log, (std::vector<std::string>{"Throttle.started(1)", "Throttle.performed(1)", "Throttle.performed(-1)",
                                             "Throttle.canceled(0)"}));
}

TEST_F(InputTest, OneKeyDrivesTwoActionsAndOnlyTheCurrentMapReports) {
    Record("Play", {"Tackle", "Cross"});
    Record("Menu", {"Navigate"});
    // One press reports both actions, Tackle first. Record listens to started and canceled too,
    // but neither appears: for these two actions the release is a performed with 0, unlike Jump.
    Keys({{"A", true}});
    Keys({{"A", false}});
    EXPECT_EQ(log, (std::vector<std::string>{"Tackle.performed(1)", "Cross.performed(1)", "Tackle.performed(0)",
                                             "Cross.performed(0)"}));

    // The same key belongs to the menu's navigation once that map is current.
    log.clear();
    ASSERT_TRUE(player->SwitchCurrentActionMap("Menu"));
    EXPECT_EQ(player->CurrentActionMap(), "Menu");
    Keys({{"A", true}});
    EXPECT_EQ(log, (std::vector<std::string>{"Navigate.performed(-1,0)"}));

    // Back to play with A still held: the action that checks its initial state reports it, the other waits.
    log.clear();
    // Leaving the menu with A held logs nothing for Navigate, and Cross stays silent because it
    // does not check the state it finds on entry.
    ASSERT_TRUE(player->SwitchCurrentActionMap("Play"));
    Keys({});
    EXPECT_EQ(log, (std::vector<std::string>{"Tackle.performed(1)"}));
    EXPECT_FALSE(player->SwitchCurrentActionMap("Nowhere"));
}

TEST_F(InputTest, SwitchingMapsCancelsWhatWasInProgress) {
    Record("Play", {"Jump"});
    Keys({{"Space", true}});
    player->SwitchCurrentActionMap("Menu");
    Keys({{"Space", false}});
    // canceled(1), not the canceled(0) of a release: the switch ends the action with the value it
    // still held. Letting go of Space under the other map then adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Jump.started(1)", "Jump.performed(1)", "Jump.canceled(1)"}));
}

TEST_F(InputTest, HandlersMayRemoveThemselvesAndOthersDuringDispatch) {
    InputAction& jump = *player->FindAction("Play", "Jump");
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures both by reference; third gets
    // its value before any dispatch reads it.
    Connection first = 0, third = 0;
    // Goes on using its captures after disconnecting itself, so the signal must keep a running
    // handler alive until it returns. The handler it adds must wait for the next dispatch.
    first = jump.performed.Connect([&](const InputContext&) {
        calls.push_back("first");
        jump.performed.Disconnect(first);
        jump.performed.Disconnect(third);
        jump.performed.Connect([&](const InputContext&) { calls.push_back("added"); });
    });
    jump.performed.Connect([&](const InputContext&) { calls.push_back("second"); });
    third = jump.performed.Connect([&](const InputContext&) { calls.push_back("third"); });

    // A receiver destroyed by an earlier handler of the same dispatch is not called.
    GameObject& receiver = GameObject::Create("receiver");
    jump.started.Connect([&](const InputContext&) { GameObject::Destroy(&receiver); });
    // Tied to the receiver by the Ref. It is connected after the handler that destroys the
    // receiver, so by its turn the receiver is gone and it is skipped.
    jump.started.Connect(Ref<Object>(&receiver), [&](const InputContext&) { calls.push_back("destroyed receiver"); });

    Keys({{"Space", true}});
    // third was removed before its turn and "added" joined too late for this dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // The button has to be released first, or the second press would not count as a new one.
    Keys({{"Space", false}});
    Keys({{"Space", true}});
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

TEST_F(InputTest, APlayerMayLeaveOrSwitchMapsInsideItsOwnCallback) {
    Record("Play", {"Tackle", "Cross"});
    // Connected after Record's handler, so the log gets its Tackle line before the map changes.
    // Cross is bound to the same key, but comes later in the old map and is not reported.
    player->FindAction("Play", "Tackle")->performed.Connect([this](const InputContext&) {
        player->SwitchCurrentActionMap("Menu");
    });
    Keys({{"A", true}});
    EXPECT_EQ(log, (std::vector<std::string>{"Tackle.performed(1)"})) << "the rest of the old map is not read";

    // Watches the player without keeping it alive; it reads as null once the player has left.
    Ref<PlayerInput> handle(player);
    PlayerInput& second = PlayerInput::Join(actions, "Menu");
    EXPECT_EQ(second.Slot(), 1);
    // The player leaves in the middle of its own update. The second player, in slot 1 until then,
    // moves down to slot 0.
    player->FindAction("Menu", "Submit")->performed.Connect([&](const InputContext&) { PlayerInput::Leave(*player); });
    Keys({{"Return", true}});
    EXPECT_FALSE(handle);
    EXPECT_EQ(second.Slot(), 0);
    EXPECT_EQ(PlayerInput::Get(0), &second);
    Keys({{"Return", false}});  // Frees the player that left; nothing may touch it.
}

TEST_F(InputTest, SchemeFollowsTheDeviceLastUsed) {
    std::vector<std::string> schemes;
    player->controlsChanged.Connect([&](const std::string& name) { schemes.push_back(name); });
    Record("Play", {"Move"});

    // The on-screen stick counts only under Touch, which a finger selects.
    Frame([] { RawInput::SetVirtual("Stick", {0.0f, 0.5f}); });
    EXPECT_TRUE(log.empty());
    // The stick still holds 0.5 from the frame before. The finger changes the scheme before the
    // actions are read, so the value is reported in this same frame.
    Frame([] { RawInput::PointerDown(0, {10.0f, 10.0f}); });
    EXPECT_EQ(player->CurrentControlScheme(), "Touch");
    EXPECT_EQ(log, (std::vector<std::string>{"Move.performed(0,0.5)"}));
    // Under Touch the arrow keys would not count, but pressing one brings the keyboard scheme back.
    Keys({{"Up", true}});
    EXPECT_EQ(player->CurrentControlScheme(), "Keyboard&Mouse");
    EXPECT_EQ(schemes, (std::vector<std::string>{"Touch", "Keyboard&Mouse"}));
    // The stick was not reset, so (0,1) also shows that it no longer counts. Only the last entry
    // is compared.
    EXPECT_EQ(log.back(), "Move.performed(0,1)");
}

TEST_F(InputTest, GamepadPluggedInMidRunDrivesActionsAndTakesTheScheme) {
    // Needed because this test lets Runtime::RunFrame collect the devices, where the others feed
    // them through Frame.
    Platform::Install();
    Record("Play", {"Jump", "Move"});
    Runtime::RunFrame(false);
    ASSERT_TRUE(Gamepads::All().empty());
    {
        // The inner scope is the cable: the pad is unplugged when this object is destroyed at its
        // end.
        VirtualGamepad pad;
        ASSERT_TRUE(pad.Attached());
        Runtime::RunFrame(false);
        ASSERT_EQ(Gamepads::All().size(), 1u);
        EXPECT_EQ(player->CurrentControlScheme(), "Keyboard&Mouse") << "plugging in is not using";

        // Never released by hand, so the canceled(0) expected at the end can come only from the
        // unplugging.
        pad.SetButton(GamepadButton::South, true);
        Runtime::RunFrame(false);
        EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
        EXPECT_EQ(log, (std::vector<std::string>{"Jump.started(1)", "Jump.performed(1)"}));
        EXPECT_EQ(player->FindAction("Play", "Jump")->ActiveControl(), "<Gamepad>/buttonSouth");

        // Inside the dead zone the stick rests; beyond it, it is rescaled from zero.
        log.clear();
        pad.SetStick(GamepadSide::Left, {0.1f, 0.0f});
        Runtime::RunFrame(false);
        EXPECT_TRUE(log.empty());
        pad.SetStick(GamepadSide::Left, {0.0f, 1.0f});
        Runtime::RunFrame(false);
        EXPECT_EQ(log, (std::vector<std::string>{"Move.performed(0,1)"})) << "y is up";
        EXPECT_EQ(player->FindAction("Play", "Move")->ReadValue<Vector2>(), Vector2(0.0f, 1.0f));
        EXPECT_EQ(VirtualGamepad::ButtonFromName("start"), GamepadButton::Start);
        EXPECT_EQ(VirtualGamepad::ButtonFromName("nonsense"), std::nullopt);
    }
    Runtime::RunFrame(false);
    EXPECT_TRUE(Gamepads::All().empty()) << "unplugged";
    EXPECT_EQ(log.back(), "Jump.canceled(0)");
    Platform::Shutdown();
}

TEST_F(InputTest, BadActionSetsAreDataErrorsNamingTheirPlace) {
    // Each case: one map's actions and bindings (or a scheme), the error's place and message, and how many
    // bindings the first action keeps.
    struct Case {
        // The first three are pasted as they stand into the JSON arrays of their names. The place
        // only has to occur somewhere in the error text.
        const char* actions;
        const char* bindings;
        const char* schemes;
        const char* where;
        size_t kept;
    };
    // Each case must give exactly one error, even where a mistake could cause another. In the
    // second, a binding names the action whose type is bad; in the sixth, a part follows a
    // composite that was refused. Neither may add a report of its own.
    const Case cases[] = {
        {R"({"name":"A","type":"Button"})",
         R"({"path":"<Keyboard>/nosuchkey","action":"A"},{"path":"<Keyboard>/b","action":"A"})", "[]",
         "bindings[0].path: unknown control \"<Keyboard>/nosuchkey\"", 1},
        {R"({"name":"A","type":"Button"},{"name":"B","type":"Trigger"})", R"({"path":"<Keyboard>/b","action":"B"})",
         "[]", "actions[1].type: expected", 0},
        {R"({"name":"A","type":"Button","expectedControlType":"Colour"})", "", "[]",
         "actions[0].expectedControlType: expected", 0},
        {R"({"name":"A","type":"Button"})", R"({"path":"<Keyboard>/b","action":"Jump"})", "[]",
         "bindings[0].action: no action \"Jump\" in map \"M\"", 0},
        {R"({"name":"A","type":"Value","expectedControlType":"Vector2"})",
         R"({"path":"<Keyboard>/b","action":"A"},{"name":"up","path":"<Keyboard>/w","action":"A","isPartOfComposite":true})",
         "[]", "bindings[1]: a composite's part must follow its composite", 1},
        {R"({"name":"A","type":"Value","expectedControlType":"Vector2"})",
         R"({"path":"Wheel","action":"A","isComposite":true},{"name":"up","path":"<Keyboard>/w","action":"A","isPartOfComposite":true})",
         "[]", "bindings[0].path: expected a composite", 0},
        {R"({"name":"A","type":"Value","expectedControlType":"Vector2"})",
         R"({"path":"2DVector","action":"A","isComposite":true},{"name":"negative","path":"<Keyboard>/w","action":"A","isPartOfComposite":true})",
         "[]", "bindings[1].name: not a part of this composite", 1},
        {R"({"name":"A","type":"Button","interactions":"Hold"})", "", "[]",
         "actions[0].interactions: interactions are not supported", 0},
        {R"({"name":"A","type":"Button","processors":"Invert"})", "", "[]", "actions[0].processors: expected nothing",
         0},
        {R"({"name":"A","type":"Button"})", R"({"path":"<Keyboard>/b","action":"A","processors":"Invert"})", "[]",
         "bindings[0].processors: processors belong to the action", 0},
        {R"({"name":"A","type":"Button"})", R"({"path":"<Keyboard>/b","action":"A"})",
         R"([{"name":"Pad","devices":[{"devicePath":"<Wheel>"}]}])",
         "devices[0].devicePath: unknown device \"<Wheel>\"", 1},
    };
    std::vector<std::string> errors;
    // Keeps errors only, so a warning cannot upset the count of one. The listener refers to the
    // local list and is taken off again before the test ends.
    Log::SetListener([&errors](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        DataErrors::Reset();
        errors.clear();
        const std::string text = std::string(R"({"version":1,"maps":[{"name":"M","actions":[)") + c.actions +
                                 R"(],"bindings":[)" + c.bindings + R"(]}],"controlSchemes":)" + c.schemes + "}";
        auto set = InputActionAsset::Parse(text, "bad.json");
        // A bad entry does not make the whole set null: it is dropped and the rest is kept. In the
        // first case the unknown key goes and the binding to b stays, so one is kept.
        ASSERT_TRUE(set);
        EXPECT_EQ(DataErrors::Count(), 1);
        // Asserted, because the lines below read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("bad.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.where), std::string::npos) << errors[0];
        const auto& actionsRead = set->Maps()[0].actions;
        // The first action may itself have been refused, which counts as no bindings.
        EXPECT_EQ(actionsRead.empty() ? 0u : actionsRead[0].bindings.size(), c.kept);
    }
    DataErrors::Reset();
    // The rest of the text is well formed, so the version alone accounts for the error.
    InputActionAsset::Parse(R"({"version":2,"maps":[{"name":"M","actions":[]}]})", "bad.json");
    EXPECT_EQ(DataErrors::Count(), 1) << "an unknown version";
    Log::SetListener({});
    // Leaves the shared counter at zero after the errors provoked here.
    DataErrors::Reset();
}

TEST(AxisDeadzone, SmallPushesReadZeroNearlyFullOnesOneAndTheRestRescaled) {
    const AxisDeadzone deadzone{0.2f, 0.8f};
    const Vector2 value = deadzone.Apply(Vector2(0.1f, -0.5f));
    EXPECT_FLOAT_EQ(value.x, 0.0f);
    EXPECT_FLOAT_EQ(value.y, -0.5f);
    EXPECT_EQ(deadzone.Apply(Vector2(0.9f, -1.0f)), Vector2(1.0f, -1.0f));
    EXPECT_FLOAT_EQ(deadzone.Apply(Vector2(0.35f, 0.0f)).x, 0.25f);
}

}  // namespace
