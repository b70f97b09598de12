#pragma once
// The computer's manager: about once a second of game time it rates the match through its manager
// behaviours (possession, the two sides' ratings, the score) and picks a tactic preset from the mean; a
// change is stored in the side's record and raised as `TeamChangedTactic`.
#include <memory>
#include <optional>
#include <vector>

#include "match/manager/IManager.hpp"
#include "match/tactics/TacticPresetTypes.hpp"

namespace Morwick::MatchEngine {

class GameTeam;
class AIManagerHandler;

/// One view of the match the computer manager weighs: above 0 it leans toward attack.
class IManagerBehaviour {
public:
    virtual ~IManagerBehaviour() = default;
    virtual float GetOffensiveness() const = 0;
};

/// The side's possession share as a rating: 1 only at 100 %.
class ConsiderPossessioning final : public IManagerBehaviour {
public:
    explicit ConsiderPossessioning(const AIManagerHandler& handler) : handler_(&handler) {}
    float GetOffensiveness() const override;
    /// Possession share in percent (0..100), raised to 20, divided by 100 in whole numbers.
    static int Rating(int possessionPercent);

private:
    const AIManagerHandler* handler_;
};

/// The two squads' overall ratings: (own − opponent) / 100.
class OverallCheck final : public IManagerBehaviour {
public:
    explicit OverallCheck(const AIManagerHandler& handler) : handler_(&handler) {}
    float GetOffensiveness() const override;
    static float Rating(int ownOverall, int opponentOverall);

private:
    const AIManagerHandler* handler_;
};

/// The score: 1 for every margin below nine goals, 0 leading by nine or more, 2 trailing by nine or more.
class ScoreCheck final : public IManagerBehaviour {
public:
    explicit ScoreCheck(const AIManagerHandler& handler) : handler_(&handler) {}
    float GetOffensiveness() const override;
    static int Rating(int goalMargin);

private:
    const AIManagerHandler* handler_;
};

class AIManagerHandler final : public IManager {
public:
    static constexpr float UPDATE_TIME_OFFSET = 1.0f;  ///< Game seconds between two decisions.

    AIManagerHandler(bool homeOrAway, GameTeam& gameTeam, GameTeam& opponent);
    void Run() override;

    /// The preset value a sum of the three ratings gives: their mean × 6, rounded half to even. It may be
    /// 6 or more, which the tactics read as the first preset.
    static Tactics::TacticPresetTypes Preset(float offensivenessSum);
    /// The same from the ratings' inputs.
    static Tactics::TacticPresetTypes Decide(int possessionPercent, int ownOverall, int opponentOverall,
                                             int goalMargin);

    /// When the next decision is due, and whether it changes the side's preset.
    struct Schedule {
        float nextChange = 0.0f;  ///< Game seconds; 0, so the first call decides at once.
        /// The new preset at game time `now` for the ratings' sum, or none: not yet due, or the same as
        /// `current`.
        std::optional<Tactics::TacticPresetTypes> Next(float now, Tactics::TacticPresetTypes current,
                                                       float offensivenessSum);
        /// The same from the ratings' inputs.
        std::optional<Tactics::TacticPresetTypes> Next(float now, Tactics::TacticPresetTypes current,
                                                       int possessionPercent, int ownOverall, int opponentOverall,
                                                       int goalMargin);
    };

    bool HomeOrAway() const { return homeOrAway; }
    const GameTeam& Team() const { return *gameTeam; }
    const GameTeam& Opponent() const { return *opponent; }

private:
    bool homeOrAway = false;  ///< False for the home side.
    GameTeam* gameTeam = nullptr;
    GameTeam* opponent = nullptr;
    /// In order: possession, overall ratings, score.
    std::vector<std::unique_ptr<IManagerBehaviour>> managerBehaviours;
    Schedule schedule_;
};

}  // namespace Morwick::MatchEngine
