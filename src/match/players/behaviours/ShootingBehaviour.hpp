#pragma once
// A computer ball holder's shots: the plain shot, gated by a roll of angle, distance and tolerance, and the
// chip over a keeper who has come out. Both choose their goal point when first activated, then stop the
// player, turn him to it and shoot once he faces it; they let go when he no longer holds the ball.
#include <optional>
#include <string_view>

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

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "ChipShootingBehaviour"; }

private:
    bool IsGoalNetAvailableForChipShoot() const;
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
