/*
 * Connects the settings screen's selectors to the preferences and to the static values DAYTIMES,
 * AILEVEL and SIDE. Waking sets the limits, installs the callbacks and then replays the stored
 * choices through them. A restored choice therefore takes the same path as a pressed one: value,
 * label, preference.
 */
#include "screens/settings/MatchSettingsPanel.hpp"

#include <string>

#include "engine/platform/Prefs.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::UI::Panels {
namespace {

template <size_t N>
void Show(const Engine::Ref<Engine::Text>& text, const std::array<std::string_view, N>& names, int index) {
    if (text && index >= 0 && index < static_cast<int>(N))
        text->SetText(std::string(names[static_cast<size_t>(index)]));
}

// Runs the selector's callback with the stored choice, as a press would.
void Apply(const Engine::Ref<Selector>& selector, int stored, int count) {
    if (selector) selector->SetSelected(MatchSettingsPanel::StoredChoice(stored, count));
}

}  // namespace

void MatchSettingsPanel::Awake() { Wake(true); }

void MatchSettingsPanel::Wake(bool hideAfterwards) {
    // A bundle may call Wake(false) before Awake runs; the later call then stops here and does not
    // hide the screen.
    if (woken_) return;
    woken_ = true;
    if (dayTimeSelector) dayTimeSelector->Max = DayTimeCount;
    if (sideSelector) sideSelector->Max = SideCount;
    if (aiLevelSelector) aiLevelSelector->Max = AILevelCount;

    // The callbacks hold copies of these references, not the panel itself.
    auto dayText = dayTimeText, levelText = difficultyText, shownSide = sideText;
    if (dayTimeSelector) {
        dayTimeSelector->OnSelectionUpdate = [dayText](int val) {
            DAYTIMES = val;
            Show(dayText, DayTimeNames, val);
            Engine::Prefs::SetInt(SETTING_DAYTIME, val);
        };
    }
    if (aiLevelSelector) {
        aiLevelSelector->OnSelectionUpdate = [levelText](int val) {
            AILEVEL = val;
            Show(levelText, AILevelNames, val);
            Engine::Prefs::SetInt(SETTING_AILEVEL, AILEVEL);
        };
    }
    if (sideSelector) {
        sideSelector->OnSelectionUpdate = [shownSide](int val) {
            SIDE = val;
            Show(shownSide, SideNames, val);
            Engine::Prefs::SetInt(SETTING_SIDE, val);
        };
    }
    const int level = Engine::Prefs::GetInt(SETTING_AILEVEL, 0);
    const int side = Engine::Prefs::GetInt(SETTING_SIDE, 0);
    // With nothing stored the time of day is 2, Night.
    const int dayTime = Engine::Prefs::GetInt(SETTING_DAYTIME, 2);
    // Must come after the callbacks are set, since they do the work. A stored level of 7 becomes
    // 0, and that 0 is written back.
    Apply(sideSelector, side, SideCount);
    Apply(aiLevelSelector, level, AILevelCount);
    Apply(dayTimeSelector, dayTime, DayTimeCount);
    if (hideAfterwards) Owner().SetActive(false);
}

}  // namespace Morwick::UI::Panels
