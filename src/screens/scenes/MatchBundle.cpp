/*
 * Builds the match's interface: scoreboard, info board, live statistics and tactic banners over
 * the play, and the line-up, pause and statistics pages above those. BuildMatchBundle registers
 * the row templates, makes a canvas for the overlays and one for the pages, and calls one builder
 * per panel. A builder lays out nodes, gives its panel references to them and turns its root on
 * once the wiring is done. The info board and the live statistics share a group that must exist
 * before the pause page is built, because that page is given the group to hide.
 */
#include <algorithm>
#include <array>

#include "core/animation/Actions.hpp"
#include "core/events/EventManager.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/render/Quality.hpp"
#include "engine/ui/Layout.hpp"
#include "screens/common/GoalSweep.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/flow/MatchFlow.hpp"
#include "screens/panels/LiveStatisticsPanel.hpp"
#include "screens/panels/MatchPausePanel.hpp"
#include "screens/panels/MatchStatisticsPanel.hpp"
#include "screens/panels/ScoreboardPanel.hpp"
#include "screens/panels/TacticBanner.hpp"
#include "screens/panels/UpcomingMatchPanel.hpp"
#include "screens/scenes/Screens.hpp"

#include "core/joystick/InputMobile.hpp"
#include "widgets/interactive/SquadPosition.hpp"
#include "widgets/panels/CancelCloses.hpp"
#include "widgets/theme/Theme.hpp"
#include "widgets/theme/Themed.hpp"

#include "screens/scenes/BundlePieces.hpp"

