/*
 * Tests tab groups: a manager holds the current index, its members show which tab is selected, and
 * a stepper turns gamepad presses into index changes. Tests move a group by firing Left or Right,
 * by clicking a member or by setting the index, then read back the index, the selection flags and
 * the callback's calls. The last two tests add what hangs on a group: the panel that goes with the
 * index, and the snap layer that decides whether a press may step.
 */
#include "WidgetsTestSupport.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "widgets/gamepad/SnapLayer.hpp"
#include "widgets/navigation/NavigationGamepadInput.hpp"
#include "widgets/navigation/NavigationManager.hpp"

using namespace Morwick::UI;
using namespace Morwick::UI::Navigation;

namespace {

class NavigationTest : public WidgetsTest::WorldTest {
protected:
    /// A group of `count` tabs below one object, with its gamepad stepper.
    NavigationManager& MakeGroup(int count, const char* name = "Tabs") {
        // Created inactive and switched on at the end, so the group comes alive with its tabs,
        // manager and stepper all in place.
        Engine::GameObject& object = Engine::GameObject::Create(name, nullptr, false);
        for (int i = 0; i < count; ++i) {
            Engine::GameObject& tab = Engine::GameObject::Create("Tab" + std::to_string(i), &object.GetTransform());
            tab.AddComponent<NavigationMember>();
        }
        auto& group = object.AddComponent<NavigationManager>();
        object.AddComponent<NavigationGamepadInput>();
        object.SetActive(true);
        return group;
    }
    // One flag per member in the group's order, so a single comparison shows both which tab is
    // selected and that no other is.
    static std::vector<bool> Selected(const NavigationManager& group) {
        std::vector<bool> out;
        for (const auto& member : group.Members()) out.push_back(member.Get()->IsCurrentlySelected());
        return out;
    }
};

TEST_F(NavigationTest, LeftAndRightWrapRoundTheEnds) {
    NavigationManager& group = MakeGroup(3);
    std::vector<int> heard;
    group.OnNavigationUpdate = [&heard](int index) { heard.push_back(index); };
    group.SetIndex(2);
    // From the last of three tabs Right goes round to 0, and Left then goes back to 2. Fire
    // returns true because the group took the press.
    EXPECT_TRUE(Fire("Right", {1, 0}));
    EXPECT_EQ(group.CurrentIndex(), 0);
    EXPECT_EQ(Selected(group), (std::vector<bool>{true, false, false}));
    // Carries the same value as the press to the right: the direction comes from the action's
    // name.
    Fire("Left", {1, 0});
    EXPECT_EQ(group.CurrentIndex(), 2);
    EXPECT_EQ(heard, (std::vector<int>{2, 0, 2}));  // Silent steps are not heard.
}

TEST_F(NavigationTest, IndicesAreLimitedAndAnEmptyGroupSelectsNothing) {
    NavigationManager& group = MakeGroup(3);
    // Too high an index stops at the last tab, 2. Below zero it stops at -1, which stands for no
    // selection, not at the first tab.
    group.SetIndex(7);
    EXPECT_EQ(group.CurrentIndex(), 2);
    group.SetIndex(-5);
    EXPECT_EQ(group.CurrentIndex(), -1);
    EXPECT_EQ(Selected(group), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group.GetActiveMember(), nullptr);

    // Destroys the first group, so its reference must not be used from here on, and its stepper
    // cannot take the press meant for the empty one.
    Engine::World::Clear();
    NavigationManager& empty = MakeGroup(0, "Empty");
    // With no tabs there is nothing to wrap round, and the index has to stay at -1.
    Fire("Right", {1, 0});
    EXPECT_EQ(empty.CurrentIndex(), -1);
}

TEST_F(NavigationTest, TheActiveTabCannotBePressedAgainUnlessAllowed) {
    NavigationManager& group = MakeGroup(2);
    int chosen = 0;
    group.OnNavigationUpdate = [&chosen](int) { ++chosen; };
    NavigationMember& first = *group.Members()[0].Get();
    // The first click selects the tab and makes it not interactable, so the second click changes
    // nothing and the count stays at 1.
    first.OnPointerClick({});
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(first.IsInteractable());
    first.OnPointerClick({});
    EXPECT_EQ(chosen, 1);

    NavigationMember& second = *group.Members()[1].Get();
    // Lets the active tab be pressed again, so both clicks below are reported: 1 + 2 = 3.
    second.disableSingleForcing = true;
    second.OnPointerClick({});
    second.OnPointerClick({});
    EXPECT_EQ(chosen, 3);
    EXPECT_TRUE(first.IsInteractable());  // No longer the active one.
}

TEST_F(NavigationTest, ACategoryShowsThePanelOfTheIndexAndSkipsEmptyEntries) {
    NavigationManager& group = MakeGroup(3);
    auto& category = group.Owner().AddComponent<NavigationCategory>();
    std::vector<Panel*> panels;
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& object = Engine::GameObject::Create("Page");
        Engine::GameObject& view = Engine::GameObject::Create("View", &object.GetTransform(), false);
        Panel& panel = object.AddComponent<Panel>();
        panel.canvasGroup = Engine::Ref<Engine::CanvasGroup>(&view.AddComponent<Engine::CanvasGroup>());
        panels.push_back(&panel);
    }
    category.navigationManager = Engine::Ref<NavigationManager>(&group);
    // Entries go by tab index, so the second page belongs to tab 2 and tab 1 has none.
    category.panels = {Engine::Ref<Panel>(panels[0]), {}, Engine::Ref<Panel>(panels[1])};
    // The category was added to an active object while its manager and panels were still unset.
    // Switching it off and on lets it start again with both filled in.
    category.SetEnabled(false);
    category.SetEnabled(true);

