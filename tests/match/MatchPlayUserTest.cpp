// The user's side in a real match: it takes its own kick-offs, throw-ins, corners and goal kicks with the
// pass button of the keyboard, a gamepad or the screen, whichever way the stick last pointed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/joystick/InputMobile.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "match/MatchPlayFixture.hpp"
#include "match/camera/CameraSystem.hpp"
#include "match/input/TeamInputListener.hpp"

namespace MatchTests {
namespace {

using UserTeam = Morwick::Shared::Responses::MatchCreateRequest::UserTeam;
using Morwick::Input::InputMobile;

enum class Device { Keys, Pad, Touch };
enum class Restart { KickOff, ThrowIn, Corner, GoalKick };

const char* NameOf(Device device) {
    switch (device) {
        case Device::Keys:
            return "keys";
        case Device::Pad:
            return "pad";
        case Device::Touch:
            return "touch";
    }
    return "";
}

const char* NameOf(Restart restart) {
    switch (restart) {
        case Restart::KickOff:
            return "kick-off";
        case Restart::ThrowIn:
            return "throw-in";
        case Restart::Corner:
            return "corner";
        case Restart::GoalKick:
            return "goal kick";
    }
    return "";
}

/// A match whose user side is played through the real action set, frame by frame.
class UserPlay : public MatchPlay {
protected:
    void SetUp() override {
        Engine::RawInput::Reset();
        Engine::Gamepads::Reset();
        Engine::EventSystem::Reset();
        Engine::Screen::Set(844, 390, 1.0f);
        Engine::UiSystem::Install();
        Morwick::Input::InputMobile::RegisterTemplate();
        Input::TeamInputListener::RegisterPointerTemplate();
        hook = Engine::Runtime::AddHook(Engine::FrameHook::Actions, [] { Engine::PlayerInput::UpdateAll(); });
        userSide = UserTeam::Home;
        MatchPlay::SetUp();
    }
    void TearDown() override {
        MatchPlay::TearDown();
        Engine::Runtime::RemoveHook(hook);
        Engine::EventSystem::Reset();
        Engine::RawInput::Reset();
        Engine::Gamepads::Reset();
    }

    GameTeam& User() { return *Manager().UserTeam(); }
    GameTeam& Other() { return &User() == &Home() ? Away() : Home(); }
    Input::TeamInputListener& Listener() { return *User().InputListenerAt(0); }

    /// One frame; `feed` sets this frame's devices after last frame's presses are retired.
    static void Frame(const std::function<void()>& feed = [] {}) {
        Engine::RawInput::BeginFrame();
        Engine::Gamepads::BeginFrame();
        feed();
        Engine::Runtime::RunFrame(false);
    }
    static bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    /// Presses and lets go of the pass button of `device`.
    void PressPass(Device device) {
        switch (device) {
            case Device::Keys:
                Frame([] { Engine::RawInput::SetKey("S", true); });
                Frame([] { Engine::RawInput::SetKey("S", false); });
                break;
            case Device::Pad: {
                if (pad < 0) pad = Engine::Gamepads::Connect("pad", false);
                const int id = pad;
                Frame([id] { Engine::Gamepads::SetButton(id, Engine::GamepadButton::South, true); });
                Frame([id] { Engine::Gamepads::SetButton(id, Engine::GamepadButton::South, false); });
                break;
            }
            case Device::Touch: {
                const Engine::Vector2 at = ScreenCentre("Pass");
                Frame([at] { Engine::RawInput::PointerDown(0, at); });
                Frame([at] { Engine::RawInput::PointerUp(0, at); });
                break;
            }
        }
    }

    /// Pushes the stick of `device` to `stick` (x right, y up, length 1) for a moment and lets it go.
    void FlickStick(Device device, Engine::Vector2 stick) {
        switch (device) {
            case Device::Keys: {
                // The arrows give the eight ways; the nearest to the stick is held.
                const char* across = stick.x > 0.38f ? "Right" : stick.x < -0.38f ? "Left" : nullptr;
                const char* along = stick.y > 0.38f ? "Up" : stick.y < -0.38f ? "Down" : nullptr;
                const auto hold = [&](bool down) {
                    Frame([&] {
                        if (across) Engine::RawInput::SetKey(across, down);
                        if (along) Engine::RawInput::SetKey(along, down);
                    });
                };
                hold(true);
                for (int i = 0; i < 10; ++i) Frame();
                hold(false);
                break;
            }
            case Device::Pad: {
                if (pad < 0) pad = Engine::Gamepads::Connect("pad", false);
                const int id = pad;
                Frame([id, stick] { Engine::Gamepads::SetStick(id, Engine::GamepadSide::Left, stick); });
                for (int i = 0; i < 10; ++i) Frame();
                Frame([id] { Engine::Gamepads::SetStick(id, Engine::GamepadSide::Left, {0.0f, 0.0f}); });
                break;
            }
            case Device::Touch: {
                const Engine::Vector2 at = InputMobile::Joystick()->ScreenRect().Center();
                Frame([at] { Engine::RawInput::PointerDown(1, at); });
                for (int i = 1; i <= 10; ++i)
                    Frame([at, i, stick] {
                        Engine::RawInput::PointerMove(1, at + stick * (6.0f * static_cast<float>(i)));
                    });
                Frame([at, stick] { Engine::RawInput::PointerUp(1, at + stick * 60.0f); });
                break;
            }
        }
    }

