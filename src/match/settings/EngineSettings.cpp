/*
 * Loads the match tuning and answers the questions that need more than a plain field: how far the
 * long-ball skill counts, whether the computer shoots, and which running or attacking curve
 * applies. Read has to run first, since the lookups work on the fields it fills. The shot decision
 * goes from three curves to a threshold, which is then compared with a random draw, so equal
 * arguments can give different answers.
 */
#include "match/settings/EngineSettings.hpp"

#include <limits>

#include "engine/math/Random.hpp"
#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine {

float EngineSettings::LongBallSkillPercentageAtDistance(float distance) const {
    const float span = LongBallSkillActivationDistanceMax - LongBallSkillActivationDistanceMin;
    // With the two distances equal or swapped there is no ramp to divide by, so the skill switches
    // from 0 to 1 at the maximum.
    if (span <= 0.0f) return distance >= LongBallSkillActivationDistanceMax ? 1.0f : 0.0f;
    // With the defaults 15 and 25 the span is 10, so a 20 m ball gives 5 / 10 = 0.5.
    return Engine::Math::Clamp(distance - LongBallSkillActivationDistanceMin, 0.0f, span) / span;
}

float EngineSettings::ShootThreshold(float angle, float distance, float toleranceMod) const {
    const float a = AI_ShootToleranceDistanceCurveMod.Evaluate(distance);
    const float w = AI_DistanceToAngleCurveMod.Evaluate(distance);
    // Distance first weights the angle, and the weighted angle then picks the divider. With a = 1,
    // d = 2, tolerance 25 and toleranceMod 1 the threshold is 12.5, a 12.5 percent chance.
    const float d = AI_ShootToleranceDividerAngleCurveMod.Evaluate(angle * w);
    const float numerator = a * (AI_ShootTolerance * toleranceMod);
    // A zero divider means certainty for a positive numerator, as infinity beats every draw;
    // otherwise 0, which no draw falls below.
    if (d == 0.0f) return numerator > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return numerator / d;
}

bool EngineSettings::ShootRoll(float angle, float distance, float toleranceMod) const {
    // The range makes the threshold read as a percentage: above 100 the shot is always taken, at 0
    // or less never.
    const float r = Engine::Random::Gameplay().Range(0.0f, 100.0f);
    return r < ShootThreshold(angle, distance, toleranceMod);
}

const Engine::KeyframeCurve& EngineSettings::RunningForward(RunningForwardCurve which) const {
    // The enum value is the list index, so the order of curves in the data matters; at() throws if
    // the list is too short.
    return RunningForwardCurves.at(static_cast<size_t>(which));
}

const Engine::KeyframeCurve& EngineSettings::JoinTheAttack(JoinTheAttackCurve which) const {
    return JoinTheAttackCurves.at(static_cast<size_t>(which));
}