namespace Morwick::UI::Screens {
namespace Ui = Engine::Ui;
using Engine::Align;
using Engine::Color;
using Engine::Vector2;
template <class T>
using Ref = Engine::Ref<T>;

namespace {

// This and the next function refer to the component on the node itself, not on a child, so the
// node must carry one.
Ref<Engine::Text> TextOf(const Ui::Node& node) { return Ref<Engine::Text>(&node.Get<Engine::Text>()); }
Ref<Engine::Image> ImageOf(const Ui::Node& node) { return Ref<Engine::Image>(&node.Get<Engine::Image>()); }

// The statistics pop-up's place, top centre under the ad banner; the info board comes right under it.
constexpr float StatisticsTop = TopBanner + 6;
// The pop-up starts 56 points down and ends at 120. The info board adds a gap of 4 and starts at
// 124, so it moves along when this height changes.
constexpr float StatisticsHeight = 64;
constexpr float StatisticsWidth = 380;  ///< The info board takes the same width, so the two read as one stack.

// Shows `target` only while one of `holders` has a row showing, so an empty scorer list takes no room.
class ShownWithRows : public Engine::Component {
public:
    std::array<Ref<Engine::Transform>, 2> holders;
    Ref<Engine::GameObject> target;
    // Looks at the rows every frame instead of being told about them, so code that adds, shows or
    // hides a row need not know that this component exists.
    void LateUpdate() override {
        Engine::GameObject* object = target.Get();
        if (!object) return;
        const auto showing = [](const Ref<Engine::Transform>& holder) {
            // A holder that is not set counts as empty, so one side alone can still open the
            // target.
            if (!holder) return false;
            const auto& rows = holder->Children();
            return std::any_of(rows.begin(), rows.end(),
                               [](const Engine::Transform* row) { return row->Owner().ActiveSelf(); });
        };
        const bool any = showing(holders[0]) || showing(holders[1]);
        // Switches only on a change, so a steady list does not set the state again in every frame.
        if (object->ActiveSelf() != any) object->SetActive(any);
    }
};

// A number on a coloured block: the block and the text are two objects, as one object draws one graphic.
Ui::Node Block(const Ui::Node& label, Color color, float width, float height) {
    Ui::Node block = Ui::Box("Block").Prefer(width, height).Flexible(0, 0).Background(color);
    // The copy is of the handle, not of the text object: the caller's label and the one in the
    // block are the same object. That is why callers can still use TextOf on their label
    // afterwards.
    block.Add(Ui::Node(label).Stretch());
    return block;
}

// Title of 30, gap of 2 and rule of 3 make 35, one less than the preferred height of 36.
Ui::Node Heading(std::string_view title) {
    Ui::Node header = Ui::Column(2).Prefer(-1, 36);
    header.Add(ScreenKit::Label(title, 24, true).Align(Align::Left).Prefer(-1, 30));
    Ui::Node rule = Ui::Row(0).Name("Rule").Prefer(-1, 3);
    rule.Add(ScreenKit::Strip("Accent", Theme::Colors().accent).Prefer(72, 3).Flexible(0, 0));
    header.Add(rule);
    return header;
}

// One club's half of the line-ups: crest, name, rating; the eleven; the shirt with its switch.
Ui::Node LineUp(MatchThemes::TeamVisual& visual, MatchThemes::UpcomingMatchPanel* panel, int index) {
    using MatchThemes::TeamPresentation::TeamSquadPresentation;
    const ThemeColors& c = Theme::Colors();
    // `index` is 0 for home and 1 for away. It decides the object names, the side the shirt stands
    // on and the club whose kit the button switches, so it must agree with the place of `visual`
    // in the panel's array.
    Ui::Node card = ScreenKit::Card(index == 0 ? "HomeLineUp" : "AwayLineUp").Flexible(1, 1);
    card.Column(4, {12, 10, 12, 10});
    Ui::Node top = Ui::Row(8).Prefer(-1, 36);
    Ui::Node crest = ScreenKit::Crest(nullptr, 36);
    Ui::Node name = ScreenKit::Label("", 18, true).Align(Align::Left).Prefer(150, 36).Flexible(1, 0);
    top.Get<Engine::RowLayout>().expandWidth = true;
    top.Add(crest).Add(name);
    card.Add(top);
    Ui::Node bar = Themed::FillBar("TEAM RATING", 0.0f);
    card.Add(bar);

    // Eleven rows of 16.5 need 181.5 points, so 182 just holds them. The squad list and the kit
    // column repeat this height.
    Ui::Node body = Ui::Row(10).Prefer(-1, 182);
    body.Get<Engine::RowLayout>().expandWidth = true;
    // The rows stack themselves from the list's top; the stripes behind them stay put.
    constexpr float RowHeight = 16.5f;
    Ui::Node list = Ui::Box("Squad").Prefer(200, 182).Flexible(1, 0);
    // Stripes go behind every second row: i = 0, 2, 4, 6, 8 and 10 give six, the last one 165
    // points down, behind the eleventh player.
    for (size_t i = 0; i < 11; i += 2) {
        Ui::Node stripe = Ui::Box("Stripe")
                              .Anchor({0, 1}, {1, 1})
                              .Pivot({0.5f, 1})
                              .At({0, -RowHeight * static_cast<float>(i)})
                              .Background(Engine::Math::Lerp(c.navy, c.navyLight, 0.35f));
        // The anchors already span the list's width, so a width of 0 here means no difference from
        // it; only the height is an absolute size.
        stripe.Rect().SetSizeDelta({0.0f, RowHeight});
        list.Add(stripe);
    }
    // Added after the stripes, so the rows draw over them. The box is separate because it becomes
    // the holder, whose children the squad list searches for ready rows, and because it carries
    // the group that the list is given.
    Ui::Node rows = Ui::Box("Rows").Stretch().Group(1.0f);
    list.Add(rows);
    auto& squad = rows.Object().AddComponent<TeamSquadPresentation>();
    squad.canvasGroup = Ref<Engine::CanvasGroup>(&rows.Get<Engine::CanvasGroup>());
    squad.squadPlayer = std::string(SquadRowKey);
    squad.holder = Ref<Engine::Transform>(&rows.Object().GetTransform());
    // Must equal the height of the stripes. With another value the players would slide off their
    // bands a little more with every row.
    squad.rowHeight = RowHeight;
    // A squad's eleven rows are made with the screen, so the line-ups open in the frame their record comes.
    for (size_t i = 0; i < 11; ++i) {
        // Switched off because a row counts as active exactly when its object is, so these wait as
        // free rows. The first SetSquadMembers call finds them among the holder's children. If the
        // template yields no object, the row is skipped here and left to the pool.
        if (Engine::GameObject* row = Engine::Templates::Instantiate(SquadRowKey, &rows.Object().GetTransform()))
            row->SetActive(false);
    }

    Ui::Node kitColumn = Ui::Column(6).Prefer(104, 182).Flexible(0, 0);
    Ui::Node shirt = Ui::Box("Kit").Prefer(104, 104).Flexible(0, 0).Background(Color(1.0f));
    shirt.Get<Engine::Image>().SetPreserveAspect(true);
    // Only a starting text, the same for both clubs: RefreshKits rewrites it from the kit flags
    // when a record is set up.
    Ui::Node kitName = ScreenKit::Label("HOME KIT", 11, true).Align(Align::Center).Prefer(-1, 16);
    // The panel's pointer and the index are copied into the handler, so it stays valid after this
    // function returns, as long as the panel lives.
    Ui::Node kitButton = Themed::Button("SWITCH", [panel, index] { panel->SwitchKit(index); })
                             .Name(index == 0 ? "SwitchHomeKit" : "SwitchAwayKit")
                             .Prefer(104, 44);
    kitColumn.Add(shirt).Add(kitName).Add(kitButton);
    // The halves mirror each other: the shirts stand at the outer edges and the two squad lists
    // meet in the middle of the screen.
    if (index == 0) {
        body.Add(kitColumn).Add(list);
    } else {
        body.Add(list).Add(kitColumn);
    }
    card.Add(body);
    auto& solver = shirt.Object().AddComponent<KitRenderer::KitSolver>();
    // The solver works on the image of the object it sits on, so the shirt box is both its host
    // and its picture.
    solver.kitImages = {ImageOf(shirt)};

    // From here on the column's data is bound. SetTeam and RefreshKits reach the nodes only
    // through these references and skip those that are empty, so one left out here shows up as a
    // part that never changes, not as an error.
    visual.nameText = TextOf(name);
    visual.logoImage = ImageOf(crest);
    visual.KitSolver = Ref<KitRenderer::KitSolver>(&solver);
    visual.squadPresentation = Ref<TeamSquadPresentation>(&squad);
    visual.kitText = TextOf(kitName);
    visual.overallFiller =
        Ref<Utilities::ImageFiller>(bar.Object().GetComponentInChildren<Utilities::ImageFiller>(true));
    // The rating's number is taken as the last child of the bar, so this depends on the order in
    // which Themed::FillBar adds its children.
    visual.overallText =
        Ref<Engine::Text>(bar.Object().GetTransform().Children().back()->Owner().GetComponent<Engine::Text>());
    return card;
}

void BuildUpcoming(Ui::Node& canvas) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node root = ScreenKit::Root(canvas, "UpcomingMatch");
    auto& panel = ScreenKit::MakePanel<MatchThemes::UpcomingMatchPanel>(root, uint8_t{1});
    Ui::Node view = ScreenKit::View(root);
    view.Add(Ui::Box("Backdrop").Stretch().Background(Engine::Math::Lerp(c.navyDeep, c.navy, 0.5f)));
    Ui::Node body = Ui::Box("Body").Stretch({16, 8, 16, TopBanner + 2});
    body.Column(6, {}, Align::Center);  // Taller screens (4:3) centre the line-ups.
    view.Add(body);
    Ui::Node teams = Ui::Row(10).Prefer(-1, 276).Flexible(-1, 1);
    teams.Get<Engine::RowLayout>().expandWidth = true;
    // Both columns belong to one panel and fill its two entries. Their switch buttons call back
    // into the same panel with their own index.
    teams.Add(LineUp(panel.teams[0], &panel, 0)).Add(LineUp(panel.teams[1], &panel, 1));
    body.Add(teams);
    Ui::Node buttons = Ui::Row(8).Prefer(-1, 44);
    buttons.Get<Engine::RowLayout>().childAlignment = Align::Center;
    MatchThemes::UpcomingMatchPanel* upcoming = &panel;
    buttons.Add(Themed::Button("BACK",
                               [upcoming] {
                                   upcoming->Disappear();
                                   upcoming->ShowInterAd();  // Leaving the match before it is played.
                                   // Ownerless: going back releases this bundle.
                                   Engine::Tasks::Start([]() -> Engine::Task<> {
                                       // The menu event must wait until the match has been
                                       // unloaded. The lambda captures nothing on purpose of its
                                       // lifetime: the closure is gone once the task has been
                                       // started, so a captured panel pointer could not be read
                                       // after this await.
                                       co_await Flow::MatchFlow::UnloadMatch();
                                       Morwick::Events::EventManager::Trigger<Events::MainMenuEvent>(
                                           std::make_shared<Events::MainMenuEvent>());
                                   }());
                               })
                    .Name("BackToMenu")
                    .Prefer(140, 44));
    Ui::Node kickOff =
        Themed::PrimaryButton("KICK OFF", [upcoming] { upcoming->StartMatch(); }).Name("StartMatch").Prefer(200, 44);
    buttons.Add(kickOff);
    SnapFirst(root, kickOff);
    body.Add(buttons);
    root.Object().SetActive(true);
}

void BuildLiveScoreboard(Ui::Node& canvas) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node root = ScreenKit::Root(canvas, "LiveScoreboard");
    auto& board = ScreenKit::MakePanel<LiveScoreboardPanel>(root);
    Ui::Node view = ScreenKit::View(root);
    // A broadcast corner bug: one line per side (kit strip, name, score), the clock under them.
    Ui::Node bug = Ui::Column(0).Anchor(Align::TopLeft, {10, -8}).Pivot({0, 1}).Size(196, 62);
    // The height of 62 is the sum of the parts added below: two lines of 22, a gap of 1 and a
    // clock row of 17.
    view.Add(bug);
    // Builds one side's line and binds three panel references through its parameters; the goal
    // effect comes back as the result. It also adds the line to the column, so the calls must stay
    // in top-to-bottom order around the gap.
    const auto line = [&](Ref<Engine::Image>& colors, Ref<Engine::Text>& name, Ref<Engine::Text>& score) {
        Ui::Node row = Ui::Row(0).Prefer(-1, 22).Background(c.navyDeep);
        Ui::Node strip = ScreenKit::Strip("KitColors", Color(1.0f)).Prefer(6, 22).Flexible(0, 0);
        Ui::Node label = ScreenKit::Label("", 13, true).Align(Align::Left).Prefer(140, 22).Flexible(1, 0);
        row.Get<Engine::RowLayout>().spacing = 6;
        row.Get<Engine::RowLayout>().expandWidth = true;  // The name takes the room the score leaves.
        Ui::Node number = ScreenKit::Label("0", 15, true).TextColor(c.navyDeep).Align(Align::Center);
        // The sweep goes first, so it passes behind the name and the score.
        Ui::Node effect = ScreenKit::GoalSweep::Build("GoalVfx");
        row.Add(effect).Add(strip).Add(label).Add(Block(number, c.accent, 26, 22));
        bug.Add(row);
        colors = ImageOf(strip);
        name = TextOf(label);
        score = TextOf(number);
        return Ref<Engine::GameObject>(&effect.Object());
    };
    board.HomeTeamGoal_Vfx = line(board.homeTeamColors, board.homeTeamName, board.homeScoreText);
    bug.Add(Ui::Box("Gap").Prefer(-1, 1).Background(c.navyLight));
    board.AwayTeamGoal_Vfx = line(board.awayTeamColors, board.awayTeamName, board.awayScoreText);
    Ui::Node clockRow = Ui::Box("ClockRow").Prefer(-1, 17).Background(c.navy);
    Ui::Node clockText = ScreenKit::Label("00:00", 12, true).Stretch({8, 0, 8, 0}).Align(Align::Left);
    clockRow.Add(clockText);
    // The goal flash takes the clock's line, so it covers nothing of the match.
    Ui::Node goal = Ui::Box("Goal").Stretch().Background(c.accent);
    goal.Add(ScreenKit::Label("GOAL!", 13, true).TextColor(c.navyDeep).Stretch().Align(Align::Center));
    clockRow.Add(goal);
    bug.Add(clockRow);
    // Added after the clock's text and stretched over the same row, so while it is on it hides the
    // time. It starts off, and the panel gets the object through GoalImage.
    goal.Object().SetActive(false);

