#pragma once
// One player's record for a match: his database record, the position of his squad slot, his shirt number
// and the fifteen skills after the skill curves, which the AI and the movement use in place of the
// database values. Plain data; the player object holds it for the match.
#include "core/data/Positions.hpp"
#include "core/database/PlayerEntry.hpp"
#include "engine/math/Curve.hpp"

namespace Morwick::MatchEngine {

class PlayerSkillCurves;

class MatchPlayer {
public:
    /// Stores the three values and runs `Setup` with the shipped skill curves. `number` is the squad slot
    /// + 1 (1..11), 0 for a referee. Without a skill-curves asset the database skills are used as they are
    /// and an error is logged.
    MatchPlayer(int number, Database::PlayerPtr player, Data::Positions position);
    MatchPlayer(int number, Database::PlayerPtr player, Data::Positions position, const PlayerSkillCurves& curves);

    Database::PlayerPtr Player;
    Data::Positions Position = Data::Positions::None;  ///< The single flag of the squad slot.
    int Number = 0;

    int ActualStrength = 0;
    int ActualAcceleration = 0;
    int ActualTopSpeed = 0;
    int ActualDribbleSpeed = 0;
    int ActualPassing = 0;
    int ActualLongBall = 0;
    int ActualAgility = 0;
    int ActualShooting = 0;
    int ActualShootPower = 0;
    int ActualPositioning = 0;
    int ActualReaction = 0;
    int ActualBallControl = 0;
    int ActualTackling = 0;
    int ActualBallKeeping = 0;
    int ActualJump = 0;

    /// Recomputes the fifteen values from `Player` through the curves.
    void Setup(const PlayerSkillCurves& curves);

    /// The curve at skill / 100, times 100, rounded half to even (12.5 gives 12, 37.5 gives 38).
    static int ModifySkill(int skill, const Engine::KeyframeCurve& curve);

    // Skills scaled by the engine settings, read at each call so a settings change shows at once.
    float GetStrength() const;
    float GetAcceleration() const;  ///< Easing rate of the speed, per second.
    float GetTopSpeed() const;      ///< m/s at full effort.
    float GetDribbleSpeed() const;
    float GetLongBall() const;
    float GetAgility() const;
    float GetShooting() const;
    /// Share of the top speed kept with the ball: 0.75 at a scaled dribble speed of 0, 1 at 100.
    float GetDribbleSpeedModifier() const;
};

}  // namespace Morwick::MatchEngine