    /// The stick that points from `from` to `to` on the pitch, seen through the match camera.
    static Engine::Vector2 StickToward(Vector3 from, Vector3 to) {
        const auto* cameras = Camera::CameraSystem::Current();
        const float yaw = cameras ? cameras->Yaw() : 0.0f;
        const Vector3 way = Engine::Math::Rotate(Engine::Math::AngleAxis(-yaw, Engine::Math::Up),
                                                 Engine::Math::Normalized(Vector3(to.x - from.x, 0.0f, to.z - from.z)));
        return Engine::Math::Normalized(Engine::Vector2(way.x, way.z));
    }

    static Engine::Vector2 ScreenCentre(std::string_view control) {
        InputMobile* mobile = InputMobile::instance();
        EXPECT_NE(mobile, nullptr);
        if (!mobile) return Engine::Vector2(0.0f);
        Engine::Transform* found = mobile->Owner().GetTransform().FindDeep(control);
        EXPECT_NE(found, nullptr) << control;
        return found ? found->Owner().GetComponent<Engine::RectTransform>()->ScreenRect().Center()
                     : Engine::Vector2(0.0f);
    }

    /// Rolls a free ball out from `from` at `velocity`, last touched by `toucher`.
    static void RollOut(Vector3 from, Vector3 velocity, PlayerBase& toucher) {
        TheBall().ResetBall(from);
        TheBall().LastTouchedPlayer = &toucher;
        Manager().MatchFlags = Enums::MatchStatus::Playing;
        TheBall().rigidbody->SetVelocity(velocity);
    }

    /// Sends the ball out so that the user's side restarts with `restart`; true once its taker holds it.
    bool SetUpRestart(Restart restart) {
        const bool home = &User() == &Home();
        PlayerBase& opponent = Outfield(Other(), 5);
        const float attacked = home ? 85.0f : 0.0f;  // The goal line the user's side attacks.
        const float own = home ? 0.0f : 85.0f;
        const float out = home ? 1.0f : -1.0f;
        switch (restart) {
            case Restart::KickOff:
                return TheBall().HolderTeam() == &User();
            case Restart::ThrowIn:
                RollOut({40.0f, 0.11f, 0.6f}, {0.0f, 0.0f, -6.0f}, opponent);
                break;
            case Restart::Corner:
                RollOut({attacked - out * 0.6f, 0.11f, 8.0f}, {out * 6.0f, 0.0f, 0.0f}, opponent);
                break;
            case Restart::GoalKick:
                RollOut({own + out * 0.6f, 0.11f, 20.0f}, {-out * 6.0f, 0.0f, 0.0f}, opponent);
                break;
        }
        const bool ready = FramesUntil(
            [] { return Manager().MatchFlags == Enums::MatchStatus::WaitingForKickOff && TheBall().HolderPlayer; },
            8.0f);
        if (!ready || restart != Restart::GoalKick || !TheBall().HolderPlayer->IsGK()) return ready;
        // The keeper takes most goal kicks himself; here an outfield player nearest to him takes this one.
        PlayerBase& keeper = *TheBall().HolderPlayer;
        PlayerBase& taker = Outfield(User(), 2);
        keeper.IsGoalKickHolder = false;
        taker.PlayerController->SetInstantPosition(keeper.Position());
        taker.PlayerController->SetInstantRotation(keeper.PlayerController->Rotation());
        keeper.PlayerController->SetInstantPosition(keeper.Position() + Vector3(0.0f, 0.0f, 6.0f));
        taker.IsGoalKickHolder = true;
        TheBall().Hold(taker);
        return true;
    }

    int hook = 0;
    int pad = -1;
};

TEST_F(UserPlay, EveryRestartOfTheUsersSideIsTakenByThePassButtonOfEachDeviceWithTheStickAtRest) {
    struct Case {
        Restart restart;
        Device device;
        UserTeam side;
    };
    std::vector<Case> cases;
    for (const Restart restart : {Restart::KickOff, Restart::ThrowIn, Restart::Corner, Restart::GoalKick}) {
        for (const Device device : {Device::Keys, Device::Pad, Device::Touch}) {
            cases.push_back({restart, device, cases.size() % 2 == 0 ? UserTeam::Home : UserTeam::Away});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.restart)) + " by " + NameOf(c.device) +
                     (c.side == UserTeam::Home ? " at home" : " away"));
        userSide = c.side;
        // A kick-off needs a seed whose draw gives it to the user's side.
        for (uint64_t seed = 1; seed < 12; ++seed) {
            Open(seed);
            if (c.restart != Restart::KickOff || TheBall().HolderTeam() == &User()) break;
        }
        ASSERT_TRUE(SetUpRestart(c.restart)) << "the restart is set up";
        PlayerBase& taker = *TheBall().HolderPlayer;
        ASSERT_EQ(taker.Team, &User());
        // The stick last pointed at a teammate who stands on the touch line, where every point to pass him
        // lies off the pitch: the pass goes to another.
        const float attack = c.side == UserTeam::Home ? 1.0f : -1.0f;
        PlayerBase& onTheLine = &Outfield(User(), 9) == &taker ? Outfield(User(), 8) : Outfield(User(), 9);
        const Vector3 line(std::clamp(taker.Position().x + attack * 12.0f, 1.0f, 84.0f), 0.0f, 1.0f);
        onTheLine.PlayerController->SetInstantPosition(line);
        onTheLine.InstantStop();
        FlickStick(c.device, StickToward(taker.Position(), line));
        FramesUntil([] { return false; }, 0.5f);
        EXPECT_EQ(TheBall().HolderPlayer.Get(), &taker) << "the taker waits for the user";
        EXPECT_EQ(Listener().ActivePlayer(), &taker) << "the user steers the taker";
        EXPECT_NE(Manager().MatchFlags, Enums::MatchStatus::Playing);
        const Vector3 spot = TheBall().Position();