    board.timeCounter = TextOf(clockText);
    board.GoalImage = Ref<Engine::GameObject>(&goal.Object());
    root.Object().SetActive(true);
}

BigScorePanel& BuildInfoBoard(Ui::Node& canvas) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node root = ScreenKit::Root(canvas, "InfoBoard");
    auto& board = ScreenKit::MakePanel<BigScorePanel>(root);
    Ui::Node view = ScreenKit::View(root);
    // A score strip right under the statistics pop-up, so the middle of the pitch (the kick-off) stays in
    // view; the scorers hang under the strip only while it lists some.
    Ui::Node card = ScreenKit::Card("Card", true)
                        .Anchor(Align::Top, {0, -(StatisticsTop + StatisticsHeight + 4)})
                        .Pivot({0.5f, 1})
                        .Size(StatisticsWidth, 44);
    // The 44 given above is only the starting height: the card fits itself to its rows. Its pivot
    // is at the top edge, so when the scorers appear it grows downwards and the score strip keeps
    // its place.
    card.Column(0, {10, 0, 10, 0}).Fit(false, true);
    view.Add(card);
    Ui::Node top = Ui::Row(6).Prefer(-1, 44);
    Ui::Node homeLogo = ScreenKit::Crest(nullptr, 30);
    Ui::Node homeName = ScreenKit::Label("", 13, true).Align(Align::Right).Wrap().Prefer(100, 40).Flexible(1, 0);
    // Two labels of 32 fill the 64 points exactly, so both scores sit on one unbroken accent
    // block.
    Ui::Node score = Ui::Row(0).Prefer(64, 34).Flexible(0, 0).Background(c.accent);
    Ui::Node homeScore = ScreenKit::Label("0", 22, true).TextColor(c.navyDeep).Align(Align::Center).Prefer(32, 34);
    Ui::Node awayScore = ScreenKit::Label("0", 22, true).TextColor(c.navyDeep).Align(Align::Center).Prefer(32, 34);
    score.Add(homeScore).Add(awayScore);
    Ui::Node awayName = ScreenKit::Label("", 13, true).Align(Align::Left).Wrap().Prefer(100, 40).Flexible(1, 0);
    Ui::Node awayLogo = ScreenKit::Crest(nullptr, 30);
    top.Get<Engine::RowLayout>().childAlignment = Align::Center;
    // The effects sweep behind each side's half of the strip, its crest, name and score.
    Ui::Node homeHalf = Ui::Box("HomeHalf").Anchor({0, 0}, {0.5f, 1}).IgnoreLayout();
    Ui::Node awayHalf = Ui::Box("AwayHalf").Anchor({0.5f, 0}, {1, 1}).IgnoreLayout();
    // With a size difference of 0 the anchors alone decide: each half covers exactly 50 percent of
    // the strip. Both halves are also kept out of the row's layout, which would otherwise line
    // them up beside the crests and names.
    homeHalf.Rect().SetSizeDelta(Vector2(0.0f));
    awayHalf.Rect().SetSizeDelta(Vector2(0.0f));
    Ui::Node homeEffect = ScreenKit::GoalSweep::Build("GoalVfx");
    Ui::Node awayEffect = ScreenKit::GoalSweep::Build("GoalVfx");
    homeHalf.Add(homeEffect);
    awayHalf.Add(awayEffect);
    // The halves go in before the crests, names and score, since later children draw over earlier
    // ones.
    top.Add(homeHalf).Add(awayHalf);
    top.Add(homeLogo).Add(homeName).Add(score).Add(awayName).Add(awayLogo);
    card.Add(top);
    Ui::Node scorers = Ui::Row(16).Name("Scorers");
    scorers.Get<Engine::RowLayout>().padding = {0, 6, 0, 4};
    scorers.Get<Engine::RowLayout>().expandWidth = true;
    Ui::Node homeScorers = Ui::Column(2).Name("HomeScorers").Prefer(150, -1).Flexible(1, 0).Fit(false, true);
    Ui::Node awayScorers = Ui::Column(2).Name("AwayScorers").Prefer(150, -1).Flexible(1, 0).Fit(false, true);
    homeScorers.Object().AddComponent<Events::ScorerColumn>().mirrored = true;
    awayScorers.Object().AddComponent<Events::ScorerColumn>();
    scorers.Add(homeScorers).Add(awayScorers);
    card.Add(scorers);
    // Placed on the card and not on the scorers' row that it switches: a component on that row
    // would go inactive with it and could not turn it back on.
    auto& fold = card.Object().AddComponent<ShownWithRows>();
    fold.holders = {Ref<Engine::Transform>(&homeScorers.Object().GetTransform()),
                    Ref<Engine::Transform>(&awayScorers.Object().GetTransform())};
    fold.target = Ref<Engine::GameObject>(&scorers.Object());
    // These are the same two holders that the fold watches, so rows put in them through the board
    // open the scorers' part without a further call.
    board.homeScorerHolder = fold.holders[0];
    board.awayScorerHolder = fold.holders[1];
    board.scorerElementAsset = std::string(ScorerRowKey);
    board.HomeTeamGoal_Vfx = Ref<Engine::GameObject>(&homeEffect.Object());
    board.AwayTeamGoal_Vfx = Ref<Engine::GameObject>(&awayEffect.Object());

    board.homeTeamName = TextOf(homeName);
    board.awayTeamName = TextOf(awayName);
    board.homeScoreText = TextOf(homeScore);
    board.awayScoreText = TextOf(awayScore);
    board.homeTeamLogo = ImageOf(homeLogo);
    board.awayTeamLogo = ImageOf(awayLogo);
    root.Object().AddComponent<FinalWhistlePanel>();
    root.Object().SetActive(true);
    return board;
}

