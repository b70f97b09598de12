#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/OnScreenControls.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

Canvas::Settings Points(int order = 0) { return {.sortOrder = order, .scaling = Canvas::Scaling::ConstantPoints}; }

}  // namespace

TEST_F(UiTest, TwoFingersOnTwoButtonsEachClickTheirOwn) {
    Ui::Node canvas = Ui::Canvas("Canvas", Points());
    int left = 0, right = 0;
    Ui::Node a = Ui::Button("A", [&] { ++left; }).Anchor(Align::Left, {20, 0});
    Ui::Node b = Ui::Button("B", [&] { ++right; }).Anchor(Align::Right, {-20, 0});
    canvas.Add(a).Add(b);
    Frame();

    const Vector2 pa = CentreOf(a), pb = CentreOf(b);
    Frame([&] {
        RawInput::PointerDown(1, pa);
        RawInput::PointerDown(2, pb);
    });
    EXPECT_EQ(a.Get<Button>().CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(b.Get<Button>().CurrentState(), Selectable::State::Pressed);
    Frame([&] { RawInput::PointerMove(1, pa + Vector2(3, 2)); });
    Frame([&] {
        RawInput::PointerUp(2, pb);
        RawInput::PointerUp(1, pa + Vector2(3, 2));
    });
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    Frame();
    EXPECT_EQ(b.Get<Button>().CurrentState(), Selectable::State::Normal);  // Tapped buttons keep no focus.
    EXPECT_EQ(a.Get<Button>().CurrentState(), Selectable::State::Normal);

    // Down on one and up on the other clicks neither; a tap of finger 3 on B while finger 1 holds A clicks B.
    Frame([&] { RawInput::PointerDown(1, pa); });
    Frame([&] { RawInput::PointerMove(1, pb); });
    Tap(3, pb);
    Frame([&] { RawInput::PointerUp(1, pb); });
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 2);
}

TEST_F(UiTest, DragOnAScrollViewMovesItsContentAndClicksNothing) {
    Ui::Node canvas = Ui::Canvas("Canvas", Points());
    Ui::Node view = Ui::ScrollView(true, 0).Anchor(Align::Center).Size(300, 200);
    int clicks = 0;
    for (int i = 0; i < 20; ++i) view.Add(Ui::Button("Row " + std::to_string(i), [&] { ++clicks; }));
    canvas.Add(view);
    Frame();
    ScrollView& scroll = view.Get<ScrollView>();
    RectTransform& content = *scroll.content;
    EXPECT_NEAR(content.CanvasRect().Height(), 20 * 44.0f, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-4f);  // Starts at the top.
    EXPECT_NEAR(scroll.VisibleFraction().y, 200.0f / 880.0f, 1e-5f);

    // Drag up 100 pixels over five frames: the content follows the finger.
    const Vector2 start = CentreOf(view);
    const float top = content.CanvasRect().max.y;
    Frame([&] { RawInput::PointerDown(4, start); });
    for (int step = 1; step <= 5; ++step) Frame([&] { RawInput::PointerMove(4, start + Vector2(0, 20.0f * step)); });
    EXPECT_NEAR(content.CanvasRect().max.y - top, 100.0f, 1e-3f);
    EXPECT_TRUE(scroll.IsDragging());
    Frame([&] { RawInput::PointerUp(4, start + Vector2(0, 100)); });
    EXPECT_EQ(clicks, 0);

    // Let go while moving, it coasts on and slows to rest.
    const float released = content.CanvasRect().max.y;
    for (int i = 0; i < 240; ++i) Frame();
    const float coasted = content.CanvasRect().max.y - released;
    EXPECT_GT(coasted, 20.0f);
    EXPECT_EQ(scroll.Velocity(), Vector2(0.0f));

    // Never past the end: a long drag down stops with the content's top at the view's top.
    const Vector2 from = CentreOf(view);
    Frame([&] { RawInput::PointerDown(4, from); });
    Frame([&] { RawInput::PointerMove(4, from - Vector2(0, 2000)); });
    Frame([&] { RawInput::PointerUp(4, from - Vector2(0, 2000)); });
    EXPECT_NEAR(content.CanvasRect().max.y, view.Rect().CanvasRect().max.y, 1e-3f);

    // The wheel scrolls under the mouse; a plain tap on a row still clicks it.
    Frame([&] {
        RawInput::PointerMove(Pointer::MouseId, from);
        RawInput::AddScroll({0, -3});
    });
    EXPECT_NEAR(content.CanvasRect().max.y - view.Rect().CanvasRect().max.y, 3 * scroll.scrollSensitivity, 1e-3f);
    Tap(5, from);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, CanvasGroupsDecideWhoHearsTheTap) {
    struct Case {
        bool interactable, blocks;
        int frontClicks, backClicks;
    };
    const Case cases[] = {{true, true, 1, 0}, {false, true, 0, 0}, {false, false, 0, 1}, {true, false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << " blocks " << c.blocks);
        World::Clear();
        EventSystem::Reset();
        int front = 0, back = 0;
        Ui::Node lower = Ui::Canvas("Lower", Points(0));
        Ui::Node behind = Ui::Button("Behind", [&] { ++back; }).Anchor(Align::Center).Size(300, 100);
        lower.Add(behind);
        Ui::Node upper = Ui::Canvas("Upper", Points(10));
        Ui::Node panel = Ui::Panel(upper).Stretch().Group(1.0f, c.interactable, c.blocks);
        Ui::Node button = Ui::Button("Front", [&] { ++front; }).Anchor(Align::Center);
        panel.Add(button);
        Frame();
        Tap(1, CentreOf(button));
        EXPECT_EQ(front, c.frontClicks);
        EXPECT_EQ(back, c.backClicks);
        if (!c.interactable) EXPECT_EQ(button.Get<Button>().CurrentState(), Selectable::State::Disabled);
    }
}

