/*
 * Builds the interface around the match: the settings dialog, the menu where the clubs are chosen,
 * and the loading and error panels. BuildGeneralBundle makes one object with three canvases and
 * gives each canvas to its own builder. The settings come before the menu because the menu's
 * SETTINGS button keeps a pointer to their panel. The builders lay out nodes first, then point the
 * panel components at them, and turn each root on once that is done.
 */
#include "core/events/EventManager.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Layout.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/panels/MainMenuPanel.hpp"
#include "screens/scenes/Screens.hpp"
#include "screens/settings/MatchSettingsPanel.hpp"
#include "widgets/panels/CancelCloses.hpp"
#include "widgets/panels/ServicePanels.hpp"
#include "widgets/theme/Theme.hpp"
#include "widgets/theme/Themed.hpp"

#include "screens/scenes/BundlePieces.hpp"

namespace Morwick::UI::Screens {
namespace Ui = Engine::Ui;
using Engine::Align;
using Engine::Vector2;

namespace {

// The menu's heading is worked out from this: two cards of 300, the "VS" label of 64 and two gaps
// of 12 make 688. A change to the label or the gaps must be repeated in that sum.
constexpr float CardWidth = 300;

// One club's card: side caption, crest, name, rating bar and number, with the selector's arrows.
Utilities::TeamSelectionTeam& TeamCard(Ui::Node& parent, const char* side, const char* name) {
    const ThemeSizes& s = Theme::Sizes();
    const ThemeColors& c = Theme::Colors();
    Ui::Node card = ScreenKit::Card(name).Prefer(CardWidth, 208).Flexible(0, 0);
    card.Column(6, {12, 12, 12, 12}, Align::Top);
    card.Get<Engine::ColumnLayout>().expandWidth = true;
    parent.Add(card);  // Under the hidden view first: the club choice wakes when the menu first shows.
    card.Add(ScreenKit::Label(side, s.caption, true).TextColor(c.accent).Align(Align::Center).Prefer(-1, 16));

    Ui::Node chooser = Ui::Row(8).Prefer(-1, 92);
    chooser.Get<Engine::RowLayout>().expandWidth = true;
    auto& selectorObject = chooser.Object();
    auto& selector = selectorObject.AddComponent<Selector>();
    // The arrows keep this raw pointer. The selector sits on the row that holds both buttons, so
    // it lives as long as they do.
    Selector* select = &selector;
    // The card's name goes in front, so "HomeTeam" gives "HomeTeamBack" and the arrows of the two
    // cards can be told apart by name.
    Ui::Node back = Themed::Button("<", [select] { select->Back(); }).Name(std::string(name) + "Back");
    Ui::Node next = Themed::Button(">", [select] { select->Next(); }).Name(std::string(name) + "Next");
    back.Prefer(s.touchTarget, s.touchTarget).Flexible(0, 0);
    next.Prefer(s.touchTarget, s.touchTarget).Flexible(0, 0);
    // The arrows stay at touch size while this box takes the spare width of the row. The crest is
    // anchored inside it, so it stays centred at its own size however wide the box becomes.
    Ui::Node crestWell = Ui::Box("CrestWell").Prefer(92, 92).Flexible(1, 0);
    Ui::Node crest = ScreenKit::Crest(nullptr, 88).Anchor(Align::Center);
    crestWell.Add(crest);
    chooser.Add(back).Add(crestWell).Add(next);
    card.Add(chooser);

    Ui::Node teamName = ScreenKit::Label("", 20, true).Align(Align::Center).Prefer(-1, 28);
    card.Add(teamName);
    Ui::Node bar = Themed::FillBar("RATING", 0.0f);
    card.Add(bar);

    auto& team = card.Object().AddComponent<Utilities::TeamSelectionTeam>();
    team.selector = Engine::Ref<Selector>(&selector);
    team.teamNameText = Engine::Ref<Engine::Text>(&teamName.Get<Engine::Text>());
    team.teamLogoImage = Engine::Ref<Engine::Image>(&crest.Get<Engine::Image>());
    team.overallFiller =
        Engine::Ref<Utilities::ImageFiller>(bar.Object().GetComponentInChildren<Utilities::ImageFiller>(true));
    // Takes the number to be the last child of the bar. If Themed::FillBar put another child after
    // it, the rating would be bound to the wrong object.
    Engine::Transform* number = bar.Object().GetTransform().Children().back();
    team.overallText = Engine::Ref<Engine::Text>(number->Owner().GetComponent<Engine::Text>());
    return team;
}

// Title of 34, gap of 2 and rule of 3 come to 39, which fits the preferred height of 40. Only the
// first 72 points of the rule are coloured.
Ui::Node Header(std::string_view title) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node header = Ui::Column(2).Prefer(-1, 40);
    header.Add(ScreenKit::Label(title, Theme::Sizes().heading, true).Align(Align::Left).Prefer(-1, 34));
    Ui::Node rule = Ui::Row(0).Name("Rule").Prefer(-1, 3);
    rule.Add(ScreenKit::Strip("Accent", c.accent).Prefer(72, 3).Flexible(0, 0));
    header.Add(rule);
    return header;
}

// `shown` receives the finished panel, so that the menu can open it. The caller's pointer stays
// untouched until the very end.
void BuildSettings(Ui::Node& canvas, Panel*& shown) {
    Ui::Node root = ScreenKit::Root(canvas, "MatchSettings");
    auto& page = ScreenKit::MakePanel<Panel>(root, uint8_t{3});
    Ui::Node view = ScreenKit::View(root);
    view.Add(Ui::Box("Shade").Stretch().Background(Engine::Color(0.0f, 0.0f, 0.02f, 0.6f)));
    // With 50 points kept free at the top, the middle of what is left lies 25 lower than the
    // middle of the screen, hence the offset of half the banner.
    Ui::Node card = ScreenKit::Card("Card").Anchor(Align::Center, {0, -TopBanner / 2}).Size(480, 292);
    card.Column(8, {20, 16, 20, 16}).Fit(false, true);  // As tall as its rows, with no dead band under them.
    card.Get<Engine::ColumnLayout>().expandWidth = true;
    view.Add(card);
    card.Add(Header("MATCH SETTINGS"));
    Ui::Node day = Themed::OptionRow("TIME OF DAY", {"Morning", "Afternoon", "Night"}, 0);
    Ui::Node level = Themed::OptionRow("LEVEL", {"Amateur", "SemiPro", "Professional", "WorldClass", "Legendary"}, 0);
    Ui::Node side = Themed::OptionRow("YOUR SIDE", {"Home", "Away"}, 0);
    card.Add(day).Add(level).Add(side);
    Ui::Node buttons = Ui::Row(Theme::Sizes().spacing).Prefer(-1, 44);
    buttons.Get<Engine::RowLayout>().expandWidth = true;
    Panel* panel = &page;
    buttons.Add(Themed::Button("CANCEL", [panel] { panel->Disappear(); }).Name("Cancel").Prefer(150, 44));
    Ui::Node done = Themed::PrimaryButton("DONE", [panel] { panel->Disappear(); }).Name("Done").Prefer(150, 44);
    buttons.Add(done);
    SnapFirst(root, done);
    card.Add(buttons);
    root.Object().AddComponent<CancelCloses>().panel = Engine::Ref<Panel>(panel);

    auto& settings = root.Object().AddComponent<Panels::MatchSettingsPanel>();
    // The selector is on the option row itself, while the text belongs to a descendant named
    // "Value". A row passed here must have both, as the result of the search is used directly.
    const auto wire = [](Ui::Node& row, Engine::Ref<Selector>& selector, Engine::Ref<Engine::Text>& text) {
        selector = Engine::Ref<Selector>(row.Object().GetComponent<Selector>());
        text = Engine::Ref<Engine::Text>(
            row.Object().GetTransform().FindDeep("Value")->Owner().GetComponent<Engine::Text>());
    };
    wire(day, settings.dayTimeSelector, settings.dayTimeText);
    wire(level, settings.aiLevelSelector, settings.difficultyText);
    wire(side, settings.sideSelector, settings.sideText);
    settings.Wake(false);  // With the bundle: the stored choices hold for the first match.
    root.Object().SetActive(true);
    shown = &page;
}

// `settings` must already point to the built panel: its value is copied into the button's handler,
// so setting it afterwards would have no effect.
void BuildMenu(Ui::Node& canvas, Panel* settings) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node root = ScreenKit::Root(canvas, "MainMenu");
    auto& menu = ScreenKit::MakePanel<Panels::MainMenuPanel>(root, uint8_t{1});
    Ui::Node view = ScreenKit::View(root);
    view.Add(Ui::Box("Backdrop").Stretch().Background(c.navyDeep));
    // Broadcast stripes behind the cards: the pitch, abstracted.
    for (int i = 0; i < 6; ++i) {
        // Every stripe covers a sixth of the width, given as anchors so that it holds on any
        // screen: i = 3 runs from 0.5 to about 0.667. Odd stripes are mixed further towards navy
        // than even ones, which makes the bands visible.
        const float x = static_cast<float>(i) / 6.0f;
        view.Add(ScreenKit::Strip("Stripe", Engine::Math::Lerp(c.navyDeep, c.navy, (i % 2) ? 0.55f : 0.25f))
                     .Anchor({x, 0.0f}, {x + 1.0f / 6.0f, 1.0f}));
    }
    // The last inset is the top one: 54 points keep the rows clear of the 50 reserved for the
    // banner, with 4 to spare.
    Ui::Node body = Ui::Box("Body").Stretch({24, 12, 24, TopBanner + 4});
    body.Column(10, {}, Align::Center);                    // Taller screens (4:3) centre the choice.
    body.Get<Engine::ColumnLayout>().expandWidth = false;  // Each row at its own width, centred.
    view.Add(body);
    // The heading spans the row of cards, so it lines up with the home card at every width.
    body.Add(Header("CHOOSE YOUR MATCH").Prefer(CardWidth * 2 + 64 + 12 * 2, 40));

