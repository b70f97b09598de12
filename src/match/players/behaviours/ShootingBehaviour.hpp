#pragma once
// A computer ball holder's shots: the plain shot, gated by a roll of angle, distance and tolerance, and the
// chip over a keeper who has come out. Both choose their goal point when first activated, then stop the
// player, turn him to it and shoot once he faces it; they let go when he no longer holds the ball.
#include <optional>
#include <string_view>

#include "core/utilities/Curve.hpp"
#include "engine/math/Curve.hpp"
#include "engine/scene/Object.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

class AbstractShootingBehaviour : public BaseBehaviour {
public:
    static constexpr float MIN_Z_DISTANCE_SQR_TO_ANGLE_CHECK = 4.0f;  ///< Compared with plain distances.
    static constexpr float MAX_X_DISTANCE_SQR_TO_ANGLE_CHECK = 6.0f;
    static constexpr float MAX_ANGLE = 80.0f;

protected:
    /// False (logging "Cannot shoot.") from beside the post at the goal line.
    bool CanShoot() const;
    /// The smaller angle, degrees, from the player's attack direction to the two posts.
    float AngleToGoal(const GoalNet& goal) const;
    /// Chooses and stores the goal point; false without one.
    bool ChooseTarget();
    /// Stops, turns; true once the player faces the stored direction.
    bool TurnToTarget();

    std::optional<Engine::Vector3> goalPoint;
    float freeAngle = 0.0f;
    Engine::Vector3 shootingDir{0.0f};
};

class ShootingBehaviour final : public AbstractShootingBehaviour {
public:
    static constexpr float ONEONONE_GK_TO_GOALNET_X_DIST = 5.0f;
    static constexpr float TO_GK_DIST = 10.0f;
    static constexpr float ONEONEONE_TOLERANCE_BONUS = 20.0f;

    /// Shooter value by (0.75 shooting + 0.25 shoot power) / 100.
    static const Shared::Curve shootingSkillToleranceMultiplierCurve;
    /// Keeper value by his weighted positioning, acceleration, ball control, reaction and top speed / 100.
    static const Shared::Curve keepingToleranceCurve;
    /// Tolerance added by the ball's height, metres, at the shot...
    static const Shared::Curve ballHeightToToleranceCurve;
    /// ...weighted by ball progress: a lofted ball counts only near the box.
    static const Shared::Curve ballHeightToToleranceByBallProgressCurve;

    /// The opposing keeper's skills that the tolerance reads, 0..100.
    struct KeeperSkills {
        int positioning = 0, acceleration = 0, ballControl = 0, reaction = 0, topSpeed = 0;
    };
    /// max(1, shooter value × `toleranceMulti` + 1 − keeper value + height value).
    static float toleranceMod(KeeperSkills keeper, int shooting, int shootPower, float ballProgress, float ballHeight,
                              float toleranceMulti);

    ShootingBehaviour() = default;
    /// `minBallProgress` 0..1: lowest ball progress; `toleranceMulti`: weight of the shooter's skill.
    ShootingBehaviour(float minBallProgress, float toleranceMulti)
        : minBallProgress(minBallProgress), toleranceMulti(toleranceMulti) {}

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "ShootingBehaviour"; }

    float MinBallProgress() const { return minBallProgress; }
    float ToleranceMulti() const { return toleranceMulti; }

private:
    float toleranceMod();
    bool IsOneOnOneWithTheGoalKeeper();
    PlayerBase* OpponentGK();

    float minBallProgress = 0.0f;
    float toleranceMulti = 1.0f;
    Engine::Ref<PlayerBase> opponentGK;
    bool gkLookedUp = false;
};

class ChipShootingBehaviour final : public AbstractShootingBehaviour {
public:
    static constexpr float MAX_CHIP_ANGLE = 45.0f;
    static constexpr float CHIP_DISTANCE_MOD = 1.4f;
    static constexpr float CHIP_SHOT_POWER_DIVIDER = 2.7f;
    static constexpr float MIN_CHIP_SHO0T_DISTANCE = 18.0f;
    /// Lift of the chip, a share of the shot's speed, by the shooter's field progress.
    static const Engine::KeyframeCurve POWER_BY_BALL_PROGRESS_CURVE;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "ChipShootingBehaviour"; }

private:
    bool IsGoalNetAvailableForChipShoot() const;
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