void BuildLiveStatistics(Ui::Node& canvas) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node root = ScreenKit::Root(canvas, "LiveStatistics");
    auto& stats = ScreenKit::MakePanel<MatchThemes::LiveStatistics>(root);
    Ui::Node view = ScreenKit::View(root);
    Ui::Node card = ScreenKit::Card("Card", true)
                        .Anchor(Align::Top, {0, -StatisticsTop})
                        .Pivot({0.5f, 1})
                        .Size(StatisticsWidth, StatisticsHeight);
    view.Add(card);
    Ui::Node caption = ScreenKit::Label("", 13, true)
                           .TextColor(c.accent)
                           .Anchor({0, 1}, {1, 1})
                           .Pivot({0.5f, 1})
                           .Size(0, 18)
                           .At({0, -4})
                           .Align(Align::Center);
    card.Add(caption);
    // A rule between the two sides' figures, so "9.3 | 7.9" never reads as one number.
    const float middle = StatisticsWidth / 2;
    card.Add(Ui::Box("Divider").Stretch({middle - 1, 10, middle - 1, 26}).Background(c.navyLight));
    for (size_t s = 0; s < 2; ++s) {
        const bool home = s == 0;
        Ui::Node half = Ui::Box(home ? "Home" : "Away")
                            .Anchor({home ? 0.0f : 0.5f, 0}, {home ? 0.5f : 1.0f, 1})
                            .Stretch({10, 6, 10, 22});
        half.Anchor({home ? 0.0f : 0.5f, 0}, {home ? 0.5f : 1.0f, 1});
        // The two figures stand against the divider: the home one is aligned right and the away
        // one left, each 6 points short of the middle.
        Ui::Node figure = ScreenKit::Label("", 20, true)
                              .Stretch({home ? 0.0f : 6.0f, 0, home ? 6.0f : 0.0f, 0})
                              .Align(home ? Align::Right : Align::Left);
        // The player's block takes the outer 55 percent of its half: 0 to 0.55 for home, 0.45 to 1
        // for away. It overlaps the figure's box, so the two rely on opposite alignment to stay
        // apart.
        Ui::Node face = Ui::Column(0).Anchor({home ? 0.0f : 0.45f, 0}, {home ? 0.55f : 1.0f, 1});
        face.Rect().SetSizeDelta(Vector2(0.0f));
        Ui::Node name = ScreenKit::Label("", 12, true).Align(home ? Align::Left : Align::Right).Prefer(-1, 18);
        // Position and rating on one line, mirrored for the away side: "CM 84" ... "84 CM".
        Ui::Node line = Ui::Row(6).Prefer(-1, 16);
        line.Get<Engine::RowLayout>().childAlignment = home ? Align::Left : Align::Right;
        Ui::Node position = ScreenKit::Label("", 11, true).TextColor(c.accent).Prefer(-1, 16);
        Ui::Node overall = ScreenKit::Label("", 11).Prefer(-1, 16);
        if (home) {
            line.Add(position).Add(overall);
        } else {
            line.Add(overall).Add(position);
        }
        face.Add(name).Add(line);
        half.Add(figure).Add(face);
        card.Add(half);
        auto& side = stats.sides[s];
        side.faceHolder = Ref<Engine::GameObject>(&face.Object());
        side.generalFace.playerName = TextOf(name);
        side.generalFace.overallText = TextOf(overall);
        auto& squadPosition = position.Object().AddComponent<SquadPosition>();
        squadPosition.positionText = TextOf(position);
        side.generalFace.squadPosition = Ref<SquadPosition>(&squadPosition);
        // The block's lines wait for their first player; the figure for the first statistic.
        for (Ui::Node* holder : {&name, &line}) {
            // The object is handed to the panel before it is switched off, so the panel has the
            // means to show it again.
            side.generalFace.playerHolders.emplace_back(&holder->Object());
            holder->Object().SetActive(false);
        }
        side.stats = TextOf(figure);
        stats.regularStatistics.emplace_back(&figure.Object());
        figure.Object().SetActive(false);
        // Name and line have switches of their own below this one, so turning the block on shows
        // nothing until those are on as well.
        face.Object().SetActive(false);
    }
    stats.infoText = TextOf(caption);
    root.Object().SetActive(true);
}

