#pragma once
// The small pop-up that now and then compares the two sides on one statistic during play: the player to
// watch at the first whistle, then, no sooner than 12 s of game time after the last one closed, a 21 %
// chance per frame of a drawn kind (never one of the last five). Each stays 5.5 s of real time.
#include <array>
#include <optional>

#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/ui/Text.hpp"
#include "match/events/MatchEvents.hpp"
#include "screens/statistics/LiveFigures.hpp"
#include "screens/statistics/StatisticsChoice.hpp"
#include "widgets/panels/Panel.hpp"

namespace Morwick::UI::MatchThemes {

class LiveStatistics : public Panel {
public:
    static constexpr float timeOffsetBetweenStatisticsAsSeconds = 12.0f;
    static constexpr float statisticsLifeTime = 5.5f;
    static constexpr int rollChancePercentage = 20;  ///< A roll of 0..99 at most this opens one: 21 %.

    struct Side {
        Engine::Ref<Engine::GameObject> faceHolder;  ///< The player block; hidden without a player.
        Engine::Ref<Engine::Text> playerName;        ///< Shirt number and name: "9 Segun Chukwudi".
        Engine::Ref<Engine::Text> positionText;      ///< The position of his squad slot, "CB".
        Engine::Ref<Engine::Text> overallText, stats;
    };

    std::array<Side, 2> sides;
    Engine::Ref<Engine::Text> infoText;
    /// Player names and overalls by match id (0-10 home, 11-21 away); without it, the squads of the match's
    /// record answer.
    std::function<std::pair<std::string, int>(int id)> playerById;
    /// Whether the match is in open play; without it, draws are never tried.
    std::function<bool()> isPlaying;

    explicit LiveStatistics(std::vector<StatisticsOption> options = DefaultOptions());
    static std::vector<StatisticsOption> DefaultOptions();

    /// Fills the pop-up for a kind; false when its numbers say nothing.
    bool OpenStatistics(StatisticsType type);
    /// One draw; true when a pop-up was prepared.
    bool CheckStatistics();
    bool IsBusy() const { return isBusy_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnAppearing() override;
    void OnAppeared() override;
    void OnDisappeared() override;

private:
    struct SquadPlayer {
        std::string name;  ///< With the shirt number before it.
        std::string position;
        int overall = 0;
        int height = 0;  ///< Centimetres.
    };

    void Upcoming(const std::shared_ptr<MatchThemes::MatchEvents::UpcomingMatchEvent>& record);
    /// Of each side's four best by overall, one at random.
    void ChoosePlayersToWatch();
    std::pair<std::string, int> Player(int id) const;
    std::string Position(int id) const;  ///< Empty without a squad to ask.
    void FirstWhistle(const std::shared_ptr<MatchEngine::Events::FirstWhistleEvent>& record);
    void FinalWhistle(const std::shared_ptr<MatchEngine::Events::FinalWhistleEvent>& record);
    Engine::Task<> CloseLater();

    StatisticsChoice choice_;
    std::array<std::vector<SquadPlayer>, 2> squads_;  ///< In team order, as the match numbers its players.
    std::array<int, 2> watched_{-1, -1};              ///< Index in each squad, or -1.
    double nextCheck_ = 0.0;
    bool isBusy_ = true;  ///< Until the first whistle's pop-up has closed.
};

}  // namespace Morwick::UI::MatchThemes
