/*
 * Turns a player's database skills into the values a match uses, in two stages. Construction
 * stores the player and runs Setup, which passes each database skill through its curve into the
 * Actual fields. The getters then multiply some of those fields by engine settings at the moment
 * of the call. Both assets have a fallback: default settings, and curves that change nothing.
 */
#include "match/records/MatchPlayer.hpp"

#include "engine/log/Log.hpp"
#include "engine/math/Math.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/PlayerSkillCurves.hpp"

namespace Morwick::MatchEngine {
namespace {

// The defaults are built once and stand in while no settings asset is current, so the getters need
// no null check.
const EngineSettings& Settings() {
    static const EngineSettings defaults;
    const EngineSettings* current = EngineSettings::Current();
    return current ? *current : defaults;
}

/// Curves that leave every skill as it is: used, after an error, when the asset is missing.
const PlayerSkillCurves& IdentityCurves() {
    static const PlayerSkillCurves identity = [] {
        PlayerSkillCurves curves;
        const Engine::KeyframeCurve same({{0.0f, 0.0f}, {1.0f, 1.0f}});
        for (Engine::KeyframeCurve* curve :
             {&curves.SpeedCurve, &curves.PassingCurve, &curves.ShootingCurve, &curves.DribbleSpeedCurve,
              &curves.AgilityCurve, &curves.StrengthCurve, &curves.TacklingCurve, &curves.PositioningCurve,
              &curves.ReactionCurve, &curves.BallControlCurve, &curves.JumpingCurve}) {
            *curve = same;
        }
        return curves;
    }();
    return identity;
}

// The error is logged at each call, so a side of eleven built without the asset logs it eleven
// times.
const PlayerSkillCurves& ShippedCurves() {
    if (const PlayerSkillCurves* curves = PlayerSkillCurves::Current()) return *curves;
    Engine::Log::Error("[MatchPlayer] No PlayerSkillCurves asset: skills are used without their curves.");
    return IdentityCurves();
}

}  // namespace

MatchPlayer::MatchPlayer(int number, Database::PlayerPtr player, Data::Positions position)
    : MatchPlayer(number, std::move(player), position, ShippedCurves()) {}

MatchPlayer::MatchPlayer(int number, Database::PlayerPtr player, Data::Positions position,
                         const PlayerSkillCurves& curves)
    : Player(std::move(player)), Position(position), Number(number) {
    // Setup reads the member Player, since the parameter has been moved from by now.
    Setup(curves);
}

// A skill of 80 enters the curve as 0.8; if the curve gives 0.85 there, the result is 85. Nothing
// clamps it, so a curve that rises above 1 yields more than 100.
int MatchPlayer::ModifySkill(int skill, const Engine::KeyframeCurve& curve) {
    return Engine::Math::RoundToInt(curve.Evaluate(static_cast<float>(skill) / 100.0f) * 100.0f);
}

// Reads the database values only, so a second call replaces the first result instead of
// compounding it. Without a player the fields keep what they had, which is 0 in a new record.
void MatchPlayer::Setup(const PlayerSkillCurves& curves) {
    if (!Player) return;
    const Database::PlayerEntry& p = *Player;
    ActualStrength = ModifySkill(p.strength, curves.StrengthCurve);
    ActualAcceleration = ModifySkill(p.acceleration, curves.SpeedCurve);
    ActualTopSpeed = ModifySkill(p.topSpeed, curves.SpeedCurve);
    ActualDribbleSpeed = ModifySkill(p.dribbleSpeed, curves.DribbleSpeedCurve);
    ActualPassing = ModifySkill(p.passing, curves.PassingCurve);
    ActualLongBall = ModifySkill(p.longBall, curves.PassingCurve);
    ActualAgility = ModifySkill(p.agility, curves.AgilityCurve);
    ActualShooting = ModifySkill(p.shooting, curves.ShootingCurve);
    ActualShootPower = ModifySkill(p.shootPower, curves.ShootingCurve);
    ActualPositioning = ModifySkill(p.positioning, curves.PositioningCurve);
    ActualReaction = ModifySkill(p.reaction, curves.ReactionCurve);
    ActualBallControl = ModifySkill(p.ballControl, curves.BallControlCurve);
    ActualTackling = ModifySkill(p.tackling, curves.TacklingCurve);
    // Ball keeping shares the tackling curve, so an edit to that curve moves both skills.
    ActualBallKeeping = ModifySkill(p.ballKeeping, curves.TacklingCurve);
    ActualJump = ModifySkill(p.jump, curves.JumpingCurve);
}

float MatchPlayer::GetStrength() const { return static_cast<float>(ActualStrength) * Settings().StrengthModifier; }
float MatchPlayer::GetAcceleration() const {
    return static_cast<float>(ActualAcceleration) * Settings().AccerelationModifier;
}
float MatchPlayer::GetTopSpeed() const { return static_cast<float>(ActualTopSpeed) * Settings().TopSpeedModifier; }
float MatchPlayer::GetDribbleSpeed() const {
    return static_cast<float>(ActualDribbleSpeed) * Settings().DribbleModifier;
}
float MatchPlayer::GetLongBall() const { return static_cast<float>(ActualLongBall) * Settings().PassingModifier; }
float MatchPlayer::GetAgility() const { return static_cast<float>(ActualAgility) * Settings().AgilityModifier; }
float MatchPlayer::GetShooting() const { return static_cast<float>(ActualShooting) * Settings().ShootingModifier; }
// A scaled dribble speed of 60 gives 0.6 * 0.25 + 0.75 = 0.9. There is no upper limit: 120 gives
// 1.05.
float MatchPlayer::GetDribbleSpeedModifier() const { return GetDribbleSpeed() / 100.0f * 0.25f + 0.75f; }

}  // namespace Morwick::MatchEngine