TEST_F(UiTest, AButtonDestroyedByItsOwnClickIsSafe) {
    Ui::Node canvas = Ui::Canvas("Canvas", Points());
    int clicks = 0;
    Ui::Node button = Ui::Button("Close");
    Ref<GameObject> object = &button.Object();
    button.OnClick([&] {
        ++clicks;
        GameObject::Destroy(object.Get());
    });
    button.OnClick([&] { ++clicks; });  // Still runs: the signal outlives this dispatch.
    canvas.Add(button);
    Frame();
    const Vector2 at = CentreOf(button);
    // The mouse hovers, clicks, and stays over the place where the button was.
    Frame([&] { RawInput::PointerMove(Pointer::MouseId, at); });
    Frame([&] { RawInput::PointerDown(Pointer::MouseId, at); });
    Frame([&] { RawInput::PointerUp(Pointer::MouseId, at); });
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(object);
    for (int i = 0; i < 3; ++i)
        Frame([&] { RawInput::PointerMove(Pointer::MouseId, at + Vector2(static_cast<float>(i), 0)); });
    EXPECT_EQ(EventSystem::Raycast(at), nullptr);  // Nothing of the dead button is hit any more.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, DropdownOpensOverEverythingAndPicks) {
    Ui::Node canvas = Ui::Canvas("Canvas", Points());
    std::vector<int> picked;
    Ui::Node dropdown = Ui::Dropdown({"Morning", "Afternoon", "Night"}, 2, [&](int i) {
                            picked.push_back(i);
                        }).Anchor(Align::Center, {0, 100});
    int underneath = 0;
    Ui::Node other = Ui::Button("Other", [&] { ++underneath; }).Anchor(Align::Center, {0, 40});
    canvas.Add(dropdown).Add(other);
    Frame();
    Dropdown& control = dropdown.Get<Dropdown>();
    EXPECT_EQ(control.caption->GetText(), "Night");

    Tap(1, CentreOf(dropdown));
    ASSERT_TRUE(control.IsOpen());
    // The first option lies right under the control, over the other button, and takes the tap.
    Frame();
    const Vector2 first = CentreOf(dropdown) - Vector2(0, 44);
    EXPECT_EQ(EventSystem::Raycast(first)->Name(), "Morning");
    Tap(1, first);
    EXPECT_FALSE(control.IsOpen());
    EXPECT_EQ(picked, std::vector<int>{0});
    EXPECT_EQ(control.caption->GetText(), "Morning");
    EXPECT_EQ(underneath, 0);

    // A tap beside the list closes it and changes nothing.
    Tap(1, CentreOf(dropdown));
    ASSERT_TRUE(control.IsOpen());
    Tap(1, {5, 5});
    Frame();
    EXPECT_FALSE(control.IsOpen());
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(UiTest, TextFieldTakesTypingWithinItsLimit) {
    Ui::Node canvas = Ui::Canvas("Canvas", Points());
    std::vector<std::string> ended;
    Ui::Node field =
        Ui::TextField("Your Name", [&](const std::string& name) { ended.push_back(name); }).CharacterLimit(5);
    canvas.Add(field);
    Frame();
    TextField& input = field.Get<TextField>();
    EXPECT_TRUE(input.placeholder->Enabled());

    Tap(1, CentreOf(field));
    ASSERT_TRUE(input.IsEditing());
    EXPECT_FALSE(input.placeholder->Enabled());
    Frame([] { RawInput::AddText("Mü"); });
    Frame([] { RawInput::AddText("llerX"); });
    EXPECT_EQ(input.Value(), "Mülle");  // Five characters, the ü counting as one.
    Frame([] { RawInput::SetKey("Backspace", true); });
    Frame([] { RawInput::SetKey("Backspace", false); });
    EXPECT_EQ(input.Value(), "Müll");
    EXPECT_EQ(input.text->GetText(), "Müll");
    Frame([] { RawInput::SetKey("Return", true); });
    EXPECT_FALSE(input.IsEditing());
    EXPECT_EQ(ended, std::vector<std::string>{"Müll"});
    EXPECT_EQ(EventSystem::Focused(), nullptr);
    Frame([] { RawInput::AddText("zz"); });
    EXPECT_EQ(input.Value(), "Müll");

    // Focused by code (a gamepad cursor), it edits too, and a tap elsewhere ends the edit.
    EventSystem::SetFocused(&field.Object());
    EXPECT_TRUE(input.IsEditing());
    Tap(2, {1, 1});
    EXPECT_FALSE(input.IsEditing());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UiTest, OnScreenStickAndButtonFeedTheirControlsAtOnce) {
    Ui::Node canvas = Ui::Canvas("Canvas", Points());
    Ui::Node stick = Ui::Stick("Stick", 160, 50).Anchor(Align::BottomLeft, {20, 20});
    Ui::Node shoot = Ui::PadButton("Shoot", "SHOOT").Anchor(Align::BottomRight, {-20, 20});
    canvas.Add(stick).Add(shoot);
    Frame();
    OnScreenStick& control = stick.Get<OnScreenStick>();

    // The thumb lands off-centre in the area: the base moves under it, so the value starts at zero.
    const Vector2 land = CentreOf(stick) + Vector2(30, -20);
    Frame([&] {
        RawInput::PointerDown(1, land);
        RawInput::PointerDown(2, CentreOf(shoot));
    });
    EXPECT_EQ(RawInput::Virtual("Stick"), Vector2(0.0f));
    EXPECT_EQ(RawInput::Virtual("Shoot").x, 1.0f);
    Frame([&] { RawInput::PointerMove(1, land + Vector2(25, 0)); });
    EXPECT_NEAR(RawInput::Virtual("Stick").x, 0.5f, 1e-4f);
    EXPECT_NEAR(control.handle->AnchoredPosition().x, 25.0f, 1e-4f);
    Frame([&] { RawInput::PointerMove(1, land + Vector2(0, 400)); });
    EXPECT_NEAR(RawInput::Virtual("Stick").y, 1.0f, 1e-4f);  // Held at the edge of its range.
    Frame([&] { RawInput::PointerUp(2, CentreOf(shoot)); });
    EXPECT_EQ(RawInput::Virtual("Shoot").x, 0.0f);
    EXPECT_NEAR(RawInput::Virtual("Stick").y, 1.0f, 1e-4f);
    Frame([&] { RawInput::PointerUp(1, land + Vector2(0, 400)); });
    EXPECT_EQ(RawInput::Virtual("Stick"), Vector2(0.0f));
    EXPECT_EQ(control.handle->AnchoredPosition(), Vector2(0.0f));
    EXPECT_EQ(control.base->AnchoredPosition(), Vector2(0.0f));
}

TEST_F(UiTest, SliderAndToggleGroupFollowTheUser) {
    Ui::Node canvas = Ui::Canvas("Canvas", Points());
    std::vector<float> values;
    Ui::Node slider = Ui::Slider(0, 10, 5, [&](float v) { values.push_back(v); }).Anchor(Align::Center).Size(228, 44);
    slider.Get<Slider>().SetRange(0, 10, true);
    canvas.Add(slider);
    auto& group = canvas.Object().AddComponent<ToggleGroup>();
    Ui::Node first = Ui::Toggle("First", true).Anchor(Align::Top, {0, -50});
    Ui::Node second = Ui::Toggle("Second", false).Anchor(Align::Top, {0, -100});
    canvas.Add(first).Add(second);
    first.Get<Toggle>().SetGroup(&group);
    second.Get<Toggle>().SetGroup(&group);
    Frame();

    // The track is the slider's width less 14 each side: a press at three tenths of it gives 3.
    const UiRect track = slider.Rect().ScreenRect();
    const Vector2 at(track.min.x + 14 + 200 * 0.3f, track.Center().y);
    Frame([&] { RawInput::PointerDown(1, at); });
    EXPECT_EQ(slider.Get<Slider>().Value(), 3.0f);
    // Followed from the first pixel, not only once a drag has begun.
    const float threshold = EventSystem::GetSettings().dragThreshold;
    EventSystem::GetSettings().dragThreshold = 100.0f;
    Frame([&] { RawInput::PointerMove(1, at + Vector2(20, 0)); });
    EXPECT_EQ(slider.Get<Slider>().Value(), 4.0f);
    EventSystem::GetSettings().dragThreshold = threshold;
    Frame([&] { RawInput::PointerMove(1, at + Vector2(1000, 0)); });
    Frame([&] { RawInput::PointerUp(1, at + Vector2(1000, 0)); });
    EXPECT_EQ(values, (std::vector<float>{3.0f, 4.0f, 10.0f}));

    Tap(1, CentreOf(second));
    EXPECT_TRUE(second.Get<Toggle>().IsOn());
    EXPECT_FALSE(first.Get<Toggle>().IsOn());
    Tap(1, CentreOf(second));  // The last one on stays on.
    EXPECT_TRUE(second.Get<Toggle>().IsOn());
    EXPECT_FALSE(second.Get<Toggle>().checkmark->Enabled() == false);
}

// The gamepad cursor drives controls by focusing them from code and submitting.
TEST_F(UiTest, FocusSetByCodeShowsAndSubmits) {
    Ui::Node canvas = Ui::Canvas("Canvas", Points());
    int clicks = 0;
    Ui::Node play = Ui::Button("Play", [&] { ++clicks; }).Anchor(Align::Center);
    Ui::Node hidden = Ui::Button("Hidden").Anchor(Align::Center, {0, -100});
    Ui::Node cover = Ui::Panel("Cover").Anchor(Align::Center, {0, -100}).Size(300, 100);
    canvas.Add(play).Add(hidden).Add(cover);
    Frame();

    EventSystem::SetFocused(&play.Object());
    Frame();
    Button& button = play.Get<Button>();
    EXPECT_EQ(button.CurrentState(), Selectable::State::Focused);
    ASSERT_TRUE(button.focusMark);
    EXPECT_TRUE(button.focusMark->Enabled());
    EventSystem::Submit();
    EXPECT_EQ(clicks, 1);
    play.Interactable(false);
    EventSystem::Submit();
    EXPECT_EQ(clicks, 1);
    Frame();
    EXPECT_FALSE(button.focusMark->Enabled());

    // Hover shows over focus, and again after the control is switched off and on under a still mouse.
    play.Interactable(true);
    Frame([&] { RawInput::PointerMove(Pointer::MouseId, CentreOf(play)); });
    EXPECT_EQ(button.CurrentState(), Selectable::State::Hover);
    play.Active(false);
    Frame();
    play.Active(true);
    Frame();
    EXPECT_EQ(button.CurrentState(), Selectable::State::Hover);
    Frame([&] { RawInput::PointerMove(Pointer::MouseId, {1, 1}); });
    EXPECT_EQ(button.CurrentState(), Selectable::State::Focused);

    // A tool tapping by name needs to know what a finger could reach.
    EXPECT_TRUE(EventSystem::IsReachable(play.Object()));
    EXPECT_FALSE(EventSystem::IsReachable(hidden.Object()));
    cover.Active(false);
    EXPECT_TRUE(EventSystem::IsReachable(hidden.Object()));
}
