/*
 * Assembles node trees in the theme's colours and hangs the game's own components on them. Round
 * and MakeSnappable are the shared steps that give a node its sliced piece and make it reachable
 * by the cursor. The composite controls keep raw pointers to their own parts inside callbacks, so
 * a part must not be destroyed apart from its control. Page and Tabs configure their components
 * while the object is inactive and wake it last. Page attaches itself to its parent; the other
 * controls are returned for the caller to add.
 */
#include "widgets/theme/Themed.hpp"

#include <memory>
#include <utility>

#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "widgets/gamepad/SnapLayer.hpp"
#include "widgets/gamepad/SnapManager.hpp"
#include "widgets/interactive/ImageFiller.hpp"
#include "widgets/interactive/InteractiveSelector.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"
#include "widgets/interactive/Selector.hpp"
#include "widgets/navigation/NavigationManager.hpp"
#include "widgets/panels/Panel.hpp"
#include "widgets/theme/Theme.hpp"

namespace Morwick::UI::Themed {

namespace Ui = Engine::Ui;
using Engine::Align;
using Engine::Color;
using Engine::Vector2;

namespace {
std::shared_ptr<Engine::Texture> PieceTexture(std::string_view name) {
    // Images take a mutable texture but never change it; assets are shared as const.
    return std::const_pointer_cast<Engine::Texture>(Theme::Piece(name));
}

/// Rounds a control with a sliced white piece, tinted by its state as before.
void Round(Ui::Node& node, std::string_view piece) {
    // Keeps an Image that is already on the node and adds one only when there is none, so calling
    // this after Background or on a toolkit button restyles the existing one.
    auto& image = node.Object().GetComponent<Engine::Image>() ? *node.Object().GetComponent<Engine::Image>()
                                                              : node.Object().AddComponent<Engine::Image>();
    // Without the texture the image is left as it was, so a missing asset costs the rounded
    // corners and not the control.
    if (auto texture = PieceTexture(piece)) {
        image.SetTexture(texture);
        image.SetType(Engine::Image::Type::Sliced);
        // A button's border is 26 texture pixels, which the scale of 0.5 below brings to 13
        // points.
        image.SetBorder(Theme::PieceBorder(piece));
        image.SetBorderScale(0.5f);  // The pieces are drawn at twice the point size.
    }
}

/// A box spanning a part of its parent: anchors apart, nothing added to their span.
Ui::Node Span(std::string name, Vector2 min, Vector2 max) {
    // Stretch comes first and the anchors then narrow it. Equal y values in min and max give a box
    // with no height of its own, which Tabs uses for its underline and then sizes by hand.
    Ui::Node node = Ui::Box(std::move(name)).Stretch();
    node.Anchor(min, max);
    return node;
}

/// Lets the snap cursor land on a control and the interface sounds hear it.
void MakeSnappable(Ui::Node& node) {
    node.Object().AddComponent<Engine::CanvasGroup>();
    node.Object().AddComponent<InteractiveUIElement>();
}

Animators::UIAnimation Fade(Engine::CanvasGroup& group, float target) {
    Animators::UIAnimation fade;
    // The name follows from the target alone: 1 gives the appearing one, 0 the disappearing one.
    fade.Name = target > 0.5f ? "AppearAnimation" : "DisappearAnimation";
    fade.PlayAlphaAnimation = true;
    fade.CanvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    // Alpha per second: 1 / 0.2 = 5 with the theme's value, so a full sweep between 0 and 1 lasts
    // 0.2 seconds.
    fade.AlphaSpeed = 1.0f / Theme::Sizes().fadeSeconds;
    fade.TargetAlpha = target;
    return fade;
}
}  // namespace

PageParts Page(const Ui::Node& parent, std::string name, Vector2 size, uint8_t layer) {
    Ui::Node root = Ui::Box(name).Stretch();
    Ui::Node(parent).Add(root);
    Ui::Node view = Ui::Box("View").Stretch().Group(1.0f);
    root.Add(view);
    Ui::Node card = Ui::Box("Card").Anchor(Align::Center).Size(size.x, size.y);
    card.Background(Theme::Colors().navy);
    Round(card, "panel");
    card.Column(Theme::Sizes().spacing,
                {Theme::Sizes().padding, Theme::Sizes().padding, Theme::Sizes().padding, Theme::Sizes().padding});
    view.Add(card);

    // The group sits on the view and not on the root, since Panel switches off the object that
    // owns its group when hidden. On the root that would disable the panel as well and end its bus
    // subscription.
    auto& group = view.Get<Engine::CanvasGroup>();
    root.Object().SetActive(false);  // Set up before it wakes.
    auto& panel = root.Object().AddComponent<Panel>();
    panel.canvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    // Both directions drive the same group, so Panel has to stop one before it plays the other.
    panel.appearAnimation = {Fade(group, 1.0f)};
    panel.disappearAnimation = {Fade(group, 0.0f)};
    panel.appearSoundId = "PANEL_APPEAR";
    panel.disappearSoundId = "PANEL_DISAPPEAR";
    auto& snapLayer = root.Object().AddComponent<GamepadInput::SnapLayer>();
    snapLayer.layer = layer;
    // The view starts off to match a new panel, whose IsActive is false; Appear switches it on.
    // The root goes back on right after, so the panel itself is enabled and can hear the bus.
    view.Object().SetActive(false);
    root.Object().SetActive(true);
    // The panel and layer pointers are borrowed from the root object and are valid only as long as
    // it lives.
    return {root, card, &panel, &snapLayer};
}

Ui::Node Button(std::string_view label, std::function<void()> onClick) {
    Ui::Node node = Ui::Button(label, std::move(onClick));
    Round(node, "button");
    MakeSnappable(node);
    return node;
}

Ui::Node PrimaryButton(std::string_view label, std::function<void()> onClick) {
    // The shape, snapping and sounds come from Button; only the tints and the label colour differ.
    Ui::Node node = Button(label, std::move(onClick));
    auto& button = node.Get<Engine::Button>();
    const Color accent = Theme::Colors().accent;
    button.tints.normal = accent;
    // Hover moves 35% of the way to white and focus 20%, so the two stay distinguishable.
    button.tints.hover = Engine::Math::Lerp(accent, Color(1.0f), 0.35f);
    // Darkens by a quarter: an accent channel of 1.0 drops to 0.75. The black end has alpha 1, so
    // the pressed button stays opaque.
    button.tints.pressed = Engine::Math::Lerp(accent, Color(0, 0, 0, 1), 0.25f);
    button.tints.focused = Engine::Math::Lerp(accent, Color(1.0f), 0.2f);
    node.TextColor(Theme::Colors().navyDeep);
    return node;
}

Ui::Node OptionRow(std::string_view label, std::vector<std::string> options, int selected,
                   std::function<void(int)> onChanged) {
    const ThemeSizes& s = Theme::Sizes();
    const ThemeColors& c = Theme::Colors();
    // Arrows at the row's two ends with the caption over the value between them: the arrows stay clear of
    // the buttons under a list of rows, so the cursor's left and right keep to the row it is on.
    Ui::Node row = Ui::Row(s.spacing).Name(std::string(label)).Prefer(-1, s.touchTarget).Fit(false, false);
    row.Get<Engine::RowLayout>().expandWidth = true;
    auto& selector = row.Object().AddComponent<Selector>();
    // Read here because options is moved into the callback further down; counted after that, the
    // list would be empty.
    selector.Max = static_cast<int>(options.size());

    // The only flexible child of the row, so it takes the width the two fixed arrows leave over.
    Ui::Node middle = Ui::Box("Middle").Prefer(150, s.touchTarget).Flexible(1, 0);
    Ui::Node caption = Ui::Text(label, s.minText)
                           .Bold()
                           .Name("Caption")
                           .TextColor(c.accent)
                           .Anchor({0, 1}, {1, 1})
                           .Pivot({0.5f, 1})
                           .Size(0, 15)
                           .Align(Align::Center);
    Ui::Node value = Ui::Text("", s.body).Name("Value").Stretch({0, 0, 0, 13}).Align(Align::Center);
    // At the row's preferred height the inset leaves 44 - 13 = 31 points for the value, and a long
    // option shrinks instead of spilling over the arrows.
    value.Overflow(Engine::Text::Overflow::Shrink);
    middle.Add(caption).Add(value);
    // Raw pointers for the callbacks below: the text and the selector belong to the same row as
    // the arrows that use them, so they share its lifetime.
    Engine::Text* shown = &value.Get<Engine::Text>();
    Selector* select = &selector;
    // The arrows are for fingers and the mouse; the cursor lands on the row as a whole and steps it sideways.
    // Named after the row, so a tool can tell the arrows of one row from another's.
    Ui::Node back = Ui::Button("<", [select] { select->Back(); }).Name(std::string(label) + "Back");
    Ui::Node next = Ui::Button(">", [select] { select->Next(); }).Name(std::string(label) + "Next");
    Round(back, "button");
    Round(next, "button");
    row.Object().AddComponent<Utilities::InteractiveSelector>().selector = Engine::Ref<Selector>(select);
    back.Size(s.touchTarget, s.touchTarget);
    next.Size(s.touchTarget, s.touchTarget);
    back.Prefer(s.touchTarget, s.touchTarget).Flexible(0, 0);
    next.Prefer(s.touchTarget, s.touchTarget).Flexible(0, 0);
    row.Add(back).Add(middle).Add(next);

    // An index outside the list leaves the text alone, but onChanged still receives it.
    selector.OnSelectionUpdate = [shown, options = std::move(options), onChanged = std::move(onChanged)](int index) {
        if (index >= 0 && index < static_cast<int>(options.size())) shown->SetText(options[static_cast<size_t>(index)]);
        if (onChanged) onChanged(index);
    };
    // The selector is set up first and the callback is then invoked by hand, which fills in the
    // value text. As a result onChanged hears the starting index before the row is returned, so
    // whatever it uses must be ready by then.
    selector.SetSelectedSilent(selected);
    selector.updateSilently = false;
    // With no options the range check in the callback fails for every index, so the dash stays on
    // screen.
    shown->SetText(selector.Max > 0 ? "" : "-");
    selector.OnSelectionUpdate(selector.CurrentSelected());
    return row;
}

Ui::Node FillBar(std::string_view label, float value) {
    const ThemeSizes& s = Theme::Sizes();
    const ThemeColors& c = Theme::Colors();
    // Laid out as an option row is (label column, then the rest), so bars and choices line up on a page.
    Ui::Node row = Ui::Row(s.spacing).Name(std::string(label)).Prefer(-1, 28).MinSize(-1, 28);
    row.Get<Engine::RowLayout>().expandWidth = true;
    row.Add(Ui::Text(label, s.caption).Align(Align::Left).Prefer(120, 28).Flexible(0, 0));
    Ui::Node lane = Ui::Box("Lane").Prefer(100, 28).Flexible(1, 0);
    // Insets of 10 points on two sides of the 28-point lane leave a strip 28 - 20 = 8 points high.
    Ui::Node track = Ui::Box("Track").Stretch({0, 10, 0, 10});
    track.Background(c.navyDeep);
    // A filled image is cut, not sliced: the bar is a plain broadcast-style strip.
    Ui::Node fill = Ui::Box("Fill").Stretch();
    fill.Background(c.accent);
    auto& image = fill.Get<Engine::Image>();
    image.SetType(Engine::Image::Type::Filled);
    image.SetFill(Engine::Image::FillMethod::Horizontal, Engine::Image::FillOrigin::Left);
    track.Add(fill);
    lane.Add(track);
    row.Add(lane);
    // The value is a share of 1, so 0.82 reads 82. This text is written once: later changes
    // through the filler reach the image, not the number.
    const int shown = Engine::Math::RoundToInt(value * 100.0f);
    row.Add(Ui::Text(std::to_string(shown), s.body).Bold().Align(Align::Right).Prefer(40, 28).Flexible(0, 0));

    auto& filler = fill.Object().AddComponent<Utilities::ImageFiller>();
    filler.fillerImage = Engine::Ref<Engine::Image>(&image);
    // The colour runs from navyLight at 0 to the accent at 0.6 and stays there, so a bar at 0.3 is
    // halfway between the two.
    filler.fillAmountGradient = Engine::Gradient({{0.0f, c.navyLight}, {0.6f, c.accent}, {1.0f, c.accent}});
    // Comes last, once the filler has the image and gradient it works with.
    filler.SetFloat(value);
    return row;
}

Ui::Node Tabs(const std::vector<std::string>& labels, int selected, std::function<void(int)> onChanged) {
    const ThemeSizes& s = Theme::Sizes();
    const ThemeColors& c = Theme::Colors();
    Ui::Node row = Ui::Row(4).Name("Tabs").Prefer(-1, s.touchTarget);
    row.Get<Engine::RowLayout>().expandWidth = true;  // Tabs share the width.
    row.Object().SetActive(false);                    // The group collects its members when it wakes.
    for (const std::string& label : labels) {
        Ui::Node tab = Ui::Box(label).Prefer(120, s.touchTarget).Flexible(1, 0);
        tab.Background(c.navyDeep);
        Round(tab, "square");
        Ui::Node text = Ui::Text(label, s.body).Bold().Stretch().Align(Align::Center);
        tab.Add(text);
        Ui::Node bar = Span("Underline", Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f)).Pivot({0.5f, 0});
        // Both anchors lie on the tab's bottom edge and the pivot is at the bottom, so the 4
        // points of height grow upward into the tab.
        bar.Rect().SetSizeDelta({0.0f, 4.0f});
        bar.Background(c.accent);
        tab.Add(bar);
        tab.Object().AddComponent<Engine::CanvasGroup>();
        auto& member = tab.Object().AddComponent<Navigation::NavigationMember>();
        Engine::Image* back = &tab.Get<Engine::Image>();
        Engine::GameObject* underline = &bar.Object();
        Engine::Text* caption = &text.Get<Engine::Text>();
        underline->SetActive(false);
        // The handlers hold raw pointers to parts of this tab, so they are connected under the
        // tab's own member rather than under anything that could outlive it.
        const Engine::Ref<Engine::Object> life(&member);
        // Capturing by value copies the whole ThemeColors although c is a reference here, so each
        // handler carries its own colours.
        member.onActive.Connect(life, [=] {
            back->SetColor(c.navyLight);
            underline->SetActive(true);
            caption->SetColor(c.accent);
        });
        member.onDeactive.Connect(life, [=] {
            back->SetColor(c.navyDeep);
            underline->SetActive(false);
            caption->SetColor(c.white);
        });
        // Hover colours apply only to tabs that are not selected, so passing the pointer over the
        // active tab does not undo its highlight.
        member.onHover.Connect(life, [=, m = &member] {
            if (!m->IsCurrentlySelected()) back->SetColor(Engine::Math::Lerp(c.navyDeep, c.navyLight, 0.6f));
        });
        member.onUnHover.Connect(life, [=, m = &member] {
            if (!m->IsCurrentlySelected()) back->SetColor(c.navyDeep);
        });
        row.Add(tab);
    }
    auto& group = row.Object().AddComponent<Navigation::NavigationManager>();
    group.onSelectSoundId = "TAB_SELECT";
    // Has to be set before the row wakes, since it names the tab to select at that moment.
    group.selectOnAwake = selected;
    row.Object().SetActive(true);
    // Attached after the row wakes, so a selection made during waking does not reach onChanged.
    // Callers show the first tab's content themselves.
    if (onChanged) group.OnNavigationUpdate = std::move(onChanged);
    return row;
}

Ui::Node SnapCursor() {
    Engine::Canvas::Settings settings;
    settings.sortOrder = 100;  // Above every screen.
    Ui::Node canvas = Ui::Canvas("GamepadCursor", settings);
    Ui::Node frame = Ui::Box("Cursor").Anchor(Align::BottomLeft).Size(100, 44);
    frame.Background(Theme::Colors().accent);
    Round(frame, "panel_outline");
    // The frame lies over the control it marks, so it must not catch the pointer meant for that
    // control.
    frame.Get<Engine::Image>().SetRaycastTarget(false);
    canvas.Add(frame);
    canvas.Object().SetActive(false);  // Shown by the cursor while it is on.
    // With no current manager the canvas is still built and returned, switched off.
    if (auto* snap = GamepadInput::SnapManager::Current()) {
        snap->gamepadCursorPanel = Engine::Ref<Engine::GameObject>(&canvas.Object());
        snap->gamepadCursor = Engine::Ref<Engine::RectTransform>(&frame.Rect());
    }
    return canvas;
}

}  // namespace Morwick::UI::Themed
