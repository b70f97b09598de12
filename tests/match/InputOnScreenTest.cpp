// The on-screen controls of a match, through the interface and the action set to the human side: several
// fingers at once, the mouse, their layout on a phone held sideways, and a fresh set for every match.
#include <string>

#include "InputFixture.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace MatchTests {

namespace {

using Morwick::Input::InputMobile;

// Object names looked up in the canvas's tree, so they must match it exactly. The layout test adds
// Pause to them; Stick is checked on its own because it covers an area and is no button.
constexpr const char* Buttons[] = {
    "Shoot", "Pass", "ThroughtPass", "Tackle", "ChangePlayer", "ChangeTacticLow", "ChangeTacticHigh"};

// Adds the on-screen canvas to the pitch of InputScene, so that fingers and mouse reach the same
// listener as the keys do.
class OnScreenControls : public InputScene {
protected:
    void SetUp() override {
        // Has to run first: it registers the canvas template and installs the interface that the
        // loading below relies on.
        InputScene::SetUp();
        mobile = InputMobile::Load();
        ASSERT_NE(mobile, nullptr);
        mobile->ShowCanvas();
        Frames(2);
        ASSERT_NE(InputMobile::Joystick(), nullptr);
    }

    // Searches the canvas at any depth. The name must exist there and its object must carry a
    // RectTransform, since the result is dereferenced.
    Engine::RectTransform& Control(std::string_view name) const {
        Engine::Transform* found = mobile->Owner().GetTransform().FindDeep(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->Owner().GetComponent<Engine::RectTransform>();
    }
    Engine::Vector2 CentreOf(std::string_view name) const { return Control(name).ScreenRect().Center(); }

    // Not owned: the canvas lives in the world. The last test destroys it, and from then on this
    // pointer must not be used.
    InputMobile* mobile = nullptr;
};

}  // namespace

TEST_F(OnScreenControls, TwoFingersWorkTheStickAndAButtonAtOnce) {
    auto& control = Listener();
    PlayerBase& runner = Outfield(1);
    // He needs the ball, or the pass button would have nothing to start.
    ball->Hold(runner);
    Frames(30);

    const Engine::Vector2 stick = InputMobile::Joystick()->ScreenRect().Center();
    Frame([&] { Engine::RawInput::PointerDown(0, stick); });
    // Ten frames of 4 pixels each leave the first finger 40 pixels above the centre, where it
    // stays while the second finger works.
    for (int i = 1; i <= 10; ++i)
        Frame([&] { Engine::RawInput::PointerMove(0, stick + Engine::Vector2(0.0f, 4.0f * i)); });
    const Engine::Vector2 pass = CentreOf("Pass");
    Frame([&] { Engine::RawInput::PointerDown(1, pass); });
    EXPECT_GT(Engine::RawInput::Virtual("Stick").y, 0.5f) << "the first finger still holds the stick";
    EXPECT_EQ(Engine::RawInput::Virtual("Pass").x, 1.0f) << "while the second presses pass";
    EXPECT_GT(control.Direction().z, 0.5f) << "up on the stick steers him up the screen";
    // One frame after the press the kick is only pending on the player, so this checks his hit
    // event and not the ball's flight.
    EXPECT_NE(runner.ballHitAnimationEvent, Players::BallHitAnimationEvent::None) << "and the pass is under way";

    Frame([&] { Engine::RawInput::PointerUp(1, pass); });
    EXPECT_EQ(Engine::RawInput::Virtual("Pass").x, 0.0f);
    EXPECT_GT(Engine::RawInput::Virtual("Stick").y, 0.5f) << "lifting one finger leaves the other alone";
    Frame([&] { Engine::RawInput::PointerUp(0, stick + Engine::Vector2(0.0f, 40.0f)); });
    EXPECT_EQ(Engine::RawInput::Virtual("Stick"), Engine::Vector2(0.0f));
}

TEST_F(OnScreenControls, TheMouseWorksThemToo) {
    auto& control = Listener();
    PlayerBase& runner = Outfield(1);
    const Engine::Vector2 stick = InputMobile::Joystick()->ScreenRect().Center();
    const int mouse = Engine::Pointer::MouseId;
    Frame([&] { Engine::RawInput::PointerDown(mouse, stick); });
    for (int i = 1; i <= 10; ++i)
        Frame([&] { Engine::RawInput::PointerMove(mouse, stick + Engine::Vector2(4.0f * i, 0.0f)); });
    // Dragging a drawn stick with the mouse must not count as another kind of device: the scheme
    // joined in SetUp stays active.
    EXPECT_EQ(Morwick::GameInput::ActiveSchema(), "Keyboard&Mouse");
    EXPECT_GT(control.Direction().x, 0.5f) << "a mouse drag on the stick steers";
    Frame([&] { Engine::RawInput::PointerUp(mouse, stick); });

    ball->Hold(runner);
    Frames(30);
    const Engine::Vector2 pass = CentreOf("Pass");
    const auto& disc = *Control("Pass").Owner().GetComponent<Engine::Image>();
    // Taken before the mouse comes near the button, as the reference for the hovered, pressed and
    // left-alone colours.
    const Engine::Color rest = disc.GetColor();
    // How much nearer the accent the disc is now than at rest, with alpha ignored. If rest lies
    // 0.8 from the accent and the pressed colour 0.3, the result is 0.5, which passes the 0.3
    // asked below; zero means no change.
    const auto towardAccent = [&] {
        const Engine::Vector3 accent(Engine::Ui::CurrentStyle().accent);
        return glm::distance(Engine::Vector3(rest), accent) - glm::distance(Engine::Vector3(disc.GetColor()), accent);
    };
    Frame([&] { Engine::RawInput::PointerMove(mouse, pass); });
    const Engine::Color hovered = disc.GetColor();
    EXPECT_NE(hovered, rest) << "hovered";
    Frame([&] { Engine::RawInput::PointerDown(mouse, pass); });
    EXPECT_GT(towardAccent(), 0.3f) << "pressed: the accent shows";
    EXPECT_NE(disc.GetColor(), hovered);
    Frame([&] { Engine::RawInput::PointerUp(mouse, pass); });
    for (int frame = 0; frame < 60 && ball->HolderPlayer; ++frame) Frame();
    EXPECT_FALSE(ball->HolderPlayer) << "a click on pass plays the pass";
    // A point at the far left of the screen, off the button, so the hover has to end.
    Frame([&] { Engine::RawInput::PointerMove(mouse, {5.0f, 380.0f}); });
    EXPECT_EQ(disc.GetColor(), rest) << "left alone again";
}

TEST_F(OnScreenControls, TheTackleButtonHeldRunsHimAtTheBallWithTheStickLetGo) {
    auto& control = Listener();
    Frames(2);
    ASSERT_NE(control.ActivePlayer(), nullptr);
    PlayerBase& chaser = *control.ActivePlayer();
    // Twelve units along +x, far enough that 40 frames of running show clearly in x, while the
    // stick below steers along z only.
    ball->ResetBall(chaser.Position() + Vector3(12.0f, 0.0f, 0.0f));
    // A loose ball last played by the other side: a tackle may go for it.
    for (SideStep* step : Engine::World::FindObjectsOfType<SideStep>())
        step->situation = Tactics::TeamBehaviour::Defending;
    // The thumb steers a little and lets go: the stick at rest now holds him where he stands.
    const Engine::Vector2 stick = InputMobile::Joystick()->ScreenRect().Center();
    Frame([&] { Engine::RawInput::PointerDown(0, stick); });
    for (int i = 1; i <= 5; ++i)
        Frame([&] { Engine::RawInput::PointerMove(0, stick + Engine::Vector2(0.0f, 8.0f * i)); });
    Frame([&] { Engine::RawInput::PointerUp(0, stick + Engine::Vector2(0.0f, 40.0f)); });
    // Lets the run from the stick die out, so the distance measured next comes from the tackle
    // button alone.
    Frames(30);
    const Vector3 from = chaser.Position();
    const Engine::Vector2 tackle = CentreOf("Tackle");
    Frame([&] { Engine::RawInput::PointerDown(1, tackle); });
    Frames(40);
    // Read before the finger lifts, because it also serves as the start for measuring how far he
    // coasts. The 1.5 allowed there leaves room for slowing down.
    const Vector3 to = chaser.Position();
    Frame([&] { Engine::RawInput::PointerUp(1, tackle); });
    EXPECT_GT(to.x - from.x, 2.0f) << "he sprints at the ball while the button is held";
    Frames(30);
    EXPECT_LT(Engine::Math::Distance(chaser.Position(), to), 1.5f) << "let go, he stops again";
}

TEST_F(OnScreenControls, OnAPhoneHeldSidewaysEveryControlIsAThumbsTargetWithItsKeyAndPadButton) {
    const Engine::Vector2 screen = Engine::Screen::Size();  // 844 x 390 points, one pixel each.
    std::vector<std::pair<std::string, Engine::UiRect>> placed;
    std::vector<std::string> names(std::begin(Buttons), std::end(Buttons));
    names.emplace_back("Pause");
    // Each control is compared with those placed before it, so every pair is tested once: 8 names
    // make 28 pairs.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Engine::UiRect rect = Control(name).ScreenRect();
        EXPECT_GE(rect.Width(), 44.0f);
        EXPECT_GE(rect.Height(), 44.0f);
        EXPECT_GE(rect.min.x, 0.0f);
        EXPECT_GE(rect.min.y, 0.0f);
        EXPECT_LE(rect.max.x, screen.x);
        // y grows upwards here, so the top 50 of the 390 belong to the banner and no control may
        // reach above 340.
        EXPECT_LE(rect.max.y, screen.y - 50.0f) << "the top banner keeps its room";
        for (const auto& [other, otherRect] : placed) EXPECT_FALSE(rect.Overlaps(otherRect)) << other;
        placed.emplace_back(name, rect);

        const Engine::Transform* hint = Control(name).GetTransform().Find("Hint");
        ASSERT_NE(hint, nullptr);
        const auto& text = *hint->Owner().GetComponent<Engine::Text>();
        EXPECT_NE(text.GetText().find('/'), std::string::npos) << "a key, then a pad button";
        EXPECT_GE(text.GetStyle().size, 11.0f);
    }
    // The stick's half of the screen is left to the stick.
    const Engine::UiRect stickArea = Control("Stick").ScreenRect();
    for (const auto& [name, rect] : placed) EXPECT_FALSE(stickArea.Overlaps(rect)) << name;
}