    Ui::Node teams = Ui::Row(12).Prefer(-1, 208);
    teams.Get<Engine::RowLayout>().childAlignment = Align::Center;
    body.Add(teams);
    // TeamCard adds the card to the row itself, so the order of these statements is the order on
    // screen: home, "VS", away.
    auto& home = TeamCard(teams, "HOME", "HomeTeam");
    teams.Add(
        ScreenKit::Label("VS", Theme::Sizes().score, true).TextColor(c.accent).Align(Align::Center).Prefer(64, 208));
    auto& away = TeamCard(teams, "AWAY", "AwayTeam");
    menu.homeTeam = Engine::Ref<Utilities::TeamSelectionTeam>(&home);
    menu.awayTeam = Engine::Ref<Utilities::TeamSelectionTeam>(&away);

    Ui::Node buttons = Ui::Row(Theme::Sizes().spacing).Prefer(-1, 44);
    buttons.Get<Engine::RowLayout>().childAlignment = Align::Center;
    // The handler is a plain function that cannot await, so loading the scene is started as a task
    // of its own.
    buttons.Add(Themed::Button("BACK", [] { Engine::Tasks::Start(Engine::World::LoadScene("MainMenu")); })
                    .Name("MainMenu")
                    .Prefer(140, 44));
    buttons.Add(Themed::Button("SETTINGS", [settings] { settings->Appear(); }).Name("Settings").Prefer(140, 44));
    Panels::MainMenuPanel* panel = &menu;
    Ui::Node play = Themed::PrimaryButton("PLAY", [panel] { panel->Play(); }).Name("Play").Prefer(180, 44);
    buttons.Add(play);
    SnapFirst(root, play);
    body.Add(buttons);
    // Turned on after the wiring, so whatever runs on activation finds the two team references in
    // place.
    root.Object().SetActive(true);
}

