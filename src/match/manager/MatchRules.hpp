#pragma once
// The match manager's small rules, on plain values so they hold whatever the players are made of. The
// pitch runs 0..fieldEndX along x (the home goal at x = 0) and 0..fieldEndY across z.
#include <optional>
#include <span>

#include "engine/math/Math.hpp"
#include "match/enums/MatchStatus.hpp"
#include "match/tactics/TeamBehaviour.hpp"

namespace Morwick::MatchEngine {

class MatchRules {
public:
    static constexpr float MatchLengthMinutes = 90.0f;

    /// Who holds, or last held, the ball, as a side sees it.
    struct Holder {
        int teamId = 0;
        bool isGKUntouchable = false;  ///< A keeper holding the ball protected.
    };

    /// The situation of side `teamId`: a protected keeper makes both sides wait; else the holder's side
    /// attacks; with nobody holding it the last holder's side attacks; with no last holder both chase.
    static Tactics::TeamBehaviour Situation(int teamId, std::optional<Holder> holder,
                                            std::optional<int> lastHolderTeam);

    /// True when the status has `Playing` and the situation is not a throw-in of either side.
    static bool CanIMove(Enums::MatchStatus status, Tactics::TeamBehaviour situation);

    /// The new x of a side's offside line, or none (leave it) when the side has at most one player. The
    /// line is the second-nearest player to the goal, unless the ball or the halfway line is nearer the
    /// goal than him: then the nearer of those two (a tie takes the ball). Clamped to 0..fieldEndX.
    static std::optional<float> OffsideLineX(std::span<const float> playerXs, float goalX, float midPointX, float ballX,
                                             int fieldEndX);

    /// A side's density x: the mean x of its outfield players over the whole squad count (the keeper counts
    /// but adds nothing), pulled halfway to the ball. The ball's x for an empty squad.
    static float DensityX(std::span<const float> outfieldXs, int squadCount, float ballX);

    /// The clock after one playing frame: `minutes` + frameTime × matchSpeed, never past 90.
    static float AdvanceClock(float minutes, float frameTime, float matchSpeed);
    /// At 90 the final whistle waits for the ball strictly inside the middle ninth of the length.
    static bool IsInFinalWhistleZone(float ballX, int fieldEndX);

    /// Where a goal's credit comes from, in order of preference.
    enum class ScorerSource { HolderOrLastHolder, LastTouched, NearestToBall };
    static ScorerSource ChooseScorer(int scorerTeamId, std::optional<int> holderOrLastHolderTeam,
                                     std::optional<int> lastTouchedTeam);
    /// Index of the position nearest the ball in three dimensions, the first on equal distances.
    static std::optional<size_t> NearestTo(std::span<const Engine::Vector3> positions, Engine::Vector3 ball);

    /// Game time until which a player's choice is held after a pass: reaction 80 holds 0.08 s.
    static float ReactionDelay(float now, int actualReaction) {
        return now + static_cast<float>(actualReaction) / 1000.0f;
    }
};

}  // namespace Morwick::MatchEngine
