// The rows the match bundle's screens pool: built on demand under their list, hidden until shown.
#include "engine/assets/Templates.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Layout.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/panels/ScoreboardScorerMember.hpp"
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

// "37'  Kovalec-Bilić": the minute in the accent colour, then the name.
Engine::GameObject& BuildScorerRow(Engine::Transform* parent) {
    const ThemeColors& c = Theme::Colors();
    Ui::Node row = Ui::Row(6).Name("ScorerRow").Prefer(-1, 16);
    row.Get<Engine::RowLayout>().expandWidth = true;
    Ui::Node minute = ScreenKit::Label("", 12, true).TextColor(c.accent).Align(Align::Right).Prefer(30, 16);
    Ui::Node name = ScreenKit::Label("", 12).Align(Align::Left).Prefer(110, 16).Flexible(1, 0);
    row.Add(minute).Add(name);
    auto& member = row.Object().AddComponent<Events::ScoreboardScorerMember>();
    member.TargetElement = Ref<InteractiveUIElement>(&Element(row));
    member.scorerNameText = TextOf(name);
    member.minuteText = TextOf(minute);
    if (parent) row.Object().GetTransform().SetParent(parent, false);
    return row.Object();
}

}  // namespace

void RegisterRowTemplates() { Engine::Templates::Register(std::string(ScorerRowKey), BuildScorerRow); }

}  // namespace Morwick::UI::Screens
