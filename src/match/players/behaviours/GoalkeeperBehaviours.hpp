#pragma once
// The keeper's own behaviours: shot stopping and positioning, holding a caught ball, walking out to the
// penalty spot, the drop-kick, the goal kick and the quick clearance of a ball he may not protect.
#include <optional>
#include <string_view>

#include "engine/math/Curve.hpp"
#include "engine/scene/Object.hpp"
#include "match/players/behaviours/BallChasingBehaviour.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

/// The keeper's long balls go to one of the three most advanced teammates.
class GKPassBehaviour : public BaseBehaviour {
public:
    static constexpr float DEGAGE_SPEED_MOD = 15.0f;  ///< Metres added beyond the receiver along the kick.

protected:
    /// One of the side's three most advanced outfield players, at random; none without teammates.
    PlayerBase* FindAOpponentToPass() const;
};

class GKGoalKick final : public GKPassBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "GKGoalKick"; }
};

/// The drop-kick out of the hands, after a short pause; forced while it runs.
class GKDegage final : public GKPassBehaviour {
public:
    static constexpr float BALL_HIT_DELAYER = 0.45f;  ///< Game seconds between letting go and the kick.

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "GKDegage"; }

private:
    void GiveUp();

    float timer = 0.0f;
    bool hitter = false;
    Engine::Ref<PlayerBase> target;
};

class GKSendAway final : public GKPassBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "GKSendAway"; }

private:
    Engine::Ref<PlayerBase> target;
};

class GKBallHoldStay final : public BaseBehaviour {
public:
    static constexpr float BALL_HOLD_TIME_MIN = 1.25f;
    static constexpr float BALL_HOLD_TIME_MAX = 3.0f;
    static constexpr float CLOSER_OPPONENT_RADIUS = 10.0f;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "GKBallHoldStay"; }

private:
    float timer = 0.0f;
    bool expired = false;
};

class GKGoToPenaltyPoint final : public BaseBehaviour {
public:
    static constexpr float PENALTY_BOX_RANDOM_MIN = 4.0f;
    static constexpr float PENALTY_BOX_RANDOM_MAX = 4.0f;
    static constexpr float PENALTY_POINT_FROM_GOALNET = 8.0f;
    /// Game seconds after which the walk out ends where he is. A slow turner can circle the spot for
    /// good, its arrival radius inside his turning circle, and the ball would never leave his hands.
    static constexpr float WALK_OUT_MAX_SECONDS = 6.0f;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "GKGoToPenaltyPoint"; }

private:
    bool skipGointToPenaltyPoint = false;
    PlayerController::MovementType movementType = PlayerController::MovementType::Normal;
    std::optional<Engine::Vector3> targetPoint;
    float giveUpAt = 0.0f;
};

class GKShieldBehaviour final : public BallChasingBehaviour {
public:
    static constexpr float GOAL_KEEPING_X_DISTANCE = 2.0f;
    static constexpr float MAX_DOT_PRODUCT_TO_JUMP = 0.0f;
    static constexpr float MIN_VEL_TO_CHASE_INSTEAD_OF_KEEP = 10.0f;
    static constexpr float POS_MISTAKE_BY_BALL_DIST = 0.1f;
    static constexpr float GK_POS_MISTAKE_MOD = 0.2f;
    static constexpr float JUMP_BEFORE_SECONDS = 0.6f;
    static constexpr float MIN_Z_DISTANCE_TO_JUMP = 0.25f;
    static constexpr float MAX_Z_DISTANCE_TO_JUMP = 5.0f;
    static constexpr float JUMP_EXPIRE_TIME = 2.0f;
    static constexpr float JUMPING_SPEED = 2.0f;
    /// Percent chance he reacts to a shot, by his reaction skill.
    static const Engine::KeyframeCurve REACTION_ROLL_RATE_BY_SKILL;
    /// Sideways error of a dive, metres either way, by his positioning skill.
    static const Engine::KeyframeCurve POSITIONING_TO_X_MISTAKE;
    /// How far a dive reaches at least, metres, by his jump skill.
    static const Engine::KeyframeCurve JUMPING_DISTANCE_BY_SKILL;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "GKShieldBehaviour"; }

    bool IsOnJump = false;

private:
    void EndJump();
    bool StartDive(Engine::Vector3 crossing);

    std::optional<float> expireJump;
    Engine::Vector3 jumpTarget{0.0f};
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
