// The pointer over the controlled player: a screen canvas whose first child, the arrow, the listener
// places on the screen every frame. It never takes a touch, so the controls under it keep working.
#include "engine/assets/Templates.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "match/input/TeamInputListener.hpp"

namespace Morwick::MatchEngine::Input {

namespace {

Engine::GameObject& BuildPointer(Engine::Transform* parent) {
    namespace Ui = Engine::Ui;
    const Ui::Style& style = Ui::CurrentStyle();
    Engine::Canvas::Settings settings;
    settings.sortOrder = 25;  // Under the match's overlays, the on-screen controls and the panels.
    Ui::Node root = Ui::Canvas(TeamInputListener::PointerTemplate, settings);
    if (parent) root.Object().GetTransform().SetParent(parent, false);
    root.Group(1.0f, false, false);

    // A chevron in the accent colour, outlined so it reads on grass and stands alike.
    Ui::Node arrow = Ui::Box("Arrow").Anchor(Engine::Align::BottomLeft).Pivot(Engine::Vector2(0.5f, 0.0f)).Size(28, 28);
    arrow.Add(Ui::Text("V", 24.0f)
                  .Bold()
                  .Stretch()
                  .Align(Engine::Align::Center)
                  .TextColor(style.accent)
                  .Outline(Engine::Color(0.0f, 0.0f, 0.0f, 0.8f), 1.5f));
    root.Add(arrow);
    arrow.Object().SetActive(false);  // Shown once placed over a player.
    return root.Object();
}

}  // namespace

void TeamInputListener::RegisterPointerTemplate() { Engine::Templates::Register(PointerTemplate, BuildPointer); }

}  // namespace Morwick::MatchEngine::Input
