// The rows the match bundle's screens pool: built on demand under their list, hidden until shown.
#include "engine/assets/Templates.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Layout.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/panels/ScoreboardScorerMember.hpp"
#include "screens/panels/TeamPresentation.hpp"
#include "screens/scenes/Screens.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"
#include "widgets/theme/Theme.hpp"

namespace Morwick::UI::Screens {
namespace Ui = Engine::Ui;
using Engine::Align;
template <class T>
using Ref = Engine::Ref<T>;

namespace {

Ref<Engine::Text> TextOf(const Ui::Node& node) { return Ref<Engine::Text>(&node.Get<Engine::Text>()); }

// A row that shows and hides by its own fades, never touched by a pointer.
InteractiveUIElement& Element(Ui::Node& row) {
    row.Group(0.0f, false, false);
    auto& element = row.Object().AddComponent<InteractiveUIElement>();
    auto& group = row.Get<Engine::CanvasGroup>();
    element.canvasGroup = Ref<Engine::CanvasGroup>(&group);
    element.isInteractionEverEnabled = false;
    element.appearAnimation = {ScreenKit::Fade(group, 1.0f)};
    element.disappearAnimation = {ScreenKit::Fade(group, 0.0f)};
    return element;
}

// "37'  Kovalec-Bilić" in the away column; the home column mirrors it, "Kovalec-Bilić  37'", so both lists
// lean toward the score between them.
Engine::GameObject& BuildScorerRow(Engine::Transform* parent) {
    const ThemeColors& c = Theme::Colors();
    const auto* column = parent ? parent->Owner().GetComponent<Events::ScorerColumn>() : nullptr;
    const bool mirrored = column && column->mirrored;
    Ui::Node row = Ui::Row(6).Name("ScorerRow").Prefer(-1, 16);
    row.Get<Engine::RowLayout>().expandWidth = true;
    Ui::Node minute = ScreenKit::Label("", 12, true)
                          .TextColor(c.accent)
                          .Align(mirrored ? Align::Left : Align::Right)
                          .Prefer(30, 16)
                          .Flexible(0, 0);
    Ui::Node name =
        ScreenKit::Label("", 12).Align(mirrored ? Align::Right : Align::Left).Prefer(110, 16).Flexible(1, 0);
    if (mirrored) {
        row.Add(name).Add(minute);
    } else {
        row.Add(minute).Add(name);
    }
    auto& member = row.Object().AddComponent<Events::ScoreboardScorerMember>();
    member.TargetElement = Ref<InteractiveUIElement>(&Element(row));
    member.scorerNameText = TextOf(name);
    member.minuteText = TextOf(minute);
    if (parent) row.Object().GetTransform().SetParent(parent, false);
    return row.Object();
}

// "CB_R  Name  84", on the list's full width at the top; the list places it at its player's line.
Engine::GameObject& BuildSquadRow(Engine::Transform* parent) {
    using MatchThemes::TeamPresentation::TeamPresentationSquadPlayer;
    const ThemeColors& c = Theme::Colors();
    constexpr float Height = 16.5f;
    Ui::Node row = Ui::Row(6).Name("SquadRow").Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1});
    row.Get<Engine::RowLayout>().expandWidth = true;  // The ratings line up at the right edge.
    row.Get<Engine::RowLayout>().padding = {6, 0, 6, 0};
    Ui::Node position =
        ScreenKit::Label("", 11, true).TextColor(c.accent).Align(Align::Left).Prefer(40, Height).Flexible(0, 0);
    Ui::Node player = ScreenKit::Label("", 12).Align(Align::Left).Prefer(120, Height).Flexible(1, 0);
    Ui::Node overall = ScreenKit::Label("", 12, true).Align(Align::Right).Prefer(26, Height).Flexible(0, 0);
    row.Add(position).Add(player).Add(overall);
    auto& label = position.Object().AddComponent<SquadPosition>();
    label.positionText = TextOf(position);
    auto& member = row.Object().AddComponent<TeamPresentationSquadPlayer>();
    member.squadPosition = Ref<SquadPosition>(&label);
    member.nameText = TextOf(player);
    member.overallText = TextOf(overall);
    member.overallOutlines = {TextOf(overall)};
    // Ordinary ratings stay plain; from the mid-seventies a green rim grows, and the best wear gold.
    member.overallColorGradient =
        Engine::Gradient({{0.76f, Engine::Color(0.1f, 0.55f, 0.25f, 1.0f)}, {0.84f, c.accent}});
    member.overallOutlineCurve = Engine::KeyframeCurve({{0.74f, 0.0f}, {0.86f, 1.0f}});
    member.overallOutlineSize = 1.0f;
    if (parent) row.Object().GetTransform().SetParent(parent, false);
    row.Rect().SetSizeDelta({0.0f, Height});  // As wide as the list, whatever it measured when built.
    return row.Object();
}

}  // namespace

void RegisterRowTemplates() {
    Engine::Templates::Register(std::string(ScorerRowKey), BuildScorerRow);
    Engine::Templates::Register(std::string(SquadRowKey), BuildSquadRow);
}

}  // namespace Morwick::UI::Screens
