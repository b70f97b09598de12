#pragma once
// The end-of-match statistics: both clubs' crest, name, score and rating, nine team figures side by side,
// and "Back to menu". Opened by `MatchStatisticsEvent` (3 s after the final whistle), closed by an empty one.
#include <array>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "screens/panels/ScoreboardPanel.hpp"
#include "screens/statistics/LiveFigures.hpp"
#include "widgets/interactive/ImageFiller.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI::MatchScreens {

struct MatchStatisticsTeam {
    Engine::Ref<Utilities::ImageFiller> overallFiller;
    Engine::Ref<Engine::Text> overallText, teamNameText, scoreText;
    Engine::Ref<Engine::Image> teamLogoImage;

    void SetTeam(const Database::TeamEntry& team, int score);
};

class MatchStatistics : public EventPanel<MatchStatisticsEvent> {
public:
    static constexpr int RowCount = 9;
    static constexpr std::array<std::string_view, RowCount> Captions{"POSSESSION",    "PASSES",   "SUCCESSFUL PASSES",
                                                                     "PASS ACCURACY", "ATTEMPTS", "ON TARGET",
                                                                     "DISTANCE",      "CORNERS",  "BALL WINNING"};

    Engine::Ref<Engine::GameObject> quitMatchButton;
    MatchStatisticsTeam homeTeam, awayTeam;
    std::array<std::array<Engine::Ref<Engine::Text>, 2>, RowCount> rows;  ///< Home, away text per figure.
    /// The score and clubs, from the info board that counted the match.
    Engine::Ref<BigScorePanel> board;
    Database::TeamPtr home, away;

    /// The nine figures of one side, in the order of `Captions`.
    static std::array<std::string, RowCount> Figures(const MatchThemes::SideFigures& side, int corners);
    static inline std::function<std::array<int, 2>()> corners;  ///< Set by the statistics module.

    void OnEnable() override;
    void OnDisable() override;
    /// Back to the menu through the match loader's unloading.
    void QuitMatch();

protected:
    void OnEventCalled(std::shared_ptr<MatchStatisticsEvent> record) override;
    void OnAppearing() override;

private:
    void Upcoming(const std::shared_ptr<UpcomingMatchEvent>& record);
    void Initialize();
    bool isInitialized_ = false;
};

}  // namespace Morwick::UI::MatchScreens
