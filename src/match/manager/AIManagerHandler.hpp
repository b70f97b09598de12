#pragma once
// The computer's manager: about once a second of game time it rates the match (possession, the two
// sides' ratings, the score) and picks a tactic preset from the mean; a change is stored in the side's
// record and raised as `TeamChangedTactic`.
#include <optional>

#include "match/manager/IManager.hpp"
#include "match/tactics/TacticPresetTypes.hpp"

namespace Morwick::MatchEngine {

class GameTeam;

class AIManagerHandler final : public IManager {
public:
    static constexpr float UPDATE_TIME_OFFSET = 1.0f;  ///< Game seconds between two decisions.

    AIManagerHandler(bool homeOrAway, GameTeam& gameTeam, GameTeam& opponent);
    void Run() override;

    /// Possession share in percent (0..100) as a rating: 1 only at 100.
    static int ConsiderPossessioning(int possessionPercent);
    /// (own − opponent) overall rating / 100.
    static float OverallCheck(int ownOverall, int opponentOverall);
    /// 1 for every margin below nine goals, 0 leading by nine or more, 2 trailing by nine or more.
    static int ScoreCheck(int goalMargin);
    /// The preset value the three ratings give: their mean × 6, rounded half to even. It may be 6 or more,
    /// which the tactics read as the first preset.
    static Tactics::TacticPresetTypes Decide(int possessionPercent, int ownOverall, int opponentOverall,
                                             int goalMargin);

    /// When the next decision is due, and whether it changes the side's preset.
    struct Schedule {
        float nextChange = 0.0f;  ///< Game seconds; 0, so the first call decides at once.
        /// The new preset at game time `now`, or none: not yet due, or the same as `current`.
        std::optional<Tactics::TacticPresetTypes> Next(float now, Tactics::TacticPresetTypes current,
                                                       int possessionPercent, int ownOverall, int opponentOverall,
                                                       int goalMargin);
    };

private:
    Schedule schedule_;
    bool homeOrAway_ = false;  ///< False for the home side.
    GameTeam* gameTeam_ = nullptr;
    GameTeam* opponent_ = nullptr;
};

}  // namespace Morwick::MatchEngine
