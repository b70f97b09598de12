#pragma once
// The three match choices (time of day, the computer's level, the user's side), kept in the preferences and
// mirrored in process-wide values that the pre-match screen copies into the match request.
//
// The values hold Morning, Amateur and Home until a settings screen first wakes; waking reads the stored
// preferences and applies each one through its selector, which writes it back. A stored value that is
// negative or not below the choice's count selects 0.
#include <array>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/ui/Text.hpp"
#include "widgets/interactive/Selector.hpp"

namespace Morwick::UI::Panels {

class MatchSettingsPanel : public Engine::Component {
public:
    static constexpr std::string_view SETTING_DAYTIME = "SETTING_DAYTIME";
    static constexpr std::string_view SETTING_AILEVEL = "SETTING_AILEVEL";
    static constexpr std::string_view SETTING_SIDE = "SETTING_SIDE";
    static constexpr int DayTimeCount = 3;
    static constexpr int AILevelCount = 5;
    static constexpr int SideCount = 2;

    static constexpr std::array<std::string_view, DayTimeCount> DayTimeNames{"Morning", "Afternoon", "Night"};
    static constexpr std::array<std::string_view, AILevelCount> AILevelNames{"Amateur", "SemiPro", "Professional",
                                                                             "WorldClass", "Legendary"};
    static constexpr std::array<std::string_view, SideCount> SideNames{"Home", "Away"};

    static inline int DAYTIMES = 0;  ///< A `DayTimes` value.
    static inline int AILEVEL = 0;   ///< An `AILevel` value.
    static inline int SIDE = 0;      ///< A `MatchCreateRequest::UserTeam` value.

    Engine::Ref<Selector> dayTimeSelector, aiLevelSelector, sideSelector;
    Engine::Ref<Engine::Text> dayTimeText, difficultyText, sideText;

    /// Reads and applies the stored choices once per instance, then hides the screen when it is asked to.
    void Awake() override;
    /// What `Awake` does; callable by a bundle that builds the screen hidden.
    void Wake(bool hideAfterwards);
    bool HasWoken() const { return woken_; }

    /// The index a stored value selects among `count` choices.
    static int StoredChoice(int stored, int count) { return stored >= 0 && stored < count ? stored : 0; }
    /// For tests: back to the values of process start.
    static void ResetValues() { DAYTIMES = AILEVEL = SIDE = 0; }

private:
    bool woken_ = false;
};

}  // namespace Morwick::UI::Panels