void BuildTactics(Ui::Node& canvas) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node root = ScreenKit::Root(canvas, "TeamTactics");
    auto& tactics = ScreenKit::MakePanel<MatchScreens::TeamTacticsUI>(root);
    Ui::Node view = ScreenKit::View(root);
    // Makes one banner as a panel nested in the tactics view and returns its component, which
    // lives on the nested object and so outlasts the call. The two banners differ only in their
    // object names, their height on the screen and the side caption.
    const auto presenter = [&](bool home) -> MatchScreens::TacticPresenter& {
        Ui::Node sub = ScreenKit::Root(view, home ? "HomeTactic" : "AwayTactic");
        auto& p = ScreenKit::MakePanel<MatchScreens::TacticPresenter>(sub);
        // The scoreboard in this corner runs from 8 to 70 points down. The home banner starts at
        // 76 and ends at 116, and the away banner follows at 120, so moving or enlarging the
        // scoreboard means moving both.
        Ui::Node card = ScreenKit::Card("Card", true)
                            .Anchor(Align::TopLeft, {10, home ? -76.0f : -120.0f})
                            .Pivot({0, 1})
                            .Size(196, 40);
        ScreenKit::View(sub).Add(card);
        Ui::Node name = ScreenKit::Label("", 12, true).Stretch({8, 20, 56, 3}).Align(Align::Left);
        // Insets of 8 on both sides of the 196 wide card leave a scale of 180, the number used for
        // the points below.
        Ui::Node scale = Ui::Box("Scale").Stretch({8, 9, 8, 25}).Background(c.navyLight);
        // Six stops from 6 to 174 in steps of 168 / 5 = 33.6: 6, 39.6, 73.2, 106.8, 140.4 and 174.
        // The margin of 6 is half the marker's width, so the marker stays on the scale at both
        // ends.
        for (size_t i = 0; i < 6; ++i) p.xPoints[i] = 6.0f + static_cast<float>(i) * (180.0f - 12.0f) / 5.0f;
        // A tick per preset, so the marker reads as one of six settings.
        for (const float x : p.xPoints)
            scale.Add(Ui::Box("Tick")
                          .Anchor({0, 0.5f}, {0, 0.5f})
                          .Size(2, 6)
                          .At({x, 0})
                          .Background(Engine::Math::Lerp(c.navyLight, c.white, 0.3f)));
        // Anchored to the left edge like the ticks, so a value from xPoints puts it right on a
        // tick.
        Ui::Node marker = Ui::Box("Marker").Anchor({0, 0.5f}, {0, 0.5f}).Size(12, 14).Background(c.accent);
        scale.Add(marker);
        card.Add(ScreenKit::Label(home ? "HOME" : "AWAY", 11, true)
                     .TextColor(c.accent)
                     .Stretch({140, 20, 8, 3})
                     .Align(Align::Right));
        // The name fades in once the banner is in, and out with it.
        Ui::Node namePanel = ScreenKit::Root(card, "Name");
        auto& nameShown = ScreenKit::MakePanel<Panel>(namePanel);
        // With both ids empty the name's panel has no sound of its own to add to that of the
        // banner around it.
        nameShown.appearSoundId.clear();
        nameShown.disappearSoundId.clear();
        ScreenKit::View(namePanel).Add(name);
        namePanel.Object().SetActive(true);
        card.Add(scale);
        p.tacticText = TextOf(name);
        p.tacticTextPanel = Ref<Panel>(&nameShown);
        // Eased in and out: flat at both ends.
        const Engine::KeyframeCurve ease({{0.0f, 0.0f}, {1.0f, 1.0f}});
        p.movementCurve = Animation::Curves::From(ease);
        p.colorCurve = Animation::Curves::From(ease);
        p.imageRect = Ref<Engine::RectTransform>(&marker.Rect());
        p.image = ImageOf(marker);
        // Blue at 0, white at 0.5 and the accent colour at 1, so the marker's colour can tell the
        // two ends of the scale apart.
        p.colorGradient =
            Engine::Gradient({{0.0f, Color(0.25f, 0.55f, 1.0f, 1.0f)}, {0.5f, c.white}, {1.0f, c.accent}});
        sub.Object().SetActive(true);
        return p;
    };
    tactics.homeTacticPresenter = Ref<MatchScreens::TacticPresenter>(&presenter(true));
    tactics.awayTacticPresenter = Ref<MatchScreens::TacticPresenter>(&presenter(false));
    root.Object().SetActive(true);
}

