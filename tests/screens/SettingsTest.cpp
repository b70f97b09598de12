// The match settings: what the stored preferences select, what waking writes back, and what a match started
// before the screen woke carries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/Prefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Text.hpp"
#include "screens/settings/MatchSettingsPanel.hpp"

using Morwick::UI::Selector;
using Morwick::UI::Panels::MatchSettingsPanel;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty preference store on disk and panel values put back to their start,
// because those values are static and would otherwise carry over from the test before.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Clear();
        // The process id keeps test runs going on at the same time out of each other's store.
        folder = fs::temp_directory_path() / ("morwick-settings-" + std::to_string(::getpid()));
        // Removes what a crashed run with the same id may have left, since the first-run test
        // relies on finding nothing stored.
        fs::remove_all(folder);
        // A failed ASSERT in SetUp also keeps the test body from running, so no test works without
        // a store.
        ASSERT_TRUE(Engine::Prefs::Open(folder));
        MatchSettingsPanel::ResetValues();
    }
    void TearDown() override {
        // The world goes first, while the store is still open, and the folder only after the store
        // has closed.
        Engine::World::Clear();
        Engine::Prefs::Close();
        fs::remove_all(folder);
    }

    // The screen as a bundle builds it: hidden until woken, selectors and texts wired.
    MatchSettingsPanel& Wake() {
        Engine::GameObject& object = Engine::GameObject::Create("MatchSettings");
        // Keeps the panel from waking while its references are still empty; activating the object
        // at the end wakes it with everything wired.
        object.SetActive(false);
        auto& panel = object.AddComponent<MatchSettingsPanel>();
        // All three selectors sit on the same object, so only these fields tell them apart.
        panel.dayTimeSelector = Engine::Ref<Selector>(&object.AddComponent<Selector>());
        panel.aiLevelSelector = Engine::Ref<Selector>(&object.AddComponent<Selector>());
        panel.sideSelector = Engine::Ref<Selector>(&object.AddComponent<Selector>());
        panel.dayTimeText = Text("DayTime");
        panel.difficultyText = Text("Level");
        panel.sideText = Text("Side");
        object.SetActive(true);
        return panel;
    }
    static Engine::Ref<Engine::Text> Text(const char* name) {
        return Engine::Ref<Engine::Text>(&Engine::GameObject::Create(name).AddComponent<Engine::Text>());
    }

    fs::path folder;
};

TEST_F(SettingsTest, StoredValuesOutsideTheirRangeSelectTheFirstChoice) {
    // The first three numbers are put in the store, the texts are what the panel must then show,
    // and the last three are what must remain in the static values and in the store.
    struct Case {
        int level, side, dayTime;
        const char *levelShown, *sideShown, *dayShown;
        int levelKept, sideKept, dayKept;
    };
    // Valid values run 0 to 4 for level, 0 to 1 for side and 0 to 2 for day time. The first row
    // keeps level and side at their upper ends; the second goes one past each end. A value out of
    // range falls to 0 and is not clamped, so level 5 becomes 0, not 4. The last row shows that
    // each setting is judged alone: level 1000 is dropped while side 1 and day time 2 stay.
    const Case cases[] = {
        {4, 1, 1, "Legendary", "Away", "Afternoon", 4, 1, 1},
        {5, 2, 3, "Amateur", "Home", "Morning", 0, 0, 0},
        {-1, -7, -2, "Amateur", "Home", "Morning", 0, 0, 0},
        {1000, 1, 2, "Amateur", "Away", "Night", 0, 1, 2},
    };
    for (const Case& c : cases) {
        // The level differs in every row, so it is enough to name the failing case.
        SCOPED_TRACE(c.level);
        // Removes the panel of the previous round; the store is left alone, and the three writes
        // below replace its values before the new panel wakes.
        Engine::World::Clear();
        Engine::Prefs::SetInt(MatchSettingsPanel::SETTING_AILEVEL, c.level);
        Engine::Prefs::SetInt(MatchSettingsPanel::SETTING_SIDE, c.side);
        Engine::Prefs::SetInt(MatchSettingsPanel::SETTING_DAYTIME, c.dayTime);
        MatchSettingsPanel& panel = Wake();
        EXPECT_EQ(panel.difficultyText->GetText(), c.levelShown);
        EXPECT_EQ(panel.sideText->GetText(), c.sideShown);
        EXPECT_EQ(panel.dayTimeText->GetText(), c.dayShown);
        EXPECT_EQ(MatchSettingsPanel::AILEVEL, c.levelKept);
        EXPECT_EQ(MatchSettingsPanel::SIDE, c.sideKept);
        EXPECT_EQ(MatchSettingsPanel::DAYTIMES, c.dayKept);
        // What is shown is what is stored: the next start reads the same.
        EXPECT_EQ(Engine::Prefs::GetInt(MatchSettingsPanel::SETTING_AILEVEL, -99), c.levelKept);
        EXPECT_EQ(Engine::Prefs::GetInt(MatchSettingsPanel::SETTING_SIDE, -99), c.sideKept);
        EXPECT_EQ(Engine::Prefs::GetInt(MatchSettingsPanel::SETTING_DAYTIME, -99), c.dayKept);
    }
}

// With nothing stored the day time starts at 2, Night, whereas a stored value out of range gives
// 0, Morning. The two cases must stay distinct.
TEST_F(SettingsTest, FirstRunStoresAmateurHomeNightAndHidesTheScreen) {
    EXPECT_EQ(MatchSettingsPanel::DAYTIMES, 0);  // Before waking a match carries Morning, Amateur, Home.
    MatchSettingsPanel& panel = Wake();
    // Wake leaves the object active as its last step, so finding it inactive means the panel hid
    // itself while waking.
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    EXPECT_EQ(panel.difficultyText->GetText(), "Amateur");
    EXPECT_EQ(panel.sideText->GetText(), "Home");
    EXPECT_EQ(panel.dayTimeText->GetText(), "Night");
    EXPECT_EQ(MatchSettingsPanel::DAYTIMES, 2);
    EXPECT_EQ(Engine::Prefs::GetInt(MatchSettingsPanel::SETTING_DAYTIME, -1), 2);
    EXPECT_EQ(Engine::Prefs::GetInt(MatchSettingsPanel::SETTING_AILEVEL, -1), 0);

    // A press changes value, text and store at once, and wraps.
    panel.aiLevelSelector->Back();
    // Back from level 0 wraps to 4, the last of the five levels.
    EXPECT_EQ(panel.difficultyText->GetText(), "Legendary");
    EXPECT_EQ(Engine::Prefs::GetInt(MatchSettingsPanel::SETTING_AILEVEL, -1), 4);
}

}  // namespace