        PressPass(c.device);
        EXPECT_TRUE(FramesUntil([] { return Manager().MatchFlags == Enums::MatchStatus::Playing; }, 1.5f))
            << "one press plays the ball";
        FramesUntil([] { return false; }, 0.5f);
        EXPECT_NE(TheBall().HolderPlayer.Get(), &taker);
        EXPECT_GT(Engine::Math::Distance(TheBall().Position(), spot), 3.0f) << "the ball is on its way";
        EXPECT_EQ(NewErrors(), 0u);
    }
}

// The stick held while a throw-in waits aims it: the taker keeps his spot and turns with it, and a press throws
// to the teammate it picks while the stick is still held. Held 20 degrees off the receiver, he is the nearest
// teammate to the stick; held the other way, the throw still comes to whomever the press picks (a stick that
// kept turning the taker back from him held the throw for as long as it was held).
TEST_F(UserPlay, AThrowInTakerAimsWithAHeldStickOnHisSpotAndThrowsToTheTeammateItPicks) {
    struct Case {
        float off;  ///< Degrees between the stick and the way to the receiver.
        bool toReceiver;
    };
    const Case cases[] = {{20.0f, true}, {140.0f, false}, {180.0f, false}, {-100.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        Open(1);
        ASSERT_TRUE(SetUpRestart(Restart::ThrowIn));
        PlayerBase& taker = *TheBall().HolderPlayer;
        ASSERT_TRUE(taker.IsThrowHolder);
        // One teammate up the pitch to his left; everybody else behind the taker.
        PlayerBase& receiver = &Outfield(User(), 9) == &taker ? Outfield(User(), 8) : Outfield(User(), 9);
        const Vector3 at = taker.Position();
        float behind = 6.0f;
        for (PlayerBase* mate : User().GamePlayers()) {
            if (mate == &taker || mate == &receiver || mate->IsGK()) continue;
            mate->PlayerController->SetInstantPosition({at.x - 15.0f, 0.0f, behind += 4.0f});
            mate->InstantStop();
        }
        const Vector3 target = at + Vector3(9.0f, 0.0f, 12.0f);
        receiver.PlayerController->SetInstantPosition(target);
        receiver.InstantStop();

        const Engine::Vector2 toward = StickToward(at, target);
        const float off = c.off * Engine::Math::Deg2Rad;
        const Engine::Vector2 stick(toward.x * std::cos(off) - toward.y * std::sin(off),
                                    toward.x * std::sin(off) + toward.y * std::cos(off));
        if (pad < 0) pad = Engine::Gamepads::Connect("pad", false);
        const int id = pad;
        Frame([id, stick] { Engine::Gamepads::SetStick(id, Engine::GamepadSide::Left, stick); });
        FramesUntil([] { return false; }, 0.5f);
        EXPECT_LT(Engine::Math::Distance(taker.Position(), at), 0.05f) << "the taker keeps his spot";
        const Vector3 aimed = Listener().Direction();
        EXPECT_GT(glm::dot(Engine::Math::Normalized(aimed), taker.Direction()), 0.95f) << "and turns with the stick";

        Frame([id] { Engine::Gamepads::SetButton(id, Engine::GamepadButton::South, true); });
        Frame([id] { Engine::Gamepads::SetButton(id, Engine::GamepadButton::South, false); });
        ASSERT_TRUE(FramesUntil([] { return Manager().MatchFlags == Enums::MatchStatus::Playing; }, 1.0f))
            << "the throw leaves while the stick is still held";
        if (c.toReceiver) {
            const Vector3 flight = TheBall().Velocity();
            EXPECT_GT(glm::dot(Engine::Math::Normalized(Vector3(flight.x, 0.0f, flight.z)),
                               Engine::Math::Normalized(target - at)),
                      0.9f)
                << "toward the teammate the stick picked";
        }
        Frame([id] { Engine::Gamepads::SetStick(id, Engine::GamepadSide::Left, {0.0f, 0.0f}); });
        EXPECT_EQ(NewErrors(), 0u);
    }
}

}  // namespace
}  // namespace MatchTests