// `covered` must carry a CanvasGroup, as the pop-ups' box does, because the pause panel takes a
// reference to it here.
void BuildPause(Ui::Node& canvas, Ui::Node& covered) {
    Ui::Node root = ScreenKit::Root(canvas, "Pause");
    auto& pause = ScreenKit::MakePanel<MatchScreens::MatchPausePanel>(root, uint8_t{2});
    Ui::Node view = ScreenKit::View(root);
    view.Add(Ui::Box("Shade").Stretch().Background(Color(0.0f, 0.0f, 0.02f, 0.55f)));
    Ui::Node card = ScreenKit::Card("Card").Anchor(Align::Center, {0, -TopBanner / 2}).Size(440, 240);
    card.Column(8, {20, 14, 20, 14}).Fit(false, true);
    view.Add(card);
    card.Add(Heading("PAUSED"));
    std::vector<std::string> levels;
    // One option per level, in the engine's own order, so the option at position i names quality
    // level i.
    for (int i = 0; i < Engine::Quality::Count(); ++i) levels.emplace_back(Engine::Quality::Name(i));
    Ui::Node camera =
        Themed::OptionRow("CAMERA", {"Broadcast View", "Classic View", "Telephoto View", "Panoramic View"}, 0);
    Ui::Node quality = Themed::OptionRow("QUALITY", levels, 0);
    card.Add(camera).Add(quality);
    Ui::Node buttons = Ui::Row(8).Prefer(-1, 44);
    buttons.Get<Engine::RowLayout>().expandWidth = true;
    MatchScreens::MatchPausePanel* panel = &pause;
    buttons.Add(Themed::Button("LEAVE MATCH", [panel] { panel->LeaveMatch(); }).Name("QuitMatch").Prefer(150, 44));
    Ui::Node cancel = Themed::PrimaryButton("CANCEL", [panel] { panel->Disappear(); }).Name("Cancel").Prefer(150, 44);
    buttons.Add(cancel);
    // The cursor lands on CANCEL and not on LEAVE MATCH, so a hasty confirm returns to the match
    // instead of ending it.
    SnapFirst(root, cancel);
    card.Add(buttons);
    root.Object().AddComponent<CancelCloses>().panel = Ref<Panel>(panel);
    // Finds the selector on the row and its text in a descendant named "Value". Both rows passed
    // here come from Themed::OptionRow, and the search result is used directly, so that name must
    // stay in step with it.
    const auto wire = [](Ui::Node& row, Ref<Selector>& selector, Ref<Engine::Text>& text) {
        selector = Ref<Selector>(row.Object().GetComponent<Selector>());
        text = Ref<Engine::Text>(row.Object().GetTransform().FindDeep("Value")->Owner().GetComponent<Engine::Text>());
    };
    wire(camera, pause.matchCameraSelector, pause.cameraText);
    wire(quality, pause.qualitySelector, pause.qualityText);
    pause.coveredOverlays = Ref<Engine::CanvasGroup>(&covered.Get<Engine::CanvasGroup>());
    // The view is what shows and hides with the panel: the controls go while it shows.
    if (Flow::MatchFlow::dressPauseView) Flow::MatchFlow::dressPauseView(view.Object());
    root.Object().SetActive(true);
}

