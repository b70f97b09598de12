#pragma once
// Where a player without the ball stands. The tactical positionings follow the side's tactical place,
// smoothed, and never refuse, so they end every role list. The situation entries of the common list put a
// player caught offside aside and place the side while a keeper holds the ball.
#include <string_view>

#include "core/utilities/Curve.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

class AbstractTacticalPositioning : public BaseBehaviour {
public:
    static constexpr float TARGET_POSITION_MIN_LERP_SPEED = 0.5f;  ///< Per second.
    static constexpr float TARGET_POSITION_MAX_LERP_SPEED = 1.5f;

    Engine::Vector3 targetPosition() const { return m_TargetPosition; }
    /// The first write is stored as it is; later ones move the target part of the way, at a random speed.
    void targetPosition(Engine::Vector3 value);

protected:
    /// Teammate avoidance on a copy of the target, the move, then the look at the ball.
    void MoveToTarget(PlayerController::MovementType effort);
    Engine::Vector3 FieldPosition(bool withMarkingTarget) const;

    Engine::Vector3 m_TargetPosition{0.0f};
};

class TacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "TacticalPositioningBehaviour"; }
};

class StrikerTacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "StrikerTacticalPositioningBehaviour"; }
};

class DefensiveTacticalPositioningBehaviour final : public AbstractTacticalPositioning {
public:
    static constexpr float OFFSIDE_LINE_X_DIFF_BETWEEN_BALL = -2.0f;
    static constexpr float KEEP_DIST_BETWEEN_BALL_ON_X = 5.0f;
    static constexpr float LEAK_CLOSER_0_1 = 0.5f;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "DefensiveTacticalPositioningBehaviour"; }
};

class IsInOffsideBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "IsInOffsideBehaviour"; }
};

class OurGKDegageBehaviour final : public BaseBehaviour {
public:
    /// Effort (a `MovementType`, rounded) by the distance, metres, to the place while our keeper holds.
    static const Shared::Curve movementCurve;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "OurGKDegageBehaviour"; }
};

class OpponentGKDegageBehaviour final : public BaseBehaviour {
public:
    /// Effort by the distance to the place while their keeper holds: a longer walk than ours.
    static const Shared::Curve movementCurve;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "OpponentGKDegageBehaviour"; }
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
