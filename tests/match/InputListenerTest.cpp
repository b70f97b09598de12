// The human side's control through the real action set: how soon the player answers, what a held
// direction survives, who takes a button, and the pause input.
#include <iostream>

#include "InputFixture.hpp"
#include "core/input/InputListener.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "match/camera/CameraSystem.hpp"

namespace MatchTests {

namespace {

// Straight-line distance without direction: a drift backwards counts as much as a step forwards.
// Where the direction matters, the tests compare x or z themselves.
float Travelled(const PlayerBase& player, Vector3 from) { return Engine::Math::Distance(player.Position(), from); }

}  // namespace

// The loose ball lies at x 30.6 and Outfield(1) stands at x 30, only 0.6 away, which is why
// control has to land on him. Both delays are counted in frames from the one that carries the
// press.
TEST_F(InputScene, ThePlayerAnswersTheStickWithinTwoFramesAndAPassLeavesWithinAThirdOfASecond) {
    auto& control = Listener();
    Frames(2);
    PlayerBase* runner = control.ActivePlayer();
    ASSERT_EQ(runner, &Outfield(1)) << "the loose ball's nearest player is given control";

    const Vector3 start = runner->Position();
    Key("Up", true);
    // Key has already run the frame of the press, so the count starts at 1. The cap of 10 makes a
    // stick that does nothing fail the check below instead of looping forever.
    int frames = 1;
    while (Travelled(*runner, start) < 1e-3f && frames < 10) {
        Frame();
        ++frames;
    }
    std::cout << "[figure] frames from the stick to the first step: " << frames << "\n";
    EXPECT_LE(frames, 2);
    EXPECT_GT(runner->Position().z, start.z) << "up on the stick is away from the camera";
    Key("Up", false);
    Frames(60);

    // A teammate straight ahead: the pass leaves the foot without a turn.
    runner->PlayerController->SetInstantRotation(Engine::Math::LookRotation({1, 0, 0}));
    // Placed 14 units along +x, the way the passer was just turned, so the time measured below
    // holds no turning.
    Outfield(2).PlayerController->SetInstantPosition(runner->Position() + Vector3(14.0f, 0.0f, 0.0f));
    ball->Hold(*runner);
    Frames(30);
    ASSERT_EQ(ball->HolderPlayer.Get(), runner);
    // S stays down during the wait, so what is timed runs from the press and does not depend on a
    // release.
    Key("S", true);
    frames = 1;
    while (ball->HolderPlayer && frames < 120) {
        Frame();
        ++frames;
    }
    // Each frame counts as 1/60 of a second of real time, whatever the match's time scale. The
    // limit of 0.3 allows 18 frames (18 / 60 = 0.3); 19 would give about 0.317 and fail.
    const double realSeconds = frames / 60.0;
    std::cout << "[figure] real seconds from the pass button to the ball leaving: " << realSeconds << "\n";
    EXPECT_FALSE(ball->HolderPlayer) << "the pass was played";
    EXPECT_LE(realSeconds, 0.3);
    Frames(40);
    EXPECT_GT(ball->Position().x, runner->Position().x + 3.0f) << "toward the teammate he faces";
}

TEST_F(InputScene, UpOnTheStickIsUpOnTheScreenWhicheverWayTheCameraLooks) {
    Engine::GameObject& view = Engine::GameObject::Create("MainCamera");
    auto& cameras = view.AddComponent<Camera::CameraSystem>();
    auto& control = Listener();
    Frames(2);
    for (const float yaw : {90.0f, -90.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        view.GetTransform().SetRotation(Engine::Math::Euler(20.0f, yaw, 0.0f));  // Looking down at the pitch.
        // DeltaAngle compares around the circle, so a camera that reports -180 for the yaw of 180
        // still matches.
        ASSERT_NEAR(Engine::Math::DeltaAngle(cameras.Yaw(), yaw), 0.0f, 1e-3f);
        Key("Up", true);
        // Built from the yaw alone, so the camera's 20 degree tilt has to drop out of the
        // steering. A unit direction still carrying that tilt would score about 0.94 (cos 20)
        // against this vector and miss the 0.99.
        const Vector3 away = Engine::Math::Rotate(Engine::Math::AngleAxis(yaw, Engine::Math::Up), {0, 0, 1});
        EXPECT_GT(glm::dot(control.Direction(), away), 0.99f);
        Key("Up", false);
    }
}

TEST_F(InputScene, ThePointerFloatsOverTheActivePlayerAndWaitsAtTheEdgeForOneBehindTheCamera) {
    Engine::GameObject& eye = Engine::GameObject::Create("MainCamera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Engine::Camera>();
    eye.GetTransform().SetPosition({30.0f, 12.0f, 5.0f});
    // The view line runs from the eye to (30, 0, 30), the spot where Outfield(1) was placed, so
    // his head falls inside the picture.
    eye.GetTransform().SetRotation(Engine::Math::LookRotation(Vector3(30, 0, 30) - Vector3(30, 12, 5)));
    auto& control = Listener();
    Frames(2);
    Engine::RectTransform* arrow = control.PointerFollower();
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->Owner().ActiveInHierarchy());
    // The expected place is computed as the pointer should find it: his position plus the
    // listener's own offset, projected by the main camera. Changing the offset therefore does not
    // break the test.
    const Vector3 head = Engine::Camera::Main()->WorldToScreenPoint(control.ActivePlayer()->Position() +
                                                                    Input::TeamInputListener::inputWorldOffset);
    EXPECT_NEAR(arrow->AnchoredPosition().x, head.x, 0.5f);
    EXPECT_NEAR(arrow->AnchoredPosition().y, head.y, 0.5f);
    EXPECT_EQ(arrow->Owner().GetComponentInChildren<Engine::Text>()->GetText(), "V") << "pointing down at him";

    // The camera turned away from him: the pointer waits at the screen's edge, pointing his way.
    eye.GetTransform().SetRotation(Engine::Math::LookRotation({0, -0.3f, -1}));
    Frame();
    const Engine::Vector2 at = arrow->AnchoredPosition();
    // The screen is 844 by 390, so 794 and 340 are each 50 short of the far edges. Being within 50
    // of one edge is enough, whichever side the pointer picks.
    const bool atEdge = at.x < 50.0f || at.x > 794.0f || at.y < 50.0f || at.y > 340.0f;
    EXPECT_TRUE(atEdge) << at.x << ", " << at.y;
}

TEST_F(InputScene, BeforeTheStickIsUsedTheButtonsAimWhereTheControlledPlayerFaces) {
    // Stopped outright and turned across the pitch: his travel direction is zero, his facing is +z.
    PlayerBase& runner = Outfield(1);
    // Stopping and turning come before the listener exists, and no key is pressed afterwards.
    // SetUp faced everyone along +x, so an aim along +z can only come from this new facing.
    runner.InstantStop();
    runner.PlayerController->SetInstantRotation(Engine::Math::LookRotation({0, 0, 1}));
    auto& control = Listener();
    Frame();
    ASSERT_EQ(control.ActivePlayer(), &runner);
    const Vector3 aim = control.LastValidDirection();
    EXPECT_NEAR(aim.x, 0.0f, 1e-3f);
    EXPECT_NEAR(aim.z, 1.0f, 1e-3f) << "a pass or shot with the stick untouched goes where he faces";
}

TEST_F(InputScene, KeysSteerWhileTheOnScreenStickRestsAndTheStickAtRestStopsWhomItSteers) {
    Morwick::Input::InputMobile::Load()->ShowCanvas();
    Frames(2);
    ASSERT_NE(Morwick::Input::InputMobile::Joystick(), nullptr) << "the stick is shown and at rest";
    auto& control = Listener();
    Frames(2);
    PlayerBase& runner = *control.ActivePlayer();

    const Vector3 start = runner.Position();
    Key("Up", true);
    Frames(60);
    EXPECT_GT(Travelled(runner, start), 2.0f) << "the arrow keys move him; the resting stick is not what steers";
    Key("Up", false);
    Frames(60);

    // Now the on-screen stick steers: a goal's reset puts it to rest and he stops at once.
    Engine::RectTransform* handle = Morwick::Input::InputMobile::Joystick();
    // Read while the stick is at rest, because the moves below are offsets from this point.
    const Engine::Vector2 base = handle->ScreenRect().Center();
    Frame([&] { Engine::RawInput::PointerDown(0, base); });
    // Twenty frames of 3 more pixels each end 60 pixels above the centre, a gradual drag instead
    // of one jump.
    for (int i = 1; i <= 20; ++i)
        Frame([&] { Engine::RawInput::PointerMove(0, base + Engine::Vector2(0.0f, 3.0f * i)); });
    ASSERT_GT(runner.MoveSpeed(), 0.5f);
    // The finger is still down here and lifts only at the end of the test, so the stop has to come
    // from the reset and not from letting go.
    Morwick::Input::InputMobile::ResetJoystickPosition();
    Frame();
    EXPECT_EQ(runner.TargetMoveSpeed(), 0.0f) << "told to stop outright, not to slow down";
    Frame([&] { Engine::RawInput::PointerUp(0, base); });
}

TEST_F(InputScene, AHeldDirectionSteersOnThroughATackleAChangeOfPlayerAndAPause) {
    auto& control = Listener();
    Frames(2);
    Key("Up", true);
    Frames(10);

    // A tackle: his body is off while the stick changes under the thumb, then on again.
    PlayerBase& tackler = *control.ActivePlayer();
    // Switching the body's physics off stands in for the slide, without needing a rival or a ball
    // to tackle.
    tackler.PlayerController->SetPhysicsEnabled(false);
    // Right goes down and up while Up stays held, so the direction changes twice while he cannot
    // follow. Once his body is back, he must take the direction from what is held now, since no
    // further press arrives.
    Key("Right", true);
    Key("Right", false);
    Frames(5);
    tackler.PlayerController->SetPhysicsEnabled(true);
    Vector3 from = tackler.Position();
    Frames(30);
    EXPECT_GT(tackler.Position().z - from.z, 1.0f) << "after the tackle";

    Key("Q", true);
    Key("Q", false);
    PlayerBase& next = *control.ActivePlayer();
    ASSERT_NE(&next, &tackler);
    from = next.Position();
    Frames(30);
    EXPECT_GT(next.Position().z - from.z, 1.0f) << "after the change of player";

    // The pause panel puts the menus' map in front, and back.
    auto pause = [&](const std::function<void()>& meanwhile) {
        MatchPause::Pause();
        Morwick::GameInput::SwitchToUI();
        Frames(3);
        meanwhile();
        Frames(3);
        Morwick::GameInput::SwitchToMatchEngine();
        MatchPause::Pause();
    };
    // Nothing is touched during this pause, so Up is still down on return and must steer without a
    // new press.
    pause([] {});
    from = next.Position();
    Frames(30);
    EXPECT_GT(next.Position().z - from.z, 1.0f) << "held through the pause";

    pause([] { Engine::RawInput::SetKey("Up", false); });
    // Ninety frames let him run out his speed first; the 30 measured after them should then show
    // him standing.
    Frames(90);
    from = next.Position();
    Frames(30);
    EXPECT_LT(Travelled(next, from), 0.2f) << "let go during the pause: he stands";
}

TEST_F(InputScene, ButtonsTheSideCannotUseAreLeftToOlderHandlers) {
    // An older listener of the same names sees an action only when the side declines it.
    Morwick::Input::InputListener older(Morwick::GameInput::MatchEngineMap, 0);
    std::vector<std::string> offered;
    for (const char* name : {"Pass", "ThroughtPass", "Cross", "Tackle", "ChangeTacticHigh"}) {
        older.RegisterAction(name, [&offered, name](const Engine::InputContext& context) {
            // Only a press carries a value above zero, so the release half of a tap is not
            // recorded. Returning false leaves the action unclaimed by this listener.
            if (context.value.x > 0.0f) offered.emplace_back(name);
            return false;
        });
    }
    auto& control = Listener();
    Frames(2);
    PlayerBase& player = *control.ActivePlayer();
    // Clears the list first, so each result belongs to one key. The five extra frames give
    // anything offered late the time to show up.
    auto tap = [&](const char* key) {
        offered.clear();
        Key(key, true);
        Key(key, false);
        Frames(5);
        return offered;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(tap("W"), Names({"ThroughtPass"})) << "no through pass without the ball";
    // A drives both Tackle and Cross. Without the ball the side takes Tackle and only Cross gets
    // through; with the ball, below, it is the other way round.
    EXPECT_EQ(tap("A"), Names({"Cross"})) << "A tackles without the ball; the cross is declined";
    ball->Hold(player);
    Frames(30);
    EXPECT_EQ(tap("A"), Names({"Tackle"})) << "with the ball, A crosses";
    MatchPause::Pause();
    EXPECT_EQ(tap("S"), Names({"Pass"})) << "paused: declined";
    // An empty list means that none of the five registered names got past the side.
    EXPECT_EQ(tap("X"), Names()) << "the tactic buttons work paused too";
    MatchPause::Pause();
}

TEST_F(InputScene, EscapeOrThePadsStartTogglesThePause) {
    Input::GeneralUserInput pauseInput(0);
    Key("Escape", true);
    Key("Escape", false);
    EXPECT_TRUE(MatchPause::IsPaused());
    // The player joined with the keyboard and mouse scheme and the pad is connected only now, so
    // Start has to work from a device that appears in mid-match.
    const int pad = Engine::Gamepads::Connect("pad", false);
    Frame([&] { Engine::Gamepads::SetButton(pad, Engine::GamepadButton::Start, true); });
    Frame([&] { Engine::Gamepads::SetButton(pad, Engine::GamepadButton::Start, false); });
    EXPECT_FALSE(MatchPause::IsPaused());
    pauseInput.Clear();
    // The match is running at this point, so a listener still alive would pause it and fail the
    // check.
    Key("Escape", true);
    Key("Escape", false);
    EXPECT_FALSE(MatchPause::IsPaused()) << "a cleared pause input is deaf";
}

}  // namespace MatchTests
