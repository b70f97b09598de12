#pragma once
// The computer's manager: about once a second of game time it rates the match (possession, the two
// sides' ratings, the score) and picks a tactic preset from the mean; a change is stored in the side's
// record and raised as `TeamChangedTactic`.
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

private:
    bool homeOrAway_ = false;  ///< False for the home side.
    GameTeam* gameTeam_ = nullptr;
    GameTeam* opponent_ = nullptr;
    float nextChange_ = 0.0f;  ///< The first `Run` decides at once.
};

}  // namespace Morwick::MatchEngine
