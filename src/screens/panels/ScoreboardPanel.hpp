#pragma once
// The score graphics of a match: the live scoreboard in the top-left corner (kit-coloured strips, names,
// score, clock, goal flash), the info board (crests, score, scorers and their minutes) and the final
// whistle's hand-over to the statistics screen.
//
// Both boards count goals themselves from `GoalScoredEvent` and reset on each `UpcomingMatchEvent`.
#include <array>
#include <memory>
#include <vector>

#include "core/events/UIEvents.hpp"
#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "match/events/MatchEvents.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI {

using MatchThemes::MatchEvents::UpcomingMatchEvent;
namespace MatchEvents = MatchEngine::Events;

/// The record that opens the end-of-match statistics; empty closes them.
struct MatchStatisticsEvent : Morwick::Events::IBaseEvent {};

class ScoreboardPanel : public EventPanel<UpcomingMatchEvent> {
public:
    Engine::Ref<Engine::Text> homeTeamName, awayTeamName, timeCounter, homeScoreText, awayScoreText;
    Engine::Ref<Engine::GameObject> GoalImage;  ///< The goal flash.
    int homeScore = 0, awayScore = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// "45:30" for 45.5 minutes.
    static std::string Clock(float gameMinutes);

protected:
    void OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) override;
    void Reset(const UpcomingMatchEvent& record);
    virtual void Goal(MatchEvents::GoalScoredEvent goal);

private:
    void GameTimeUpdate(MatchEvents::GameTimeEvent time);
    void FirstWhistle(const std::shared_ptr<MatchEvents::FirstWhistleEvent>& record);
    Engine::Task<> HideFlash();
};

/// The corner board, shown by the kick-off counter and hidden at the final whistle.
class LiveScoreboardPanel : public ScoreboardPanel {
public:
    Engine::Ref<Engine::Image> homeTeamColors, awayTeamColors;  ///< Strips in each side's kit colours.

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowScoreboard(const std::shared_ptr<Events::ShowScoreboardEvent>& record);
    void MatchKitsUpdate(const std::shared_ptr<Events::MatchKitsEvent>& record);
};

/// The big board: at each kick-off for 3 s, after each goal's celebration and from the final whistle.
class BigScorePanel : public ScoreboardPanel {
public:
    static constexpr int MAX_GOAL_PER_TEAM = 50;
    Engine::Ref<Engine::Image> homeTeamLogo, awayTeamLogo;
    Engine::Ref<Engine::Text> homeScorers, awayScorers;  ///< One line per goal: "Name 37'".

    void OnEnable() override;
    void OnDisable() override;
    const std::array<std::vector<std::string>, 2>& Scorers() const { return scorers_; }

protected:
    void OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) override;
    void Goal(MatchEvents::GoalScoredEvent goal) override;

private:
    void OnInfoBoard(const std::shared_ptr<Events::InfoboardEvent>& record);
    void Kickoff(const std::shared_ptr<MatchEvents::KickOffEvent>& record);
    Engine::Task<> ShowFor3Seconds();
    Engine::Task<> RevealRows();
    void ShowRows(size_t count);

    std::array<std::vector<std::string>, 2> scorers_;
};

/// Turns the final whistle into hiding the corner board, showing the info board and, 3 s of real time
/// later, opening the statistics.
class FinalWhistlePanel : public Engine::Component {
public:
    static constexpr int showStatisticsAfterSeconds = 3000;  ///< Milliseconds.

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEventCalled(const std::shared_ptr<MatchEvents::FinalWhistleEvent>& record);
};

}  // namespace Morwick::UI
