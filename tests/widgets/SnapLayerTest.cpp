#include "WidgetsTestSupport.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "widgets/gamepad/GamepadClick.hpp"
#include "widgets/gamepad/SnapLayer.hpp"
#include "widgets/panels/Panel.hpp"

using namespace Morwick::UI;
using namespace Morwick::UI::GamepadInput;
using WidgetsTest::Spot;

namespace {

class SnapLayerTest : public WidgetsTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        snap = &Engine::GameObject::Create("Snap").AddComponent<SnapManager>();
    }
    /// A panel on `layer` holding spots at the given points, and one nested layer's spot that is not its own.
    Panel& MakeScreen(const char* name, uint8_t layer, std::vector<Engine::Vector2> points, std::vector<Spot*>& spots) {
        Engine::GameObject& object = Engine::GameObject::Create(name, nullptr, false);
        Engine::GameObject& view = Engine::GameObject::Create("View", &object.GetTransform(), false);
        for (Engine::Vector2 at : points) {
            Engine::GameObject& child = Engine::GameObject::Create("Spot", &view.GetTransform());
            spots.push_back(&child.AddComponent<Spot>());
            spots.back()->at = at;
        }
        Panel& panel = object.AddComponent<Panel>();
        panel.canvasGroup = Engine::Ref<Engine::CanvasGroup>(&view.AddComponent<Engine::CanvasGroup>());
        auto& snapLayer = object.AddComponent<SnapLayer>();
        snapLayer.layer = layer;
        snapLayer.snapAtAppears = {Engine::Ref<Engine::GameObject>(&spots.front()->Owner())};
        object.SetActive(true);
        return panel;
    }
    SnapManager* snap = nullptr;
};

TEST_F(SnapLayerTest, APanelRegistersItsElementsWhenShownAndHandsTheCursorBackWhenHidden) {
    std::vector<Spot*> menu, dialog;
    Panel& menuPanel = MakeScreen("Menu", 1, {{100, 100}, {400, 100}}, menu);
    Panel& dialogPanel = MakeScreen("Dialog", 4, {{250, 300}}, dialog);

    // Elements of a nested layer belong to it, not to the panel around it.
    Engine::GameObject& inner = Engine::GameObject::Create("Inner", &menu.front()->Owner().GetTransform());
    inner.AddComponent<SnapLayer>().disableAutoRegistering = true;
    Engine::GameObject::Create("Deep", &inner.GetTransform()).AddComponent<Spot>();
    EXPECT_EQ(menuPanel.Owner().GetComponent<SnapLayer>()->Elements().size(), 2u);

    menuPanel.Appear();
    Frames(1);
    EXPECT_EQ(snap->ActiveLayer(), 1);
    EXPECT_EQ(snap->CurrentPointed(), menu[0]);
    Fire("Navigate", {0, 0});
    Fire("Navigate", {1, 0});
    Frames(1);
    EXPECT_EQ(snap->CurrentPointed(), menu[1]);

    dialogPanel.Appear();
    EXPECT_EQ(snap->ActiveLayer(), 4);
    EXPECT_EQ(snap->CurrentPointed(), dialog[0]);
    dialogPanel.Disappear();
    EXPECT_EQ(snap->ActiveLayer(), 1);
    EXPECT_EQ(snap->CurrentPointed(), menu[1]);  // Where the cursor was before the dialog.
}

TEST_F(SnapLayerTest, TheNewestClickRelayTakesEveryPressAndClicksOnlyOnTheActiveLayer) {
    std::vector<Spot*> menu, dialog;
    Panel& menuPanel = MakeScreen("Menu", 1, {{100, 100}}, menu);
    Panel& dialogPanel = MakeScreen("Dialog", 3, {{100, 300}}, dialog);
    dialogPanel.dontDisableWhenDisappear = true;  // Its relay stays enabled while hidden.
    menuPanel.Appear();
    dialogPanel.Appear();
    menu[0]->Owner().AddComponent<Navigation::GamepadClick>();
    Frames(1);
    dialog[0]->Owner().AddComponent<Navigation::GamepadClick>();
    Frames(1);
    dialogPanel.Disappear();  // Only the menu's layer is active now.

    EXPECT_TRUE(Fire("Approve", {1, 0}));
    EXPECT_EQ(dialog[0]->clicks, 0);  // Its element is not on the active layer...
    EXPECT_EQ(menu[0]->clicks, 0);    // ...and the older relay never hears the press.
    dialog[0]->Owner().GetComponent<Navigation::GamepadClick>()->SetEnabled(false);
    EXPECT_TRUE(Fire("Approve", {1, 0}));
    EXPECT_EQ(menu[0]->clicks, 1);
    EXPECT_FALSE(Fire("Approve", {0.5f, 0}));  // Not a full press: passed on.
}

}  // namespace
