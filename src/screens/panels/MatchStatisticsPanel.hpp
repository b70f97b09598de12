#pragma once
// The end-of-match statistics: both clubs' crest, name, score and rating, nine team figures side by side,
// and "Back to menu". Opened by `MatchStatisticsEvent` (3 s after the final whistle), closed by an empty one;
// its figures are filled once, the first time it opens. The way back is offered from the final whistle on.
#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "match/events/MatchEvents.hpp"
#include "screens/panels/ScoreboardPanel.hpp"
#include "widgets/interactive/ImageFiller.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI::MatchScreens {

struct MatchStatisticsTeam {
    Engine::Ref<Utilities::ImageFiller> overallFiller;
    Engine::Ref<Engine::Text> overallText;
    std::vector<Engine::Ref<Engine::Image>> teamLogoImages;
    std::vector<Engine::Ref<Engine::Text>> teamNameTexts, scoreTexts;

    /// Crests, names in capitals and scores; the rating bar fills from 0 to the club's overall.
    void SetTeam(const Database::TeamEntry& team, int score);
};

class MatchStatistics : public EventPanel<MatchStatisticsEvent> {
public:
    using Pair = std::array<Engine::Ref<Engine::Text>, 2>;  ///< Home, away.

    Engine::Ref<Engine::GameObject> quitMatchButton;  ///< Off until the final whistle.
    MatchStatisticsTeam homeTeam, awayTeam;
    Pair possessionText, passingCount, succesfulPassingCountText, passingPercentageText, attemptCountText,
        succesfulAttemptCountText, totalDistanceText, cornersCountText, ballWinningCountText;

    void OnEnable() override;
    void OnDisable() override;
    /// Back to the menu through the match loader's unloading.
    void QuitMatch();
    bool IsInitialized() const { return isInitialized; }

protected:
    void OnEventCalled(std::shared_ptr<MatchStatisticsEvent> record) override;
    void OnAppearing() override;
    void OnDisappeared() override;

private:
    void OnFinalWhistle(const std::shared_ptr<MatchEngine::Events::FinalWhistleEvent>& record);
    /// Fills the nine pairs of figures, once.
    void Initialize();
    bool isInitialized = false;
};

}  // namespace Morwick::UI::MatchScreens