void EngineSettings::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
// The field's name doubles as its JSON key, so renaming a member here also changes the key the
// data file must carry.
#define MORWICK_READ(field) in.Get(#field, field)
    MORWICK_READ(BallControlDifficultyCurveByImpactPulseCurve);
    MORWICK_READ(BallControlHeightMultiplierCurve);
    MORWICK_READ(BallControlMaxBallImpulse);
    MORWICK_READ(passHeightDistanceCurve);
    MORWICK_READ(crossHeightDistanceCurve);
    MORWICK_READ(ShootHeightByBallHeightCurve);
    MORWICK_READ(CrossTargetAdditionNormalByDistance);
    MORWICK_READ(CrossingBehindDistanceByFieldProgress);
    MORWICK_READ(PositioningMistakeModifier);
    MORWICK_READ(PositioningMistakeUpdateInPerSeconds);
    MORWICK_READ(LongBallSkillActivationDistanceMin);
    MORWICK_READ(LongBallSkillActivationDistanceMax);
    MORWICK_READ(StrengthModifier);
    MORWICK_READ(AccerelationModifier);
    MORWICK_READ(TopSpeedModifier);
    MORWICK_READ(AgilityModifier);
    MORWICK_READ(ShootingModifier);
    MORWICK_READ(PassingModifier);
    MORWICK_READ(DribbleModifier);
    MORWICK_READ(AI_ShootTolerance);
    MORWICK_READ(AI_ShootToleranceDistanceCurveMod);
    MORWICK_READ(AI_ShootToleranceDividerAngleCurveMod);
    MORWICK_READ(AI_DistanceToAngleCurveMod);
    MORWICK_READ(Ball_MinHitVelocity);
    MORWICK_READ(Tackling_Difficulty);
    MORWICK_READ(Angle_Power);
    MORWICK_READ(Angle_Multi);
    MORWICK_READ(Angle_Distance_Power);
    MORWICK_READ(Angle_PlayerProgress);
    MORWICK_READ(PassingAngleCurve);
    MORWICK_READ(PassingPlayerVelocityModifier);
    MORWICK_READ(PassingDistancePlayerVelocityModifier);
    MORWICK_READ(PassingBackwardMaxDistance);
    MORWICK_READ(PassingOptionPriorityPower);
    MORWICK_READ(PassingOptionDistanceToPriority);
    MORWICK_READ(PassingCrossPriority);
    MORWICK_READ(MinimumPassDistance);
    MORWICK_READ(PassingFieldBoundCheck);
    MORWICK_READ(PassingMiddlePriority);
    MORWICK_READ(XPowerPow);
    MORWICK_READ(PassPowerDistanceCurve);
    MORWICK_READ(PassPowerReceiverSpeedCurve);
    MORWICK_READ(PassPowerByPassAngleCurve);
    MORWICK_READ(PassPowerByAngledPassDistanceCurve);
    MORWICK_READ(CanSeeSecureAngleModifierByBallProgressCurve);
    MORWICK_READ(CanSeeSecureAngleBetweenPasserAndThread);
    MORWICK_READ(CanSeePredictPositionVelocityMod);
    MORWICK_READ(CanSeeThreadDistanceAdditionByBallProgress);
    MORWICK_READ(CanSeeAngleModByDistanceCurve);
    MORWICK_READ(PassingCrossBlockApproveDistanceToTargetByDistance);
    MORWICK_READ(PassingCrossBlockApproveDistanceToPasserByDistance);
    MORWICK_READ(IsDirectionErrorEnabled);
    MORWICK_READ(DirectionErrorModByVelocityCurve);
    MORWICK_READ(DirectionErrorSkillModCurve);
    MORWICK_READ(ShootingForwardAxisMultiplier);
    MORWICK_READ(ShootingUpAxisDistanceMultiplier);
    MORWICK_READ(ShootPowerByDistanceCurve);
    MORWICK_READ(ShootPowerBySkillCurve);
    MORWICK_READ(ShootErrorRemoveByDistance);
    MORWICK_READ(RunningForwardCurves);
    MORWICK_READ(AvoidanceCurve);
    MORWICK_READ(BallChasingChaserToBallDistanceAdditionCurve);
    MORWICK_READ(AgileToDirectionWhenHoldingBallModifier);
    MORWICK_READ(AgileToDirectionAngleDifferencyHardness);
    MORWICK_READ(AgileToDirectionMoveSpeedHardness);
    MORWICK_READ(BestOptionToTargetMaxDistanceByBallProgressCurve);
    MORWICK_READ(BestOptionToTargetGKAddition);
    MORWICK_READ(BallChasingDistanceGKAddition);
    MORWICK_READ(JoinTheAttackCurves);
#undef MORWICK_READ

    const Engine::JsonNode options = root["ThroughtPassOptions"];
    if (!options.IsArray()) {
        options.Fail("expected a list of through-pass options");
    } else {
        // Each option reads itself from its own node. Entries are appended without clearing the
        // list, so this relies on Read running once per object.
        for (const Engine::JsonNode& option : options.Items()) ThroughtPassOptions.emplace_back().Read(option);
    }
    // The counts match the enumerators that index these lists, so a short list shows up at load
    // and not at its first lookup. A new enumerator needs its count raised here.
    if (RunningForwardCurves.size() != 3) root["RunningForwardCurves"].Fail("expected 3 curves");
    if (JoinTheAttackCurves.size() != 2) root["JoinTheAttackCurves"].Fail("expected 2 curves");
}

}  // namespace Morwick::MatchEngine