    group.SetIndex(0);
    EXPECT_TRUE(panels[0]->IsActive());
    group.SetIndex(2);
    EXPECT_FALSE(panels[0]->IsActive());
    EXPECT_TRUE(panels[1]->IsActive());
    // An empty entry still hides the panel that was showing; it just shows nothing in its place.
    group.SetIndex(1);
    EXPECT_FALSE(panels[0]->IsActive());
    EXPECT_FALSE(panels[1]->IsActive());
}

TEST_F(NavigationTest, TheNewestGroupTakesThePressesAndStepsOnlyOnTheActiveLayer) {
    auto& snap = Engine::GameObject::Create("Snap").AddComponent<GamepadInput::SnapManager>();
    NavigationManager& lower = MakeGroup(3, "Lower");
    NavigationManager& upper = MakeGroup(3, "Upper");
    // Puts the upper group on layer 2, which is not active until its tabs are registered below.
    auto& layer = upper.Owner().AddComponent<GamepadInput::SnapLayer>();
    layer.layer = 2;
    // Both start on a real tab, so a press that reached the wrong group would show as an index of
    // 1.
    lower.SetIndexSilent(0);
    upper.SetIndexSilent(0);

    Fire("Right", {1, 0});
    EXPECT_EQ(upper.CurrentIndex(), 0);  // Its layer is not the active one, yet it took the press.
    EXPECT_EQ(lower.CurrentIndex(), 0);

    std::vector<GamepadInput::ISnappable*> tabs;
    for (const auto& member : upper.Members()) tabs.push_back(member.Get());
    // Registering the tabs for layer 2 makes that layer active. The check follows with no frame in
    // between, so the task must get that far as soon as it starts.
    Engine::Tasks::Start(GamepadInput::SnapManager::Register(tabs, 2, {}));
    ASSERT_EQ(snap.ActiveLayer(), 2);
    Fire("Right", {1, 0});
    EXPECT_EQ(upper.CurrentIndex(), 1);
    EXPECT_EQ(snap.CurrentPointed(), upper.Members()[1].Get());  // The cursor follows the step.
}

}  // namespace
