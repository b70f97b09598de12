#pragma once
// How a side moves as a unit without the ball: the deepest players mark the most advanced opponents
// while their side attacks, others join the attack, the teammate nearest the holder offers himself in
// free space, and a striker runs in behind the defence.
#include <string_view>
#include <utility>

#include "engine/scene/Object.hpp"
#include "match/players/behaviours/BallChasingBehaviour.hpp"
#include "match/settings/EngineSettings.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

class AbstractTeammatesShouldBeware : public BallChasingBehaviour {
public:
    static constexpr int MAX_MARKING = 3;

    /// (marker, the opponent to mark): the side's deepest outfield players mark the most advanced onside
    /// (unless `ignoreOffside`) outfield opponents, one each, at most three.
    std::pair<bool, PlayerBase*> ShouldIBeware(bool ignoreOffside) const;
};

class JoinTheAttackBehaviour final : public AbstractTeammatesShouldBeware {
public:
    using ForwardCurve = JoinTheAttackCurve;  ///< Index into the engine settings' `JoinTheAttackCurves`.
    static constexpr float MIN_BALL_PROGRESS = 0.5f;

    /// `ballToOffsideLinePercentage`: how far toward the offside line the run goes; `joinPower` scales the
    /// side's join curve.
    JoinTheAttackBehaviour(ForwardCurve curve, float ballToOffsideLinePercentage, float joinPower)
        : joinPower(joinPower), ballToOffsideLinePercentage(ballToOffsideLinePercentage), curve(curve) {}

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "JoinTheAttackBehaviour"; }
    bool CanIJoinAttack();

    float JoinPower() const { return joinPower; }
    float BallToOffsideLinePercentage() const { return ballToOffsideLinePercentage; }
    ForwardCurve Curve() const { return curve; }

private:
    Engine::Vector3 tacticalPosition{0.0f};
    float joinPower;
    float ballToOffsideLinePercentage;
    ForwardCurve curve;
};

class MarkTheLastGuy final : public AbstractTeammatesShouldBeware {
public:
    static constexpr float TO_GOAL_NET_FACTOR = 5.0f;
    static constexpr float MIN_BALL_PROGRESS = 0.5f;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "MarkTheLastGuy"; }

private:
    Engine::Ref<PlayerBase> targetPlayer;
};

class BecomeAPassOptionBehaviour final : public BaseBehaviour {
public:
    static constexpr float RANGE_FOR_PASS_OPTION = 10.0f;
    static constexpr float MIN_DISTANCE_FOR_PASS_OPTION = 15.0f;
    static constexpr float MAX_DISTANCE_FOR_PASS_OPTION = 35.0f;
    static constexpr float PASS_OPTION_DELAY_AS_SECONDS = 10.0f;
    static constexpr float MIN_X_DIFFERENCE = 10.0f;
    static constexpr int DIRECTION_COUNT = 8;
    static constexpr Engine::Vector3 BOX_CAST_SIZE_FOR_CHECK{3.0f, 1.0f, 3.0f};
    /// Searched in this order; the diagonals are not normalised.
    static constexpr std::array<Engine::Vector3, 8> DIRECTIONS = {
        Engine::Vector3{1, 0, 0},  Engine::Vector3{1, 0, 1},   Engine::Vector3{1, 0, -1}, Engine::Vector3{-1, 0, 0},
        Engine::Vector3{-1, 0, 1}, Engine::Vector3{-1, 0, -1}, Engine::Vector3{0, 0, 1},  Engine::Vector3{0, 0, -1}};

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "BecomeAPassOptionBehaviour"; }
    /// 0 < x < fieldEndX and 0 ≤ z < fieldEndY.
    bool IsInBounds(Engine::Vector3 position) const;

private:
    bool Start();
    bool IsFree(Engine::Vector3 point, const PlayerBase& holder) const;

    float nextPassOption = 0.0f;  ///< Game seconds.
    Engine::Vector3 targetPosition{0.0f};
};

class RunBehindDefenseLineBehaviour final : public BaseBehaviour {
public:
    static constexpr float MIN_DISTANCE_TO_HOLDER = 30.0f;
    static constexpr float MIN_DISTANCE_TO_OFFSIDELINE_TO_RUN = 5.0f;
    static constexpr float MAX_DISTANCE_TO_OFFSIDELINE_TO_RUN = 10.0f;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "RunBehindDefenseLineBehaviour"; }

private:
    Engine::Vector3 runDirection{0.0f};
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
