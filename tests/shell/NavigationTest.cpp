// Gamepad and keyboard on the main menu: the focus steps to the control lying that way, and Submit presses it.
#include "ShellFixture.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiSystem.hpp"
#include "shell/navigation/MenuNavigator.hpp"
#include "shell/scenes/ShellScenes.hpp"

using namespace Morwick::Shell;
using Engine::EventSystem;
using Engine::Vector2;

// Loads the real main menu at a fixed screen size and moves the focus through MenuNavigator,
// without any input device. The focus belongs to EventSystem and outlasts a single step, so each
// move starts where the last one ended.
class NavigationTest : public ShellTest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Engine::Screen::Set(1280, 720, 1.0f);
        Engine::UiSystem::Install();
        RegisterScenes();
        Engine::World::LoadSceneNow("MainMenu");
        Frames(2);
        navigator = Engine::World::FindObjectOfType<MenuNavigator>();
    }
    void TearDown() override {
        // The focus is reached through static calls and is not part of this fixture, so it is
        // cleared here rather than left to the next test.
        EventSystem::Reset();
        Engine::UiSystem::Uninstall();
        ShellTest::TearDown();
    }
    std::string Focused() const { return EventSystem::Focused() ? EventSystem::Focused()->Name() : ""; }
    MenuNavigator* navigator = nullptr;
};

TEST_F(NavigationTest, StepsGoToTheNeighbourThatWayAndStopAtTheEdge) {
    ASSERT_NE(navigator, nullptr);
    struct Step {
        Vector2 direction;
        const char* focused;
    };
    // Positive y is up: {0, 1} leads from the cards to the profile chip, {0, -1} down to the
    // bottom row. The repeated GoalKeeperMode is the right edge, where a further step changes
    // nothing.
    const Step steps[] = {
        {{1, 0}, "ChampionMode"},  // The first step only focuses the first card.
        {{1, 0}, "PaneltyMode"},  {{1, 0}, "GoalKeeperMode"}, {{1, 0}, "GoalKeeperMode"}, {{0, -1}, "ExitGame"},
        {{-1, 0}, "MoreGames"},   {{0, 1}, "PaneltyMode"},    {{-1, 0}, "ChampionMode"},  {{0, 1}, "OpenProfile"},
    };
    for (const Step& step : steps) {
        navigator->Move(step.direction);
        EXPECT_EQ(Focused(), step.focused) << step.direction.x << "," << step.direction.y;
    }
    // The last step left the focus on OpenProfile, so that is what Submit presses.
    EventSystem::Submit();
    Frames(1);
    EXPECT_TRUE(Engine::World::FindRoot("ProfileCanvas")->ActiveSelf()) << "Submit pressed the profile chip";
}