TEST_F(OnScreenControls, EveryMatchGetsItsControlsThoughLeavingOneDestroysThem) {
    Listener();
    EXPECT_EQ(InputMobile::instance(), mobile) << "the living canvas is kept";
    EXPECT_NE(listener->PointerFollower(), nullptr);

    // Leaving the match destroys the canvas and the listener; the next match's interface loads new controls.
    Engine::GameObject::Destroy(&mobile->Owner());
    // Slot 0 is emptied so that the next call to Listener makes a new listener, as a new match
    // would.
    side->RemoveInputListener(0);
    Frames(2);
    EXPECT_EQ(InputMobile::instance(), nullptr);
    Listener();
    EXPECT_EQ(InputMobile::instance(), nullptr) << "the listener loads no controls of its own";
    // The loader component brings the controls, and the listener made above does not. Without it
    // there would be no canvas to find.
    Engine::GameObject::Create("MatchUI").AddComponent<Morwick::Input::MobileInputLoader>();
    Frames(1);
    InputMobile* next = InputMobile::instance();
    ASSERT_NE(next, nullptr);
    next->ShowCanvas();
    Frames(1);
    ASSERT_NE(InputMobile::Joystick(), nullptr) << "the new stick is found";
    // A non-null stick alone could still be the destroyed canvas's; being a child of the new
    // canvas shows that the lookup was refreshed.
    EXPECT_TRUE(InputMobile::Joystick()->Owner().GetTransform().IsChildOf(next->Owner().GetTransform()));
}

}  // namespace MatchTests