// Every panel has its own block, which lets the same local names be used again without one panel's
// nodes being wired into another by mistake.
void BuildServicePanels(Ui::Node& canvas) {
    const ThemeColors& c = Theme::Colors();
    {
        Ui::Node root = ScreenKit::Root(canvas, "BigLoading");
        ScreenKit::MakePanel<BigLoadingPanel>(root);
        Ui::Node view = ScreenKit::View(root);
        view.Add(Ui::Box("Cover").Stretch().Background(c.navyDeep));
        view.Add(ScreenKit::Label("MORWICK FOOTBALL", 34, true)
                     .Anchor(Align::Center, {0, 18})
                     .Size(500, 44)
                     .Align(Align::Center));
        view.Add(ScreenKit::Strip("Rule", c.accent).Anchor(Align::Center, {0, -12}).Size(96, 4));
        view.Add(ScreenKit::Label("LOADING", Theme::Sizes().caption, true)
                     .Anchor(Align::Center, {0, -34})
                     .Size(200, 20)
                     .Align(Align::Center));
        root.Object().SetActive(true);
    }
    {
        Ui::Node root = ScreenKit::Root(canvas, "Loading");
        auto& loading = ScreenKit::MakePanel<LoadingPanel>(root);
        Ui::Node view = ScreenKit::View(root);
        view.Add(Ui::Box("Shade").Stretch().Background(Engine::Color(0.0f, 0.0f, 0.02f, 0.55f)));
        Ui::Node card = ScreenKit::Card("Card").Anchor(Align::Center).Size(300, 64);
        Ui::Node line = ScreenKit::Label("", Theme::Sizes().body, true).Stretch({16, 8, 16, 8}).Align(Align::Center);
        card.Add(line);
        // The top inset of 61 leaves 3 of the card's 64 points, so this sum has to follow any
        // change to the card's height.
        card.Add(ScreenKit::Strip("Rule", c.accent).Stretch({0, 0, 0, 61}));  // An accent line along its foot.
        view.Add(card);
        loading.loadingText = Engine::Ref<Engine::Text>(&line.Get<Engine::Text>());
        root.Object().SetActive(true);
    }
    {
        Ui::Node root = ScreenKit::Root(canvas, "Error");
        auto& error = ScreenKit::MakePanel<ErrorPanel>(root, uint8_t{9});
        Ui::Node view = ScreenKit::View(root);
        Ui::Node card = ScreenKit::Card("Card").Anchor(Align::Center).Size(420, 170);
        card.Column(10, {16, 16, 16, 16});
        card.Get<Engine::ColumnLayout>().expandWidth = true;
        Ui::Node message = ScreenKit::Label("", Theme::Sizes().body).Wrap().Prefer(-1, 70);
        // Made without a handler: ErrorPanel is given the button itself through closeButton.
        Ui::Node close = Themed::PrimaryButton("OK").Name("CloseError").Prefer(140, 44);
        card.Add(Header("SOMETHING WENT WRONG")).Add(message).Add(close);
        view.Add(card);
        error.errorMessageText = Engine::Ref<Engine::Text>(&message.Get<Engine::Text>());
        error.closeButton = Engine::Ref<InteractiveUIElement>(close.Object().GetComponent<InteractiveUIElement>());
        root.Object().SetActive(true);
    }
}

}  // namespace

// With a null `parent` the bundle is created without one. The returned object is the root of all
// three canvases, so moving or switching it affects the whole interface built here.
Engine::GameObject& BuildGeneralBundle(Engine::Transform* parent) {
    Engine::GameObject& bundle = Engine::GameObject::Create("GeneralUI");
    if (parent) bundle.GetTransform().SetParent(parent, false);
    // Higher orders draw on top: the settings dialog at 20 and its dark shade cover the menu at 10
    // without the menu having to be hidden.
    Ui::Node menus = CanvasUnder(bundle, "Menus", 10);
    Ui::Node dialogs = CanvasUnder(bundle, "Dialogs", 20);
    // Above the match's pages too: the loading line shows over the line-ups, the pause and the statistics.
    Ui::Node service = CanvasUnder(bundle, "Service", 70);
    // BuildSettings fills this in, and BuildMenu needs the filled value, so the two calls cannot
    // change places.
    Panel* settings = nullptr;
    BuildSettings(dialogs, settings);
    BuildMenu(menus, settings);
    BuildServicePanels(service);
    return bundle;
}

}  // namespace Morwick::UI::Screens
