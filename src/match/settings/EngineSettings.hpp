#pragma once
// The tuning of the players' AI, their movement and the ball, read once per run from
// "Singletons/EngineSettings.json". Every key must be present; curves are [[time, value], ...].
//
// Distances are metres, speeds metres per second, angles degrees, times game seconds. The reader named
// after each group is the code that consumes it.
#include <vector>

#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Curve.hpp"
#include "match/settings/ThroughtPassOption.hpp"

namespace Morwick::MatchEngine {

/// Indices of `EngineSettings::RunningForwardCurves`.
enum class RunningForwardCurve : int32_t { EarlyToGoal = 0, Wingman = 1, MostlyStraight = 2 };
/// Indices of `EngineSettings::JoinTheAttackCurves`.
enum class JoinTheAttackCurve : int32_t { GoalFocused = 0, KeepX = 1 };

class EngineSettings : public Scriptables::SerializedSingletonScriptable<EngineSettings> {
public:
    using Curve = Engine::KeyframeCurve;

    // Ball control on a touch.
    Curve BallControlDifficultyCurveByImpactPulseCurve;  ///< Difficulty by the ball's impact.
    Curve BallControlHeightMultiplierCurve;              ///< Multiplier by ball height (m).
    float BallControlMaxBallImpulse = 2.0f;              ///< Largest impulse that counts in a control.

    // Launch heights.
    Curve passHeightDistanceCurve;                ///< Launch angle (degrees) of a pass by its distance.
    Curve crossHeightDistanceCurve;               ///< Launch angle (degrees) of a cross by its distance.
    Curve ShootHeightByBallHeightCurve;           ///< Vertical speed taken off a launch by the ball's height.
    Curve CrossTargetAdditionNormalByDistance;    ///< Sideways addition to a cross target by distance.
    Curve CrossingBehindDistanceByFieldProgress;  ///< How far behind a target a cross may land.

    // Positioning mistake: a random offset on every tactical place.
    float PositioningMistakeModifier = 0.1f;            ///< Metres per unit of the draw; larger is sloppier.
    float PositioningMistakeUpdateInPerSeconds = 3.0f;  ///< Seconds between two draws.

    // Long ball: how far a pass must go before the long-ball skill counts.
    float LongBallSkillActivationDistanceMin = 15.0f;
    float LongBallSkillActivationDistanceMax = 25.0f;

    // Scales of the match player's skills.
    float StrengthModifier = 1.0f;
    float AccerelationModifier = 0.05f;  ///< Per second of speed easing per skill point: 80 eases at 4 per second.
    float TopSpeedModifier = 0.05f;      ///< m/s per skill point at full effort: 80 runs at 4 m/s.
    float AgilityModifier = 1.0f;
    float ShootingModifier = 1.0f;
    float PassingModifier = 1.0f;
    float DribbleModifier = 1.0f;

    // The computer's shot roll.
    float AI_ShootTolerance = 25.0f;
    Curve AI_ShootToleranceDistanceCurveMod;
    Curve AI_ShootToleranceDividerAngleCurveMod;
    Curve AI_DistanceToAngleCurveMod;

    float Ball_MinHitVelocity = 5.0f;  ///< Slowest launch; shorter kicks are stretched to it.
    float Tackling_Difficulty = 2.0f;

    // Pass-target search.
    float Angle_Power = 1.25f;
    float Angle_Multi = 0.002f;
    float Angle_Distance_Power = 0.8f;
    Curve Angle_PlayerProgress;
    Curve PassingAngleCurve;  ///< By (angle between pass line and receiver's direction) / 180.
    float PassingPlayerVelocityModifier = 0.25f;
    float PassingDistancePlayerVelocityModifier = 0.01f;
    float PassingBackwardMaxDistance = 20.0f;
    float PassingOptionPriorityPower = 5.0f;
    float PassingOptionDistanceToPriority = 0.1f;
    float PassingCrossPriority = 10.0f;
    float MinimumPassDistance = 3.0f;
    float PassingFieldBoundCheck = 5.0f;  ///< Margin inside the touch lines for pass points.
    float PassingMiddlePriority = 0.2f;
    float XPowerPow = 1.0f;
    std::vector<ThroughtPassOption> ThroughtPassOptions;

    Curve PassPowerDistanceCurve;
    Curve PassPowerReceiverSpeedCurve;
    Curve PassPowerByPassAngleCurve;
    Curve PassPowerByAngledPassDistanceCurve;

    // Pass-lane check.
    Curve CanSeeSecureAngleModifierByBallProgressCurve;
    float CanSeeSecureAngleBetweenPasserAndThread = 20.0f;  ///< Degrees.
    float CanSeePredictPositionVelocityMod = 3.0f;          ///< Seconds of look-ahead on velocities.
    Curve CanSeeThreadDistanceAdditionByBallProgress;
    Curve CanSeeAngleModByDistanceCurve;
    Curve PassingCrossBlockApproveDistanceToTargetByDistance;
    Curve PassingCrossBlockApproveDistanceToPasserByDistance;

    // Kick direction error.
    bool IsDirectionErrorEnabled = false;
    Curve DirectionErrorModByVelocityCurve;
    Curve DirectionErrorSkillModCurve;

    // Shot vector of a goal.
    float ShootingForwardAxisMultiplier = 2.0f;
    float ShootingUpAxisDistanceMultiplier = 4.0f;
    Curve ShootPowerByDistanceCurve;
    Curve ShootPowerBySkillCurve;
    Curve ShootErrorRemoveByDistance;

    std::vector<Curve> RunningForwardCurves;  ///< Indexed by `RunningForwardCurve`; all three required.
    Curve AvoidanceCurve;
    Curve BallChasingChaserToBallDistanceAdditionCurve;

    // Turning.
    float AgileToDirectionWhenHoldingBallModifier = 2.0f;
    Curve AgileToDirectionAngleDifferencyHardness;  ///< By the angle to turn, degrees.
    Curve AgileToDirectionMoveSpeedHardness;        ///< By the current speed, m/s.

    Curve BestOptionToTargetMaxDistanceByBallProgressCurve;
    float BestOptionToTargetGKAddition = -10.0f;
    float BallChasingDistanceGKAddition = 15.0f;
    std::vector<Curve> JoinTheAttackCurves;  ///< Indexed by `JoinTheAttackCurve`; both required.

    float PassHeight(float distance) const { return passHeightDistanceCurve.Evaluate(distance); }
    float CrossHeight(float distance) const { return crossHeightDistanceCurve.Evaluate(distance); }
    /// 0 up to the activation minimum, 1 from the maximum, linear between.
    float LongBallSkillPercentageAtDistance(float distance) const;
    /// The computer's shot roll: a uniform draw from 0 to 100 below `ShootThreshold`.
    bool ShootRoll(float angle, float distance, float toleranceMod) const;
    /// a × (tolerance × toleranceMod) / d of the roll; infinite when the divider curve gives 0.
    float ShootThreshold(float angle, float distance, float toleranceMod) const;
    const Curve& RunningForward(RunningForwardCurve which) const;
    const Curve& JoinTheAttack(JoinTheAttackCurve which) const;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine
