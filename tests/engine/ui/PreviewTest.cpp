// Draws a sample screen through the renderer, offscreen, into PNG files, to look at what the toolkit makes.
// Runs only when MORWICK_UI_PREVIEW names the output file; MORWICK_UI_PREVIEW_SIZE=WxH picks the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"

using namespace Engine;
using Engine::Testing::UiTest;

// Besides drawing, this drives the widgets with pointer and text input, so the pictures show
// hovered, focused and open states. Apart from the lookups it relies on, its only checks are that
// the screenshots are saved; the look is left to whoever opens them.
TEST_F(UiTest, PreviewSampleScreen) {
    const char* out = std::getenv("MORWICK_UI_PREVIEW");
    if (!out) GTEST_SKIP() << "set MORWICK_UI_PREVIEW to draw the sample screen";
    // A phone held sideways (844 x 390 points) unless MORWICK_UI_PREVIEW_SIZE says WIDTHxHEIGHT.
    int width = 1688, height = 780;
    // sscanf writes only the numbers it manages to read, so a malformed value leaves the defaults:
    // "900" changes the width alone, and "big" changes nothing.
    if (const char* size = std::getenv("MORWICK_UI_PREVIEW_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    auto window = Window::Open(settings);
    // A machine that cannot open a window skips the test rather than failing it.
    if (!window) GTEST_SKIP() << "no window: " << Window::LastError();
    Graphics::Install();
    // Replaces the 1280 x 720 screen of the fixture. At two pixels per point the default 1688 x
    // 780 is 844 x 390 points.
    Screen::Set(width, height, 2.0f);
    const Ui::Style& style = Ui::CurrentStyle();

    Ui::Node canvas = Ui::Canvas("Menu");
    Ui::Node menu = Ui::Panel(canvas, "Menu")
                        .Anchor(Align::TopLeft, {24, -16})
                        .Size(300, 0)
                        .Fit(false, true)
                        .Column(6, {16, 12, 16, 12});
    // Kept in a variable because its centre is needed later for the hover.
    Ui::Node play = Ui::Button("PLAY");
    menu.Add(Ui::Heading("MORWICK FOOTBALL"))
        .Add(play)
        .Add(Ui::Toggle("Night match", true))
        .Add(Ui::Slider(0, 1, 0.65f))
        .Add(Ui::Dropdown({"Amateur", "Semi-pro", "Legendary"}, 2))
        .Add(Ui::TextField("Your Name").CharacterLimit(16));
    Ui::Node list = Ui::Panel(canvas, "Squad").Anchor(Align::Right, {-24, 40}).Size(260, 230);
    Ui::Node view = Ui::ScrollView(true, 4).Stretch({8, 8, 8, 8});
    for (const char* name : {"1  Okafor  GK", "2  Lindqvist  RB", "4  Müller  CB", "5  Sørensen  CB", "3  Díaz  LB",
                             "8  Kowalczyk  CM", "10  Ålund  AM"})
        view.Add(Ui::Button(name).Align(Align::Left));
    list.Add(view);
    canvas.Add(Ui::Stick("Stick").Anchor(Align::BottomLeft, {340, 0}));
    canvas.Add(Ui::PadButton("Shoot", "SHOOT").Anchor(Align::BottomRight, {-24, 24}));
    Ui::Node score = Ui::Text("2 - 1", 40).Anchor(Align::Top, {0, -12}).Size(200, 50).Align(Align::Center).Bold();
    score.Outline(Color(0, 0, 0, 1), 2);
    canvas.Add(score);
    canvas.Add(Ui::Text("11 pt: the smallest text on a phone", 11)
                   .Anchor(Align::Bottom, {0, 8})
                   .Size(220, 16)
                   .TextColor(style.mutedText));

    // One frame runs before any rectangle is used for input, so the pointer position below is
    // taken from a menu that has already been through the frame loop.
    Frame();
    // Hover the play button, focus the name field and type into it, as a player would.
    Frame([&] { RawInput::PointerMove(Pointer::MouseId, CentreOf(play)); });
    // The search returns a component from anywhere below the canvas. This screen has one text
    // field, so there is no doubt which is meant; a second one would make the result depend on the
    // search order.
    auto* field = canvas.Object().GetComponentInChildren<TextField>();
    EventSystem::SetFocused(&field->Owner());
    Frame([] { RawInput::AddText("Müller"); });
    Frame();

    // Passes true to RunFrame, where the fixture's Frame passes false, and saves the picture
    // straight after. It does not call RawInput::BeginFrame, so it adds no input step of its own.
    const auto draw = [](const std::string& path) {
        Runtime::RunFrame(true);
        EXPECT_TRUE(Graphics::SaveScreenshot(path)) << path;
    };
    draw(out);
    // Then with the drop-down open over everything.
    auto* dropdown = canvas.Object().GetComponentInChildren<Dropdown>();
    // A tap takes two frames, finger down and then up at the same point. The extra frame after it
    // lets the list settle before the picture is taken.
    Tap(1, dropdown->Owner().GetComponent<RectTransform>()->ScreenRect().Center());
    Frame();
    // The suffix is added to the whole name, so "menu.png" gives "menu.png.open.png" and the first
    // picture is kept.
    draw(std::string(out) + ".open.png");
}
