/*
 * Builds the mode choice screen in one pass: theme and input first, then the canvas, a driver
 * object with the mode and scene components, two picture cards, a bottom bar, the loading panel
 * and menu navigation. The buttons hold no logic of their own; they call the driver's ModesHandler
 * or SceneChanger through weakly held references. The cards hand their highlight frames back to
 * the ModesHandler.
 */
#include "engine/ui/Image.hpp"
#include "shell/flow/ModesHandler.hpp"
#include "shell/flow/SceneChanger.hpp"
#include "shell/flow/SceneNames.hpp"
#include "shell/navigation/MenuNavigator.hpp"
#include "shell/scenes/ScenePieces.hpp"
#include "shell/scenes/ShellScenes.hpp"

namespace Morwick::Shell {

using namespace Engine;

namespace {

// A picture card with its highlight frame; the frame is the choice's hover object. The picture carries the
// choice's title; the label is drawn only while pictures cannot be read.
Ui::Node ChoiceCard(const char* name, const char* label, const char* picture, std::function<void()> onClick,
                    Ref<GameObject>& hover) {
    Ui::Node card = Ui::Button("", std::move(onClick)).Name(name).Size(320, 204).Prefer(320, 204);
    Ui::Node art =
        Pieces::Picture(picture, Ui::Hex(0x1e3460)).Name(std::string(name) + "Picture").Stretch({6, 7, 6, 7});
    card.Add(art);
    // The art node must have tried its picture before this test. Without a texture, the card would
    // be a plain coloured box with nothing to tell the two modes apart.
    if (!art.Get<Engine::Image>().GetTexture()) {
        card.Add(Ui::Text(label).Bold().Size(20).Align(Align::Center).Anchor(Align::Center).Size(234, 28));
    }
    // Negative insets push the frame 4 units past the card on each side, so it surrounds the
    // picture and doesn't cover its edge.
    Ui::Node frame = Ui::Box(std::string(name) + "Hover")
                         .Stretch({-4, -4, -4, -4})
                         .Sliced(Ui::FrameTexture(), {1, 1, 1, 1}, Ui::Hex(0xffc629));
    frame.Get<Engine::Image>().SetBorderScale(4.0f);
    card.Add(frame);
    // The caller's slot is filled here, while the card is being built; ChoiceCard keeps no record
    // of the frame itself.
    hover = &frame.Object();
    return card;
}

}  // namespace

void BuildWelcome() {
    Pieces::ApplyTheme();
    Pieces::AddPlayerInput();
    Ui::Node canvas = Pieces::ScreenCanvas("WelcomeCanvas");
    GameObject& driver = GameObject::Create("Modes");
    auto& modes = driver.AddComponent<ModesHandler>();
    auto& back = driver.AddComponent<SceneChanger>();
    back.SceneName = Scenes::MainMenu;
    back.delay = Milliseconds(0.0);  // Back to the menu needs no wait; the banner stays either way.

    // The title's top offset leaves the banner's room plus 6 units, so changing kBannerRoom moves
    // the title with it.
    canvas.Add(Ui::Heading("SWIPE SHOT")
                   .Name("WelcomeTitle")
                   .Anchor(Align::Top, {0, -(Pieces::kBannerRoom + 6)})
                   .Size(500, 36)
                   .Align(Align::Center));
    // The button callbacks outlive this function, so they capture a Ref by value and test it on
    // each click. Capturing the local reference `modes` would leave them without that test.
    Ref<ModesHandler> ref(&modes);
    Ui::Node cards = Ui::Row(28).Name("Choices").Anchor(Align::Center, {0, -8}).Fit(true, true);
    cards.Add(ChoiceCard(
        "SimpleMode", "FREE SHOTS", "textures/menu/freeshots",
        [ref] {
            if (ref) ref->SimpleMode();
        },
        modes.Hover[0]));
    // Hover slots follow the card order: 0 is the SimpleMode frame, 1 the WallMode frame. Swapping
    // the cards alone is harmless, but swapping the slots lights the wrong card.
    cards.Add(ChoiceCard(
        "WallMode", "FREE KICKS", "textures/menu/freekicks",
        [ref] {
            if (ref) ref->WallMode();
        },
        modes.Hover[1]));
    canvas.Add(cards);

    Ui::Node bar = Ui::Row(12).Name("WelcomeBar").Anchor(Align::Bottom, {0, 16}).Fit(true, true);
    Ref<SceneChanger> backRef(&back);
    bar.Add(Ui::Button("BACK",
                       [backRef] {
                           if (backRef) backRef->ChangeScene();
                       })
                .Name("ChangeScene")
                .Size(140, 44)
                .Prefer(140, 44));
    bar.Add(Ui::Button("RATE US",
                       [ref] {
                           if (ref) ref->RateUs();
                       })
                .Name("RateUs")
                .Size(120, 44)
                .Prefer(120, 44));
    bar.Add(Ui::Button("PRIVACY",
                       [ref] {
                           if (ref) ref->Privacy();
                       })
                .Name("Privacy")
                .Size(120, 44)
                .Prefer(120, 44));
    bar.Add(Ui::Button("MORE GAMES",
                       [ref] {
                           if (ref) ref->MoreGames();
                       })
                .Name("MoreGames")
                .Size(140, 44)
                .Prefer(140, 44));
    Ui::Node next = Ui::Button("PLAY",
                               [ref] {
                                   if (ref) ref->Next();
                               })
                        .Name("Next")
                        .Size(160, 44)
                        .Prefer(160, 44);
    next.TextColor(Ui::Hex(0xffc629)).Bold();
    bar.Add(next);
    canvas.Add(bar);

    // The panel is given the handler's own delay, so set modes.delay before this line if it is to
    // differ.
    modes.LoadingPanel = &Pieces::LoadingPanel(canvas, modes.delay).Object();
    auto& navigator = canvas.Object().AddComponent<MenuNavigator>();
    navigator.firstSelected = &next.Object();
    // Cancel takes the same path as the BACK button, including the scene name and zero delay set
    // above.
    navigator.onCancel = [backRef] {
        if (backRef) backRef->ChangeScene();
    };
}

}  // namespace Morwick::Shell