void BuildStatistics(Ui::Node& canvas) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node root = ScreenKit::Root(canvas, "MatchStatistics");
    auto& stats = ScreenKit::MakePanel<MatchScreens::MatchStatistics>(root, uint8_t{1});
    Ui::Node view = ScreenKit::View(root);
    view.Add(Ui::Box("Backdrop").Stretch().Background(c.navyDeep));
    Ui::Node card = ScreenKit::Card("Card").Anchor(Align::Center, {0, -TopBanner / 2}).Size(560, 330);
    card.Column(2, {20, 10, 20, 10}).Fit(false, true);
    view.Add(card);
    Ui::Node top = Ui::Row(8).Prefer(-1, 44);
    // A wide gap, so the home side's number does not read as the away side's.
    Ui::Node ratings = Ui::Row(64).Prefer(-1, 28);
    ratings.Get<Engine::RowLayout>().expandWidth = true;
    top.Get<Engine::RowLayout>().childAlignment = Align::Center;
    // The rating bars are made first: the clubs, scores and figures then follow one another in reading order.
    const auto rating = [&](MatchScreens::MatchStatisticsTeam& team) {
        // Two places in this lambda depend on the bar's child order: the caption is narrowed as
        // the first child, and the number is bound as the last.
        Ui::Node bar = Themed::FillBar("RATING", 0.0f).Flexible(1, 0);
        // Two bars share the row: a short caption leaves the lanes their room.
        bar.Object().GetTransform().Children().front()->Owner().GetComponent<Engine::LayoutElement>()->preferredSize.x =
            56;
        ratings.Add(bar);
        team.overallFiller =
            Ref<Utilities::ImageFiller>(bar.Object().GetComponentInChildren<Utilities::ImageFiller>(true));
        team.overallText =
            Ref<Engine::Text>(bar.Object().GetTransform().Children().back()->Owner().GetComponent<Engine::Text>());
    };
    // The bars enter their row in the order of these calls, so home must come first to stand on
    // the left.
    rating(stats.homeTeam);
    rating(stats.awayTeam);
    const auto side = [&](MatchScreens::MatchStatisticsTeam& team, bool home) {
        Ui::Node crest = ScreenKit::Crest(nullptr, 40);
        // As wide as the name, so crest, name and score stay together in the middle; the longest club's
        // name fits the half of the row that is left.
        Ui::Node name = ScreenKit::Label("", 15, true).Align(home ? Align::Right : Align::Left).Prefer(-1, 44);
        Ui::Node score = ScreenKit::Label("0", 30, true).TextColor(c.navyDeep).Align(Align::Center);
        // Mirrored around the middle: crest, name, score for home, then score, name, crest for
        // away, so the two scores stand next to each other.
        if (home) {
            top.Add(crest).Add(name).Add(Block(score, c.accent, 46, 44));
        } else {
            top.Add(Block(score, c.accent, 46, 44)).Add(name).Add(crest);
        }
        // The panel keeps lists here so that a club can appear in several places; this page gives
        // one entry for each.
        team.teamLogoImages = {ImageOf(crest)};
        team.teamNameTexts = {TextOf(name)};
        team.scoreTexts = {TextOf(score)};
    };
    side(stats.homeTeam, true);
    side(stats.awayTeam, false);
    // The ratings row was filled earlier but shows below the clubs, because its place on the card
    // is set by when it is added, not by when it is made.
    card.Add(top).Add(ratings);
    using Pair = MatchScreens::MatchStatistics::Pair;
    // Pairs a caption with the panel field that its row fills. The fields are held by pointer
    // because the loop below assigns to them; the order here is the order on screen.
    const std::pair<std::string_view, Pair*> figures[] = {
        {"POSSESSION", &stats.possessionText},
        {"PASSES", &stats.passingCount},
        {"SUCCESSFUL PASSES", &stats.succesfulPassingCountText},
        {"PASS ACCURACY", &stats.passingPercentageText},
        {"ATTEMPTS", &stats.attemptCountText},
        {"ON TARGET", &stats.succesfulAttemptCountText},
        {"DISTANCE", &stats.totalDistanceText},
        {"CORNERS", &stats.cornersCountText},
        {"BALL WINNING", &stats.ballWinningCountText},
    };
    for (size_t r = 0; r < std::size(figures); ++r) {
        Ui::Node row = Ui::Row(6).Prefer(-1, 18);
        row.Get<Engine::RowLayout>().expandWidth = true;
        // Rows 0, 2, 4, 6 and 8 get a band, so the nine figures both start and end on a shaded
        // row.
        if (r % 2 == 0) row.Background(Engine::Math::Lerp(c.navy, c.navyLight, 0.35f));
        // The two number columns have a fixed width and the caption takes what is left, so figures
        // line up from row to row whatever the caption's length.
        Ui::Node home = ScreenKit::Label("", 13, true).Align(Align::Center).Prefer(110, 18).Flexible(0, 0);
        Ui::Node caption = ScreenKit::Label(figures[r].first, 12).Align(Align::Center).Prefer(200, 18).Flexible(1, 0);
        Ui::Node away = ScreenKit::Label("", 13, true).Align(Align::Center).Prefer(110, 18).Flexible(0, 0);
        row.Add(home).Add(caption).Add(away);
        card.Add(row);
        *figures[r].second = {TextOf(home), TextOf(away)};
    }
    card.Add(Ui::Box("Gap").Prefer(-1, 4));
    Ui::Node buttons = Ui::Row(8).Prefer(-1, 44);
    buttons.Get<Engine::RowLayout>().childAlignment = Align::Center;
    MatchScreens::MatchStatistics* panel = &stats;
    Ui::Node quit =
        Themed::PrimaryButton("BACK TO MENU", [panel] { panel->QuitMatch(); }).Name("QuitMatch").Prefer(220, 44);
    buttons.Add(quit);
    card.Add(buttons);
    SnapFirst(root, quit);
    stats.quitMatchButton = Ref<Engine::GameObject>(&quit.Object());
    // Starts hidden even though the cursor's target is set to it above; the panel holds the object
    // through quitMatchButton and so can bring it up.
    quit.Object().SetActive(false);
    root.Object().SetActive(true);
}

}  // namespace

