#pragma once
// The score graphics of a match: the live scoreboard in the top-left corner (kit-coloured strips, names,
// score, clock, goal flash), the info board (crests, score, scorers and their minutes) and the final
// whistle's hand-over to the statistics screen.
//
// Both boards count goals themselves from `GoalScoredEvent` and reset on each `UpcomingMatchEvent`.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/events/UIEvents.hpp"
#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "match/events/MatchEvents.hpp"
#include "screens/panels/ScoreboardScorerMember.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI {

using MatchThemes::MatchEvents::UpcomingMatchEvent;
namespace MatchEvents = MatchEngine::Events;

/// The record that opens the end-of-match statistics; empty closes them.
struct MatchStatisticsEvent : Morwick::Events::IBaseEvent {};

class ScoreboardPanel : public EventPanel<UpcomingMatchEvent> {
public:
    Engine::Ref<Engine::Text> homeTeamName, awayTeamName, timeCounter, homeScoreText, awayScoreText;
    Engine::Ref<Engine::GameObject> HomeTeamGoal_Vfx, AwayTeamGoal_Vfx;  ///< Each side's goal effect.
    Engine::Ref<Engine::GameObject> GoalImage;                           ///< The goal flash.
    int homeScore = 0, awayScore = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// "45:30" for 45.5 minutes.
    static std::string Clock(float gameMinutes);

protected:
    void OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) override;
    void Reset(const UpcomingMatchEvent& record);

private:
    void GameTimeUpdate(MatchEvents::GameTimeEvent time);
    void GoalScored(MatchEvents::GoalScoredEvent goal);
    void FirstWhistle(const std::shared_ptr<MatchEvents::FirstWhistleEvent>& record);
    /// Each goal's own timing, in game time: the flash goes after 5 s, both effects 4 s later.
    Engine::Task<> DisableParticle();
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
    Engine::Task<> DressStrips(Database::KitPtr homeKit, Database::KitPtr awayKit);
};

/// The big board: at each kick-off for 3 s, after each goal's celebration and from the final whistle. Its
/// scorer rows are made once, 50 a side, when the first match is announced; a goal fills the side's next free
/// row, and each time the board is raised the rows in use appear one by one.
class BigScorePanel : public ScoreboardPanel {
public:
    using ScorerPool = Loaders::StaticPool<Events::ScoreboardScorerMember, Database::PlayerEntry>;
    static constexpr int MAX_GOAL_PER_TEAM = 50;
    static constexpr int RevealStepMilliseconds = 200;  ///< Real time between two rows of a side.

    Engine::Ref<Engine::Image> homeTeamLogo, awayTeamLogo;
    Engine::Ref<Engine::Transform> homeScorerHolder, awayScorerHolder;
    std::string scorerElementAsset;  ///< Template key of a row.

    void OnEnable() override;
    void OnDisable() override;
    bool IsInitialized() const { return isInitialized; }
    /// Rows of one side (false home), in pool order; empty before the pools exist.
    const std::optional<ScorerPool>& Scorers(bool away) const { return away ? awayScorersPool : homeScorersPool; }

protected:
    void OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) override;

private:
    void UpcomingMatch(const std::shared_ptr<UpcomingMatchEvent>& record);
    Engine::Task<> Initialize();
    Engine::Task<ScorerPool> InitScorerBoard(Engine::Ref<Engine::Transform> scorerHolder);
    void GoalScored(MatchEvents::GoalScoredEvent goal);
    Engine::Task<> OnGoalScored(MatchEvents::GoalScoredEvent goal);
    void OnInfoBoard(const std::shared_ptr<Events::InfoboardEvent>& record);
    Engine::Task<> Reveal(bool away);
    void Kickoff(const std::shared_ptr<MatchEvents::KickOffEvent>& record);
    Engine::Task<> ShowFor3Seconds();
    void Clear();
    static void GetLogo(Engine::Image& image, const Database::LogoPtr& logo);

    bool isInitialized = false;
    bool initializing_ = false;
    int raised_ = 0;  ///< Records of `InfoboardEvent` so far: a kick-off's hide leaves a board raised since.
    std::optional<ScorerPool> homeScorersPool, awayScorersPool;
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
