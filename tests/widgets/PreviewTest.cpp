// Draws the widgets in the theme through the renderer, offscreen, into PNG files, to look at them as a player
// would. Runs only when MORWICK_WIDGETS_PREVIEW names an output folder; MORWICK_WIDGETS_PREVIEW_SIZE=WxH picks
// the screen (one size per run: textures belong to the window they were made for).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/joystick/InputMobile.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiSystem.hpp"
#include "widgets/gamepad/SnapManager.hpp"
#include "widgets/input/UiInput.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"
#include "widgets/panels/Panel.hpp"
#include "widgets/theme/Theme.hpp"
#include "widgets/theme/Themed.hpp"

using namespace Morwick::UI;
namespace Ui = Engine::Ui;

namespace {

// Steps whole engine frames. BeginFrame opens a new input frame before each RunFrame, so input put
// in by hand belongs between the two calls, as the hover in Draw does. RunFrame gets true only for
// the last frame before a screenshot.
void Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::RawInput::BeginFrame();
        Engine::Runtime::RunFrame(false);
    }
}

// Takes three pictures in one window, one after the other. Each begins with an emptied world,
// while the screen size, input backend and theme set up at the top serve all three. A picture is
// taken only after enough frames for fades and scrolling to settle.
void Draw(int width, int height, const std::filesystem::path& out) {
    Engine::World::Clear();
    Engine::Time::Reset();
    Engine::RawInput::Reset();
    Engine::EventSystem::Reset();
    // The scale follows the height alone: 1280x720 gives 720 / 390, about 1.85, and a wider screen
    // of the same height gets the same scale.
    Engine::Screen::Set(width, height, static_cast<float>(height) / 390.0f);
    Engine::UiSystem::Install();
    // No listener source is given, only a scheme name, so the widgets see a gamepad in use and the
    // cursor can show without a real device.
    Input::UiInput::SetBackend({}, [] { return std::string("Gamepad"); });
    Theme::Apply();

    Engine::GameObject::Create("Snap").AddComponent<GamepadInput::SnapManager>();
    Ui::Node canvas = Ui::Canvas("Settings");
    Ui::Node backdrop = Ui::Box("Backdrop").Stretch().Background(Theme::Colors().navyDeep);
    canvas.Add(backdrop);
    Themed::PageParts page = Themed::Page(canvas, "MatchSettings", {520, 350});
    page.content.Add(Ui::Heading("MATCH SETTINGS").Prefer(-1, 34))
        .Add(Themed::Tabs({"GAME", "CONTROLS", "VIDEO"}, 0))
        .Add(Themed::OptionRow("LEVEL", {"Amateur", "Semi-pro", "Professional", "World class", "Legendary"}, 4))
        .Add(Themed::OptionRow("KICK-OFF", {"Morning", "Afternoon", "Evening", "Night"}, -3))
        .Add(Themed::FillBar("ATTACK", 0.84f))
        .Add(Themed::FillBar("DEFENCE", 0.41f));
    Ui::Node buttons = Ui::Row(Theme::Sizes().spacing).Prefer(-1, Theme::Sizes().touchTarget);
    Ui::Node back = Themed::Button("BACK");
    Ui::Node play = Themed::PrimaryButton("PLAY");
    buttons.Add(back.Prefer(160, 44)).Add(play.Prefer(160, 44));
    page.content.Add(buttons);
    Themed::SnapCursor();
    page.panel->Appear();
    Frames(30);
    // Hover BACK with the mouse, and let the gamepad cursor rest on PLAY.
    Engine::RawInput::BeginFrame();
    // The button's centre is read after thirty frames of layout, and the move goes in after
    // BeginFrame. Calling Frames(1) instead would open another input frame between the move and
    // the RunFrame that should see it.
    Engine::RawInput::PointerMove(Engine::Pointer::MouseId, back.Rect().ScreenRect().Center());
    Engine::Runtime::RunFrame(false);
    auto* target = play.Object().GetComponent<InteractiveUIElement>();
    GamepadInput::SnapManager::Current()->Snap(Engine::Time::GameTime(), *target);
    Frames(40);
    Engine::Runtime::RunFrame(true);
    // EXPECT rather than ASSERT: a picture that cannot be saved fails the test, but the remaining
    // ones are still drawn.
    EXPECT_TRUE(Engine::Graphics::SaveScreenshot((out / "settings.png").string()));

    // A list longer than its window, walked down by the gamepad cursor: the window follows the cursor.
    Engine::World::Clear();
    // Clear took the first SnapManager with the rest of the world, and Current must find one when
    // the rows are snapped to.
    Engine::GameObject::Create("Snap").AddComponent<GamepadInput::SnapManager>();
    Ui::Node listCanvas = Ui::Canvas("List");
    listCanvas.Add(Ui::Box("Backdrop").Stretch().Background(Theme::Colors().navyDeep));
    Themed::PageParts listPage = Themed::Page(listCanvas, "Clubs", {360, 300});
    listPage.content.Add(Ui::Heading("CLUBS").Prefer(-1, 34));
    Ui::Node list = Ui::ScrollView(true, Theme::Sizes().spacing).Prefer(-1, 200).Flexible(1, 1);
    listPage.content.Add(list);
    std::vector<InteractiveUIElement*> rows;
    for (const char* club : {"PORT CALDER", "LINDENHALL", "NORVALE TOWN", "ASHBY ROVERS", "KESTON", "MARLOW VALE",
                             "DUNMORE", "HALTON CITY", "BRAMWELL", "ORCHARD PARK"}) {
        Ui::Node row = Themed::Button(club).Prefer(-1, Theme::Sizes().touchTarget);
        list.Add(row);
        rows.push_back(row.Object().GetComponent<InteractiveUIElement>());
    }
    Themed::SnapCursor();
    listPage.panel->Appear();
    Frames(30);
    // Stops at row 7, HALTON CITY, with two rows still below it, so the cursor rests short of the
    // list's end. Twenty frames per row let the window keep up step by step.
    for (size_t i = 0; i <= 7; ++i) {
        GamepadInput::SnapManager::Current()->Snap(Engine::Time::GameTime(), *rows[i]);
        Frames(20);
    }
    Frames(60);
    Engine::Runtime::RunFrame(true);
    EXPECT_TRUE(Engine::Graphics::SaveScreenshot((out / "list.png").string()));

    // The on-screen controls over a pitch-green backdrop.
    Engine::World::Clear();
    Ui::Node pitch = Ui::Canvas("Pitch");
    pitch.Add(Ui::Box("Grass").Stretch().Background(Ui::Hex(0x2f7d32)));
    Morwick::Input::InputMobile::RegisterTemplate();
    Morwick::Input::InputMobile::Load()->ShowCanvas();
    Frames(3);
    Engine::Runtime::RunFrame(true);
    EXPECT_TRUE(Engine::Graphics::SaveScreenshot((out / "controls.png").string()));
}

TEST(WidgetsPreview, DrawTheWidgetsInTheTheme) {
    const char* folder = std::getenv("MORWICK_WIDGETS_PREVIEW");
    if (!folder) GTEST_SKIP() << "set MORWICK_WIDGETS_PREVIEW to a folder to draw the widgets";
    if (Engine::Assets::Root().empty()) Engine::Assets::SetRoot(MORWICK_ASSETS);
    int width = 1280, height = 720;
    // Without the variable, or when it does not start with a number, 1280x720 stands. A lone
    // number sets just the width: 800 gives 800x720.
    if (const char* size = std::getenv("MORWICK_WIDGETS_PREVIEW_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    Engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    auto window = Engine::Window::Open(settings);
    if (!window) GTEST_SKIP() << "no window: " << Engine::Window::LastError();
    Engine::Graphics::Install();
    const std::filesystem::path out =
        std::filesystem::path(folder) / (std::to_string(width) + "x" + std::to_string(height));
    std::filesystem::create_directories(out);
    Draw(width, height, out);
    // Empties the world while the window is still open, because objects in it may hold textures
    // that belong to that window. The window itself closes when the test returns.
    Engine::World::Clear();
}

}  // namespace