Engine::GameObject& BuildMatchBundle(Engine::Transform* parent) {
    // Has to come before the builders: the line-ups create their squad rows from a template while
    // the bundle is still being built.
    RegisterRowTemplates();
    Engine::GameObject& bundle = Engine::GameObject::Create("MatchUI");
    if (parent) bundle.GetTransform().SetParent(parent, false);
    // Every match brings its own on-screen controls: leaving one destroys them.
    bundle.AddComponent<Morwick::Input::MobileInputLoader>();
    // Overlays stay under the on-screen controls' canvas; the full pages go above it.
    Ui::Node overlays = CanvasUnder(bundle, "MatchOverlays", 30);
    Ui::Node pages = CanvasUnder(bundle, "MatchPages", 60);
    BuildLiveScoreboard(overlays);
    // The pop-ups share one group, which the pause panel hides while it shows.
    Ui::Node popups = Ui::Box("Popups").Stretch().Group(1.0f);
    // Added after the scoreboard and before the tactics, which sets the drawing order of the three
    // within the overlay canvas.
    overlays.Add(popups);
    BuildInfoBoard(popups);
    BuildLiveStatistics(popups);
    BuildTactics(overlays);
    BuildUpcoming(pages);
    BuildPause(pages, popups);
    BuildStatistics(pages);
    return bundle;
}

}  // namespace Morwick::UI::Screens
