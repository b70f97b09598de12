#pragma once
// The small pop-up that now and then compares the two sides on one statistic during play: the player to
// watch at the first whistle, then, no sooner than 12 s of game time after the last one closed, a 21 %
// chance per frame of a drawn kind (never one of the last five). Each stays 5.5 s of real time.
//
// Its players are the eleven of each side of the match's record, in squad order, as the match puts them
// on the pitch; its numbers are the match's counts. A fault while drawing or filling leaves it closed, and
// the draw is tried again next frame.
#include <array>
#include <string_view>
#include <vector>

#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/ui/Text.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/records/MatchPlayer.hpp"
#include "screens/statistics/LiveFigures.hpp"
#include "screens/statistics/StatisticsChoice.hpp"
#include "widgets/interactive/SquadPosition.hpp"
#include "widgets/panels/Panel.hpp"

namespace Morwick::UI::MatchThemes {

class LiveStatistics : public Panel {
public:
    static constexpr float timeOffsetBetweenStatisticsAsSeconds = 12.0f;
    static constexpr float statisticsLifeTime = 5.5f;
    static constexpr int rollChancePercentage = 20;  ///< A roll of 0..99 at most this opens one: 21 %.

    /// One side's player block.
    struct PlayerFace {
        std::vector<Engine::Ref<Engine::GameObject>> playerHolders;  ///< Shown once a player fills the block.
        Engine::Ref<Engine::Text> playerName;                        ///< Shirt number and name: "9 Segun Chukwudi".
        Engine::Ref<Engine::Text> overallText;
        Engine::Ref<SquadPosition> squadPosition;  ///< The base position of his squad slot, "CB".
    };
    struct Team {
        Engine::Ref<Engine::GameObject> faceHolder;  ///< The player block; hidden without a player.
        PlayerFace generalFace;
        Engine::Ref<Engine::Text> stats;
    };

    std::array<Team, 2> sides;  ///< Home, away.
    /// What every pop-up shows whatever its kind (the figures), switched on as one is prepared.
    std::vector<Engine::Ref<Engine::GameObject>> regularStatistics;
    Engine::Ref<Engine::Text> infoText;
    StatisticsChoice choice;  ///< The options with their weights and the last five shown.
    double nextCheck = 0.0;   ///< Game time before which no pop-up is drawn.
    bool isBusy = true;       ///< A pop-up is open or pending; true until the first whistle's has closed.

    explicit LiveStatistics(std::vector<StatisticsOption> options = DefaultOptions());
    static std::vector<StatisticsOption> DefaultOptions();

    /// Fills the pop-up for a kind; false when its numbers say nothing.
    bool OpenStatistics(StatisticsType sType);
    /// One draw; true when a pop-up was prepared.
    bool CheckStatistics();
    /// Caption and both sides' figures; a player id of -1 (or one not on the pitch) hides that side's block.
    void EnableStatistics(std::string_view infoLocale, std::string_view homeStats, std::string_view awayStats,
                          int homePlayerId, int awayPlayerId);
    static void SetPlayer(PlayerFace& face, const MatchEngine::MatchPlayer& player);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnAppearing() override;
    void OnAppeared() override;
    void OnDisappeared() override;

private:
    void Upcoming(const std::shared_ptr<MatchThemes::MatchEvents::UpcomingMatchEvent>& record);
    /// Of each side's four best by overall, one at random.
    void ChoosePlayersToWatch();
    const MatchEngine::MatchPlayer* Player(int id) const;
    void FirstWhistle(const std::shared_ptr<MatchEngine::Events::FirstWhistleEvent>& record);
    void FinalWhistle(const std::shared_ptr<MatchEngine::Events::FinalWhistleEvent>& record);
    Engine::Task<> CloseLater();

    std::array<std::vector<MatchEngine::MatchPlayer>, 2> squads_;  ///< The players on the pitch, in team order.
    std::array<std::vector<int>, 2> ids_;                          ///< Their record ids.
    std::array<int, 2> watched_{-1, -1};                           ///< Record id of each side's player to watch.
};

}  // namespace Morwick::UI::MatchThemes
