/*
 * Builds the main menu: the profile chip, the title, the three mode cards, the row of links, the
 * loading panel and the hidden profile screen. One menu handler receives every click except the
 * chip's, which activates the profile screen. The handler's object stays inactive while the
 * builder fills in its icon, name, cash and loading references, and is activated as the last step.
 * Button callbacks hold a Ref to it and test that before each call.
 */
#include "engine/ui/Image.hpp"
#include "shell/flow/MenuHandler.hpp"
#include "shell/flow/PanelComponents.hpp"
#include "shell/navigation/MenuNavigator.hpp"
#include "shell/scenes/ProfileScreen.hpp"
#include "shell/scenes/ScenePieces.hpp"
#include "shell/scenes/ShellScenes.hpp"

namespace Morwick::Shell {

using namespace Engine;

namespace {

/// Shows its object's text only while `watched` is empty: the chip's hint until a name is saved.
class ShowWhileEmpty final : public Component {
public:
    Ref<Engine::Text> watched;

    // Tested every frame, so the hint follows the name without being told of a change. It switches
    // the text component and not the object, because a deactivated object would stop updating and
    // could not bring the hint back.
    void LateUpdate() override {
        auto* hint = Owner().GetComponent<Engine::Text>();
        if (hint && watched) hint->SetEnabled(watched->GetText().empty());
    }
};

Ui::Node ModeCard(const char* name, const char* label, const char* picture, std::function<void()> onClick) {
    // The art carries the mode's title; the label is for screen readers and tools, drawn only without art.
    Ui::Node card = Ui::Button("", std::move(onClick)).Name(name).Size(250, 166).Prefer(250, 166);
    // The inset of 5 on each side leaves a rim of the button showing: a 250 by 166 card carries
    // 240 by 156 of art.
    Ui::Node art =
        Pieces::Picture(picture, Ui::Hex(0x1e3460)).Name(std::string(name) + "Picture").Stretch({5, 5, 5, 5});
    card.Add(art);
    // An image left without a texture is just a coloured plate, so the title has to be written on
    // it.
    if (!art.Get<Engine::Image>().GetTexture()) {
        card.Add(Ui::Text(label).Bold().Size(21).Align(Align::Center).Anchor(Align::Center).Size(220, 30));
    }
    return card;
}

// The profile chip: avatar, name and cash; opens the profile screen.
Ui::Node ProfileChip(MenuHandler& menu, std::function<void()> open) {
    Ui::Node chip = Ui::Button("", std::move(open)).Name("OpenProfile").Size(250, 56);
    Ui::Node avatar = Pieces::Picture("textures/avatars/avatar1", Ui::Hex(0x1e3460))
                          .Name("ChipAvatar")
                          .Anchor(Align::Left, {6, 0})
                          .Size(44, 44);
    chip.Add(avatar);
    // The handler is given the chip's own widgets to fill; this function sets placeholders such as
    // "0" and an empty name.
    menu.AvatarIcon = &avatar.Get<Engine::Image>();
    // A name of any length stays inside its box: a long one shrinks to the least text size, and the box clips
    // what one line still cannot hold.
    Ui::Node nameBox = Ui::Box("ChipNameBox").Anchor(Align::TopLeft, {58, -6}).Size(180, 22).Mask();
    Ui::Node name = Ui::Text("").Name("ChipName").Bold().Size(17).Stretch().Overflow(Text::Overflow::Shrink);
    // The menu shows no name until one is saved; the chip says where to set it meanwhile.
    Ui::Node hint =
        Ui::Text("Set your name").Name("ChipNameHint").Size(16).TextColor(Ui::CurrentStyle().mutedText).Stretch();
    hint.Object().AddComponent<ShowWhileEmpty>().watched = &name.Get<Engine::Text>();
    // Both texts stretch over the same box and would overlap if drawn together; the hint is
    // disabled as soon as the name has any text.
    nameBox.Add(hint).Add(name);
    chip.Add(nameBox);
    chip.Add(Pieces::Picture("textures/icons/coin", Ui::Hex(0xffc629))
                 .Name("ChipCoin")
                 .Anchor(Align::BottomLeft, {58, 7})
                 .Size(18, 18));
    Ui::Node cash = Ui::Text("0")
                        .Name("ChipCash")
                        .Size(16)
                        .TextColor(Ui::Hex(0xffc629))
                        .Anchor(Align::BottomLeft, {80, 5})
                        .Size(150, 22);
    chip.Add(cash);
    chip.Add(Ui::Text("PROFILE")
                 .Name("ChipLabel")
                 .Size(13)
                 .TextColor(Ui::CurrentStyle().mutedText)
                 .Align(Align::Right)
                 .Anchor(Align::BottomRight, {-12, 7})
                 .Size(80, 18));
    // These are lists, so one handler can keep several texts showing the same value; the profile
    // screen's cash text joins the second list later.
    menu.PlayerName.push_back(&name.Get<Engine::Text>());
    menu.CashText.push_back(&cash.Get<Engine::Text>());
    return chip;
}

}  // namespace

void BuildMainMenu() {
    Pieces::ApplyTheme();
    Pieces::AddPlayerInput();
    GameObject::Create("Cleaner").AddComponent<DontDestroyCleaner>();

    Ui::Node canvas = Pieces::ScreenCanvas("MainMenuCanvas");
    GameObject& driver = GameObject::Create("MainMenu", nullptr, false);  // Woken once its texts are wired.
    auto& menu = driver.AddComponent<MenuHandler>();
    // The callbacks below capture this Ref rather than the plain reference, which would dangle if
    // a click came after the handler was destroyed.
    Ref<MenuHandler> ref(&menu);

    // The profile screen is built here once, inactive. Opening it only activates its root, so
    // nothing is rebuilt between visits.
    ProfileScreen profile = BuildProfileScreen(menu.modeDelay);
    // Lets the handler look up an avatar's picture by id without knowing the profile's item list.
    menu.avatarPicture = profile.avatarPicture;
    Ref<GameObject> profileRoot(&profile.root.Object());

    // The top offset starts 4 points below the room kept for the banner, so the chip is not
    // covered by it.
    canvas.Add(ProfileChip(menu, [profileRoot] {
                   if (profileRoot) profileRoot->SetActive(true);
               }).Anchor(Align::TopLeft, {16, -(Pieces::kBannerRoom + 4)}));
    canvas.Add(Pieces::Picture("textures/menu/title", Ui::Hex(0x0e1e3d))
                   .Name("MenuTitle")
                   .Anchor(Align::TopRight, {-16, -(Pieces::kBannerRoom + 2)})
                   .Size(180, 60));

    Ui::Node cards = Ui::Row(22).Name("Modes").Anchor(Align::Center, {0, -14}).Fit(true, true);
    // Kept in a variable, unlike the other two cards, because the navigator needs its object as
    // the first selection.
    Ui::Node match = ModeCard("ChampionMode", "MATCH", "textures/menu/match", [ref] {
        if (ref) ref->ChampionMode();
    });
    cards.Add(match);
    cards.Add(ModeCard("PaneltyMode", "SWIPE SHOT", "textures/menu/shoot", [ref] {
        if (ref) ref->PaneltyMode();
    }));
    cards.Add(ModeCard("GoalKeeperMode", "GOALKEEPER", "textures/menu/keeper", [ref] {
        if (ref) ref->GoalKeeperMode();
    }));
    canvas.Add(cards);

    Ui::Node links = Ui::Row(10).Name("Links").Anchor(Align::Bottom, {0, 14}).Fit(true, true);
    links.Add(Ui::Button("RATE US",
                         [ref] {
                             if (ref) ref->RateUs();
                         })
                  .Name("RateUs")
                  .Size(130, 44)
                  .Prefer(130, 44));
    links.Add(Ui::Button("PRIVACY",
                         [ref] {
                             if (ref) ref->Privacy();
                         })
                  .Name("Privacy")
                  .Size(130, 44)
                  .Prefer(130, 44));
    links.Add(Ui::Button("MORE GAMES",
                         [ref] {
                             if (ref) ref->MoreGames();
                         })
                  .Name("MoreGames")
                  .Size(150, 44)
                  .Prefer(150, 44));
    links.Add(Ui::Button("EXIT",
                         [ref] {
                             if (ref) ref->ExitGame();
                         })
                  .Name("ExitGame")
                  .Size(110, 44)
                  .Prefer(110, 44));
    canvas.Add(links);

    // Added to the canvas after the cards and links, so as a later sibling it is drawn over them.
    // It gets the same delay value that the handler holds.
    menu.LoadingPanel = &Pieces::LoadingPanel(canvas, menu.modeDelay).Object();
    auto& navigator = canvas.Object().AddComponent<MenuNavigator>();
    navigator.firstSelected = &match.Object();

    // This has to come before the activation below, so that the handler already knows every cash
    // text when it wakes.
    for (Ref<Engine::Text> text : profile.cashTexts) menu.CashText.push_back(text);
    driver.SetActive(true);
}

}  // namespace Morwick::Shell
